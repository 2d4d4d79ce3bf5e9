// SDL's key codes as the virtual-key codes of key messages.
#include "platform/DisplayBackEnd.h"

#include <SDL.h>

// Tries the contiguous key ranges by arithmetic first, then a table for the single keys, and gives
// 0 for a key that neither covers, such as SDLK_F13.
UINT platform::VirtualKeyOf(int sdlKey)
{
    // SDL names letter keys by their lower-case characters, while the virtual-key codes are the
    // capitals: SDLK_c lies 2 past SDLK_a and gives 'C'.
    if (sdlKey >= SDLK_a && sdlKey <= SDLK_z)
        return static_cast<UINT>('A' + (sdlKey - SDLK_a));
    if (sdlKey >= SDLK_0 && sdlKey <= SDLK_9)
        return static_cast<UINT>(sdlKey);
    if (sdlKey >= SDLK_F1 && sdlKey <= SDLK_F12)
        return static_cast<UINT>(VK_F1 + (sdlKey - SDLK_F1));
    // Keypad 0 is not in this range because SDL numbers it after keypad 9, so it has a table
    // entry; SDLK_KP_7 gives VK_NUMPAD0 + 1 + 6.
    if (sdlKey >= SDLK_KP_1 && sdlKey <= SDLK_KP_9)
        return static_cast<UINT>(VK_NUMPAD0 + 1 + (sdlKey - SDLK_KP_1));
    // Left and right modifiers share one code here, so the side is lost.
    static const struct
    {
        int sdl;
        UINT vk;
    } table[] = {
        {SDLK_BACKSPACE, VK_BACK},
        {SDLK_TAB, VK_TAB},
        {SDLK_RETURN, VK_RETURN},
        {SDLK_KP_ENTER, VK_RETURN},
        {SDLK_LSHIFT, VK_SHIFT},
        {SDLK_RSHIFT, VK_SHIFT},
        {SDLK_LCTRL, VK_CONTROL},
        {SDLK_RCTRL, VK_CONTROL},
        {SDLK_LALT, VK_MENU},
        {SDLK_RALT, VK_MENU},
        {SDLK_PAUSE, VK_PAUSE},
        {SDLK_CAPSLOCK, VK_CAPITAL},
        {SDLK_ESCAPE, VK_ESCAPE},
        {SDLK_SPACE, VK_SPACE},
        {SDLK_PAGEUP, VK_PRIOR},
        {SDLK_PAGEDOWN, VK_NEXT},
        {SDLK_END, VK_END},
        {SDLK_HOME, VK_HOME},
        {SDLK_LEFT, VK_LEFT},
        {SDLK_UP, VK_UP},
        {SDLK_RIGHT, VK_RIGHT},
        {SDLK_DOWN, VK_DOWN},
        {SDLK_PRINTSCREEN, VK_SNAPSHOT},
        {SDLK_INSERT, VK_INSERT},
        {SDLK_DELETE, VK_DELETE},
        {SDLK_KP_0, VK_NUMPAD0},
        {SDLK_KP_MULTIPLY, VK_MULTIPLY},
        {SDLK_KP_PLUS, VK_ADD},
        {SDLK_KP_MINUS, VK_SUBTRACT},
        {SDLK_KP_PERIOD, VK_DECIMAL},
        {SDLK_KP_DIVIDE, VK_DIVIDE},
    };
    for (const auto& entry : table)
        if (entry.sdl == sdlKey)
            return entry.vk;
    return 0;
}

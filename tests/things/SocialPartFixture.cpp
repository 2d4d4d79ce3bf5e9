/*
 * Builds message bytes, feeds them to a player and collects what comes out. The fixture wires a
 * fake window manager and a view into the library's hub; Send passes a payload to the player, and
 * the resulting view calls, window commands and events are recorded for the tests to compare.
 */
#include "tests/things/SocialPartFixture.h"
#include "outside/Bellvar/IEvent.h"
#include "outside/Groundel/IMapItemView.h"
#include "things/PartLife.h"

#include <gtest/gtest.h>

namespace social_test {
Payload& Payload::U8(int value)
{
    bytes.push_back(static_cast<unsigned char>(value));
    return *this;
}

Payload& Payload::U32(uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<unsigned char>(value >> (8 * i)));
    return *this;
}

// A width gives exactly that many bytes, cut or zero-filled, so a text that fills it has no
// terminator. Width 0 appends the terminator instead.
Payload& Payload::Text(const std::string& text, size_t width)
{
    std::string field = text;
    if (width)
        field.resize(width, '\0');
    else
        field.push_back('\0');
    bytes.insert(bytes.end(), field.begin(), field.end());
    return *this;
}

Payload& Payload::PadTo(size_t length)
{
    if (bytes.size() < length)
        bytes.resize(length, 0);
    return *this;
}

int AnsweringWindows::WindowCommand(int window, int command, intptr_t a, intptr_t)
{
    asked.push_back({window, command});
    // The caller passes the address of an int as the first argument, and the answer is written
    // there.
    if (window == 125 && command == 9 && a)
        *reinterpret_cast<int*>(a) = answer;
    return 0;
}

void ActionBytes::OnAction(IEvent* event)
{
    int length = 0;
    const void* data = event->GetData(&length);
    const auto* bytes = static_cast<const unsigned char*>(data);
    // Null data or a length of 0 or less is recorded as an empty entry.
    heard.emplace_back(bytes, bytes + (data && length > 0 ? length : 0));
}

SocialPartTest::SocialPartTest()
{
    library.hub.m_pWindowManager = &windows;
    view = library.hub.MakeView();
    player.view = view;
}

SocialPartTest::~SocialPartTest()
{
    player.Release();
    if (view)
        view->Release();
    library.hub.m_pWindowManager = nullptr;
}

void SocialPartTest::Send(WORD message, const Payload& payload)
{
    player.OnMessage(message, payload.data(), payload.size());
}

// Each command has its own mark into the full call list, so taking one command leaves the others'
// calls to be taken later.
std::vector<SGroundelCall> SocialPartTest::TakeCommands(int command)
{
    std::vector<SGroundelCall> all = library.hub.ViewCalls(view);
    std::vector<SGroundelCall> found;
    for (size_t i = m_Seen[command]; i < all.size(); ++i)
        if (all[i].slot == GROUNDEL_COMMAND && all[i].command == command)
            found.push_back(all[i]);
    m_Seen[command] = all.size();
    return found;
}
} // namespace social_test

/*
 * Turns button index 0, 1 or 2 into a minimise, maximise or close command for the main window and
 * ignores other indexes.
 */
#include "shell/CFrameButtonHandler.h"
#include "shell/CFrameButtons.h"

void CFrameButtonHandler::OnButtonClick(int index)
{
    static const WPARAM kCommands[] = {SC_MINIMIZE, SC_MAXIMIZE, SC_CLOSE};
    if (index >= 0 && index < 3)
        SendMessageA(g_FrameButtons.m_hWnd, WM_SYSCOMMAND, kCommands[index], 0);
}

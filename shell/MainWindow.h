// The main window in its two layouts: frameless, shaped by a region bitmap,
// its skin painted around a client area of the game's size, with three drawn
// caption buttons; and its window procedure.
//
// Choices made here:
// - Each window keeps the layout it was made with, so that both layouts can
//   exist in one process (tests); a class already registered is reused.
// - The region handed to the window belongs to the window from then on and
//   is not deleted here.
// - A missing region bitmap centres the window by the layout's size.
// - The frame bitmap is loaded for each painting of the frame.
// - Print Screen makes the Screenshots folder when it is missing, and the
//   player is told of a screenshot only when it was written.
// - A close request while the network link is in state 4 goes to the user
//   interface; with no user interface published it asks the player instead.
#pragma once

#include "platform/include/windows.h"

HWND CreateMainWindow800(HINSTANCE instance);
HWND CreateMainWindow1024(HINSTANCE instance);
LRESULT CALLBACK MainWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK AboutDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

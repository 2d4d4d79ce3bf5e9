// The main window's caption buttons: minimise, maximise (which switches the
// full screen) and close, as the system commands the window procedure handles.
#pragma once

#include "shell/IFrameButtonHandler.h"

class CFrameButtonHandler : public IFrameButtonHandler
{
  public:
    void OnButtonClick(int index) override;
};

extern CFrameButtonHandler g_FrameButtonHandler;

// What a click on a caption button of the frameless main window does.
#pragma once

struct IFrameButtonHandler
{
    // index: the button's place in the order they were added.
    virtual void OnButtonClick(int index) = 0;
};

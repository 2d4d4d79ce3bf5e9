// One int kept for someone else (the ride part keeps one per ride).
#pragma once

struct IValueHolder
{
    virtual void SetValue(int value) = 0;
    virtual int GetValue() = 0;

  protected:
    ~IValueHolder() = default;
};

// IValueHolder over one int, 0 until set.
#pragma once

#include "things/IValueHolder.h"

class CValueHolder : public IValueHolder
{
  public:
    void SetValue(int value) override;
    int GetValue() override;
    virtual ~CValueHolder() = default;

  private:
    int m_nValue = 0;
};

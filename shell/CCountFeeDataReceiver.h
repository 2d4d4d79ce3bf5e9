// The remaining play time, shown in the status line.
#pragma once

#include "include/shell/IDataReceiver.h"

class CCountFeeDataReceiver : public IDataReceiver
{
  public:
    BOOL OnReceived(const void* data, DWORD length) override;
};

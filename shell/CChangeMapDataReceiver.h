// Map changes ordered by the server.
#pragma once

#include "include/shell/IDataReceiver.h"

class CChangeMapDataReceiver : public IDataReceiver
{
  public:
    BOOL OnReceived(const void* data, DWORD length) override;
};

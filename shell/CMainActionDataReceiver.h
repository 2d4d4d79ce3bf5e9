// Server main actions: the rest of the message goes to the thing it names.
#pragma once

#include "include/shell/IDataReceiver.h"

class CMainActionDataReceiver : public IDataReceiver
{
  public:
    BOOL OnReceived(const void* data, DWORD length) override;
};

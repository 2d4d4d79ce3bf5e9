// The common library's system log, imported by Entrava.
#pragma once

extern "C" void SysLogSave(const char* text);

// A small text log: opening writes a framed banner with the date and time,
// every line is flushed at once, closing writes an END line.
#pragma once

#include "platform/include/windows.h"

#include <fstream>

class CLogFile
{
  public:
    CLogFile() = default;
    ~CLogFile();
    CLogFile(const CLogFile&) = delete;
    CLogFile& operator=(const CLogFile&) = delete;

    // The open flag is set even when the file cannot be opened; nothing is
    // written then. An existing file is emptied.
    void Open(const char* fileName);
    // One line of at most 1023 characters (a longer one is cut). Lines end in
    // CR LF, as a text-mode file writes them.
    void WriteLine(const char* format, ...) __attribute__((format(printf, 2, 3)));
    BOOL IsGood() const;
    // The END line, then the file is closed; a log never opened writes nothing.
    void Close();

  private:
    std::ofstream m_File;
    int m_bOpen = 0;
};

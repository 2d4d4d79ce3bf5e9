/*
 * Writes the text log: Open empties the file and puts the banner into it, WriteLine formats,
 * converts line ends and flushes, and Close adds the END line. The banner and the END line go
 * through WriteLine too, so they are written only while the file is open.
 */
#include "shell/CLogFile.h"
#include "platform/include/PlatformControl.h"

#include <cstdarg>
#include <cstdio>
#include <string>

CLogFile::~CLogFile()
{
    Close();
}

void CLogFile::Open(const char* fileName)
{
    m_bOpen = 1;
    SYSTEMTIME now;
    GetLocalTime(&now);
    m_File.open(PlatformResolvePath(fileName ? fileName : ""), std::ios::binary | std::ios::trunc);
    WriteLine("//////////////////////////////////////////////////////////////////");
    WriteLine("//                     ***  PelkVarnel ***                   //");
    WriteLine("//                                                              //");
    WriteLine("//                                             %4d-%2d-%2d   //", now.wYear, now.wMonth,
              now.wDay);
    WriteLine("//                                                    %02d:%02d:%02d  //", now.wHour,
              now.wMinute, now.wSecond);
    WriteLine("//////////////////////////////////////////////////////////////////");
}

void CLogFile::WriteLine(const char* format, ...)
{
    if (!m_bOpen || !m_File.is_open())
        return;
    char text[1024];
    va_list args;
    va_start(args, format);
    if (vsnprintf(text, sizeof text, format, args) < 0)
        text[0] = '\0';
    va_end(args);
    // A line feed goes out as CR LF; one that already follows a CR stays as it is.
    std::string line;
    for (const char* p = text; *p; ++p)
    {
        // The test for the first character keeps p[-1] inside the buffer. For example, "a\nb"
        // leaves as a, CR, LF, b, while CR LF passes unchanged.
        if (*p == '\n' && (p == text || p[-1] != '\r'))
            line += '\r';
        line += *p;
    }
    line += "\r\n";
    m_File << line;
    m_File.flush();
}

BOOL CLogFile::IsGood() const
{
    return m_File.is_open() ? TRUE : FALSE;
}

void CLogFile::Close()
{
    if (!m_File.is_open())
        return;
    // Must come before the close, as WriteLine drops text once the file is not open.
    WriteLine("\r\n****************************** END ********************************\r\n");
    m_File.close();
}

#include "HostLog.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

bool FHostLog::Open(const std::string& path)
{
    m_path = path;
    m_failed = false;
    m_file.open(path, std::ios::binary | std::ios::trunc);
    return (bool)m_file;
}

void FHostLog::Line(const std::string& text)
{
    std::fputs((text + "\n").c_str(), stdout);
    std::fflush(stdout);
    if (!m_file.is_open() || m_failed) return;
    errno = 0;
    m_file << text << "\n" << std::flush;
    if (m_file) return;
    const int number = errno;
    m_failed = true;
    std::fprintf(stderr, "kwindow-host: %s cannot be written (%s); its later lines are lost\n", m_path.c_str(),
                 number ? std::strerror(number) : "write failed");
    std::fflush(stderr);
}

void FHostLog::Serialize(const TCHAR* text, EName event)
{
    std::string line = event == NAME_Log ? "" : appToUtf8(appEventName(event)) + ": ";
    line += FString(text).ToUtf8();
    Line("log: " + line);
}

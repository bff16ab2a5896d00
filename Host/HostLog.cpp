#include "HostLog.h"

#include <cstdio>

bool FHostLog::Open(const std::string& path)
{
    m_file.open(path, std::ios::binary | std::ios::trunc);
    return (bool)m_file;
}

void FHostLog::Line(const std::string& text)
{
    std::fputs((text + "\n").c_str(), stdout);
    std::fflush(stdout);
    if (m_file) m_file << text << "\n" << std::flush;
}

void FHostLog::Serialize(const TCHAR* text, EName event)
{
    std::string line = event == NAME_Log ? "" : appToUtf8(appEventName(event)) + ": ";
    line += FString(text).ToUtf8();
    Line("log: " + line);
}

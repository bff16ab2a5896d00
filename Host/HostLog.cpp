#include "HostLog.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {
const std::string XMLUIErrorPrefix = "XMLUI ERROR - ";
const std::string ScriptNotFound = "XMLUI ERROR - script not found ,event id : ";
}

bool FHostLog::Open(const std::string& path)
{
    m_path = path;
    m_failed = false;
    m_file.open(path, std::ios::binary | std::ios::trunc);
    return (bool)m_file;
}

void FHostLog::Write(const std::string& text, bool error)
{
    std::FILE* to = error ? stderr : stdout;
    std::fputs((text + "\n").c_str(), to);
    std::fflush(to);
    m_lines.push_back(text);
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

void FHostLog::Line(const std::string& text) { Write(text, false); }

void FHostLog::Error(const std::string& text) { Write("error: " + text, true); }

void FHostLog::Serialize(const TCHAR* text, EName event)
{
    std::string body = FString(text).ToUtf8();
    // The XML UI's lines name their documents with the module's backslashes; the host's words
    // give the path as it is spelled on disk.
    if (body.compare(0, 5, "XMLUI") == 0)
        for (char& c : body)
            if (c == '\\') c = '/';
    if (body.compare(0, XMLUIErrorPrefix.size(), XMLUIErrorPrefix) == 0) m_xmlErrors.push_back(body.substr(XMLUIErrorPrefix.size()));
    // A UI event raised while no window script is registered for it goes nowhere; every start
    // of a fresh folder raises a few. Said once per event, in plain words.
    if (body.compare(0, ScriptNotFound.size(), ScriptNotFound) == 0) {
        const std::string id = body.substr(ScriptNotFound.size());
        if (std::find(m_unheardEvents.begin(), m_unheardEvents.end(), id) != m_unheardEvents.end()) return;
        m_unheardEvents.push_back(id);
        Write("log: no window script is registered for the UI event " + id + ", so it reached no script (said once per event)", false);
        return;
    }
    std::string line = event == NAME_Log ? "" : appToUtf8(appEventName(event)) + ": ";
    Write("log: " + line + body, false);
}

std::vector<std::string> FHostLog::TakeXMLUIErrors()
{
    std::vector<std::string> taken;
    taken.swap(m_xmlErrors);
    return taken;
}

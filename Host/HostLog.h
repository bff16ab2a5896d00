// The host's log: its own lines and the engine's log lines ("log: ...", with the event name for
// anything but a plain line), to the standard output and to a log file. The host's errors go to
// the standard error instead of the standard output. Every line is kept, so that a scenario can
// expect one, and the XML UI's error lines are collected until they are taken. The XML UI's lines
// name documents with forward slashes, and a UI event that reaches no script is said once, in
// plain words.
#pragma once

#include "OutputDevice.h"

#include <fstream>
#include <string>
#include <vector>

class FHostLog : public FOutputDevice {
public:
    // Opens (and empties) the log file; false when it cannot be written.
    bool Open(const std::string& path);
    // One line of the host's own.
    void Line(const std::string& text);
    // One error line of the host's own ("error: " + text), to the standard error and the file.
    void Error(const std::string& text);
    // A line of the engine's log devices.
    void Serialize(const TCHAR* text, EName event) override;
    // True once a line could not be written to the log file. The first failure is reported on
    // the standard error with the file and the system's reason; the lines after it still reach
    // the standard output.
    bool Failed() const { return m_failed; }

    // Every line so far, as written to the file.
    const std::vector<std::string>& Lines() const { return m_lines; }
    // The texts of the XML UI's error lines ("XMLUI ERROR - <text>") since the last call; the
    // list starts again.
    std::vector<std::string> TakeXMLUIErrors();

private:
    void Write(const std::string& text, bool error);
    std::ofstream m_file;
    std::string m_path;
    bool m_failed = false;
    std::vector<std::string> m_lines;
    std::vector<std::string> m_xmlErrors;
    std::vector<std::string> m_unheardEvents;  // the UI events said to reach no script
};

// The host's log: its own lines and the engine's log lines ("log: ...", with the event name for
// anything but a plain line), to the standard output and to a log file.
#pragma once

#include "OutputDevice.h"

#include <fstream>
#include <string>

class FHostLog : public FOutputDevice {
public:
    // Opens (and empties) the log file; false when it cannot be written.
    bool Open(const std::string& path);
    // One line of the host's own.
    void Line(const std::string& text);
    // A line of the engine's log devices.
    void Serialize(const TCHAR* text, EName event) override;
    // True once a line could not be written to the log file. The first failure is reported on
    // the standard error with the file and the system's reason; the lines after it still reach
    // the standard output.
    bool Failed() const { return m_failed; }

private:
    std::ofstream m_file;
    std::string m_path;
    bool m_failed = false;
};

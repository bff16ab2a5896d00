// The line reading that the host's text files share (the scenario, the messenger peer file):
// words separated by blanks, texts in double quotes with \" and \\ as their only escapes,
// whole numbers in decimal or 0x.., and the bounded read of a whole file.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace HostText {

// A word of a line: its text and whether it was quoted.
struct FWord {
    std::string Text;
    bool Quoted = false;
};

// The words of a line; false and error for a text that is not closed, a backslash before
// anything but " or \, or a closing " that a blank does not follow.
bool SplitWords(const std::string& line, std::vector<FWord>& words, std::string& error);
// A whole number (decimal, or hexadecimal after 0x) from lo to hi.
bool ParseInt(const std::string& s, long long lo, long long hi, long long& out);
// Hands every line of text that holds an entry to entry, with its number, its text (without
// the line end) and its words: a UTF-8 byte order mark and CR LF line ends are accepted, blank
// lines and lines whose first non-blank character is '#' skipped. A line with a zero byte or
// words that do not split, or an entry that answers false with what is wrong, stops the reading:
// false and error "<source>:<line>: <what is wrong>".
bool ReadEntries(const std::string& text, const std::string& source,
                 const std::function<bool(int line, const std::string& text, std::vector<FWord>& words, std::string& what)>& entry,
                 std::string& error);
// The whole file, at most maxBytes of it (the size is checked before anything is read, and no
// more than the limit is ever read); false and "<path>: ..." naming the file as what ("the
// scenario file") when it is no file, cannot be read or is larger.
bool ReadFile(const std::string& path, size_t maxBytes, const std::string& what, std::string& text, std::string& error);

} // namespace HostText

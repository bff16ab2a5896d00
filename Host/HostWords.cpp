/*
 * Cuts text into lines and words, reads whole numbers and loads a file under a size limit.
 * ReadEntries drives the parsing: it strips the line end, skips blank and comment lines, splits
 * the rest with SplitWords and passes the words to the caller's entry function. The first message
 * from any of these steps ends the reading and gets the source and line number put before it.
 */
#include "HostWords.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace HostText {

bool SplitWords(const std::string& line, std::vector<FWord>& words, std::string& error)
{
    size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t') {
            ++i;
            continue;
        }
        FWord w;
        // A quote opens a text only at the start of a word; inside an unquoted word it is an
        // ordinary character.
        if (line[i] == '"') {
            w.Quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c == '\\') {
                    // The escaped character is taken here and added below without the closing
                    // test, so "a\"b" reads as a"b.
                    if (i >= line.size() || (line[i] != '"' && line[i] != '\\')) {
                        error = "only \\\" and \\\\ may follow a backslash in a text";
                        return false;
                    }
                    c = line[i++];
                }
                w.Text += c;
            }
            if (!closed) {
                error = "a text is not closed with \"";
                return false;
            }
            if (i < line.size() && line[i] != ' ' && line[i] != '\t') {
                error = "a blank must follow a closing \"";
                return false;
            }
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t') w.Text += line[i++];
        }
        // An empty quoted text still counts as a word, with Quoted set and no characters.
        words.push_back(w);
    }
    return true;
}

bool ParseInt(const std::string& s, long long lo, long long hi, long long& out)
{
    if (s.empty()) return false;
    const char* p = s.c_str();
    char* end = nullptr;
    // strtoll sets errno on overflow but does not clear it, so an older error would refuse a good
    // number.
    errno = 0;
    // Otherwise the base is 10, so "010" is 10 here. A bare "0x" is read as decimal, stops at the
    // x and is refused.
    const bool hex = s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X');
    long long v = std::strtoll(p, &end, hex ? 16 : 10);
    if (errno || *end || end == p || v < lo || v > hi) return false;
    out = v;
    return true;
}

bool ReadEntries(const std::string& text, const std::string& source,
                 const std::function<bool(int line, const std::string& text, std::vector<FWord>& words, std::string& what)>& entry,
                 std::string& error)
{
    size_t pos = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;  // a UTF-8 byte order mark
    int lineNo = 0;
    // At pos == size one last empty line is read and skipped; pos then moves past the size and
    // ends the loop.
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string what;
        std::vector<FWord> words;
        const size_t first = line.find_first_not_of(" \t");
        // Tested before the comment check, so a zero byte is refused even in a comment.
        if (line.find('\0') != std::string::npos) what = "the line holds a zero byte";
        else if (first == std::string::npos || line[first] == '#') continue;
        else if (SplitWords(line, words, what) && !entry(lineNo, line, words, what) && what.empty())
            what = "the line is refused";
        // The message alone decides: an entry that fails without one was given a general text
        // above.
        if (!what.empty()) {
            error = source + ":" + std::to_string(lineNo) + ": " + what;
            return false;
        }
    }
    return true;
}

bool ReadFile(const std::string& path, size_t maxBytes, const std::string& what, std::string& text, std::string& error)
{
    const std::string tooLarge =
        path + ": the " + what + " file is larger than " + std::to_string(maxBytes / (1024 * 1024)) + " MB";
    std::error_code ec;
    // A missing path passes this test and is reported by the failed open below.
    if (std::filesystem::exists(path, ec) && !std::filesystem::is_regular_file(path, ec)) {
        error = path + ": the " + what + " is not a file";
        return false;
    }
    // A file may still grow while it is read: its size first, then no more than the limit.
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (!ec && size > maxBytes) {
        error = tooLarge;
        return false;
    }
    std::ifstream f(path, std::ios::binary);
    if (!f) {
        error = path + ": the " + what + " file cannot be read";
        return false;
    }
    // One byte more than allowed is requested: receiving it proves the file too large, while a
    // file of exactly maxBytes passes.
    text.assign(maxBytes + 1, '\0');
    f.read(text.data(), (std::streamsize)text.size());
    text.resize((size_t)f.gcount());
    if (text.size() > maxBytes) {
        error = tooLarge;
        return false;
    }
    return true;
}

} // namespace HostText

// One ini file as the configuration cache keeps it: sections of "Key=Value" lines, in file
// order, with comments, blank lines and lines it does not understand kept as they were so that
// writing the file back loses nothing.
//
// Reading: a UTF-16 file starts with the mark FF FE (or FE FF), or is known without one by the
// zero bytes of its ASCII characters; a UTF-8 mark is skipped; text that is not valid UTF-8 is
// read in the ANSI code page. A file that does not decode cleanly (a lone surrogate, an odd
// byte at the end of UTF-16, a zero byte or bytes that no decoder takes in 8-bit text, a read
// that failed) is never written back, so that what could not be read is not destroyed. Lines end with LF or CR LF. "[Name]" starts a
// section; ";" and "#" start comments; a value is trimmed and loses one pair of surrounding
// double quotes. Look-ups ignore the case of section and key names. Writing is UTF-8 without a
// mark, lines ending in CR LF.
#pragma once

#include "FString.h"
#include "TArray.h"

#include <string>
#include <vector>

class CORE_API FConfigFile {
public:
    struct Line {
        UBOOL IsEntry = 0;
        FString Key;
        FString Value;
        FString Raw;  // the text of a line that is not an entry
    };
    struct Section {
        FString Name;
        std::vector<Line> Lines;
    };

    // Replaces the content by the parsed bytes. Lines that are not understood are kept as
    // they are, skipped by look-ups, and each reported with a warning line naming fileName.
    void Parse(const BYTE* data, INT size, const FString& fileName);
    // The text to write, UTF-8.
    std::string Write() const;

    UBOOL HasSection(const FString& section) const;
    // The value of the last line of the key in the section (file order); null when absent.
    const FString* Find(const FString& section, const FString& key) const;
    // Every value of the key in the section, in file order; answers whether the section exists.
    UBOOL FindAll(const FString& section, const FString& key, TArray<FString>& values) const;
    // Every entry of the section, in file order; answers whether the section exists.
    UBOOL GetSection(const FString& section, TArray<FString>& keys, TArray<FString>& values) const;
    // Sets the last line of the key, or adds one at the end of the section (made at the end of the
    // file when missing). Answers whether anything changed.
    UBOOL Set(const FString& section, const FString& key, const FString& value);

    UBOOL Dirty = 0;
    // Why the file did not decode cleanly (empty when it did); such a file is not written.
    const FString& DecodeProblem() const { return m_decodeProblem; }
    void MarkUnreadable(const FString& why) { m_decodeProblem = why; }

private:
    FString m_decodeProblem;
    std::vector<FString> m_preamble;  // lines before the first section
    std::vector<Section> m_sections;
};

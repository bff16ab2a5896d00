// What the game folder's own definition documents name, read from their text for the host's
// words: every attribute value (so that a missing texture that a definition asks for is told
// apart from one that only the module's own windows ask for), the window names (the values of
// "name" attributes) and the attribute names that the schema declares (for "did you mean ...").
#pragma once

#include <filesystem>
#include <string>
#include <vector>

class FHostDefinitionTexts {
public:
    // Reads the documents of the interface folder (files whose name ends in "xml", sub-folders
    // included; at most 4 MB each, a larger or unreadable one is passed by) and its schema.
    void Read(const std::filesystem::path& interfaceDir);
    // Adds a text of the author's own (a quoted text of the scenario) to the values.
    void AddValue(const std::string& value) { m_values.push_back(value); }
    // Whether a definition names the text as a value, without regard to case.
    bool Names(const std::string& value) const;
    const std::vector<std::string>& WindowNames() const { return m_windows; }
    const std::vector<std::string>& SchemaAttributes() const { return m_attributes; }

private:
    std::vector<std::string> m_values, m_windows, m_attributes;
};

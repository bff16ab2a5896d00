#include "HostDefinitionTexts.h"

#include "HostWords.h"

#include <algorithm>
#include <cctype>

namespace fs = std::filesystem;

namespace {

const size_t MaxDocumentBytes = 4 << 20;

bool IsNameChar(char c) { return std::isalnum((unsigned char)c) || c == '_' || c == ':' || c == '-' || c == '.'; }

// Every attribute of the text as (name, value): a name, "=", and a value in double quotes.
template <class Visit>
void EachAttribute(const std::string& text, Visit&& visit)
{
    for (size_t eq = text.find('='); eq != std::string::npos; eq = text.find('=', eq + 1)) {
        size_t q = eq + 1;
        while (q < text.size() && (text[q] == ' ' || text[q] == '\t')) ++q;
        if (q >= text.size() || text[q] != '"') continue;
        const size_t close = text.find('"', q + 1);
        if (close == std::string::npos) return;
        size_t end = eq;
        while (end > 0 && (text[end - 1] == ' ' || text[end - 1] == '\t')) --end;
        size_t start = end;
        while (start > 0 && IsNameChar(text[start - 1])) --start;
        if (start < end) visit(text.substr(start, end - start), text.substr(q + 1, close - q - 1));
        eq = close;
    }
}

bool SameNoCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower((unsigned char)x) == std::tolower((unsigned char)y);
           });
}

} // namespace

void FHostDefinitionTexts::Read(const fs::path& interfaceDir)
{
    std::error_code ec;
    for (fs::recursive_directory_iterator it(interfaceDir, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return (char)std::tolower(c); });
        const bool xml = name.size() >= 3 && name.compare(name.size() - 3, 3, "xml") == 0;
        if ((!xml && name != "schema.xsd") || !it->is_regular_file(ec)) continue;
        std::string text, error;
        if (!HostText::ReadFile(it->path().string(), MaxDocumentBytes, "the document", text, error)) continue;
        if (!xml) {
            for (size_t at = text.find("<xs:attribute "); at != std::string::npos; at = text.find("<xs:attribute ", at + 1)) {
                const size_t close = text.find('>', at);
                EachAttribute(text.substr(at, close == std::string::npos ? std::string::npos : close - at),
                              [&](const std::string& attribute, const std::string& value) {
                                  if (attribute == "name" &&
                                      std::find(m_attributes.begin(), m_attributes.end(), value) == m_attributes.end())
                                      m_attributes.push_back(value);
                              });
            }
            continue;
        }
        EachAttribute(text, [&](const std::string& attribute, const std::string& value) {
            m_values.push_back(value);
            if (attribute == "name") m_windows.push_back(value);
        });
    }
}

bool FHostDefinitionTexts::Names(const std::string& value) const
{
    return std::any_of(m_values.begin(), m_values.end(), [&](const std::string& v) { return SameNoCase(v, value); });
}

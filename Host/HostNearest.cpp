#include "HostNearest.h"

#include <algorithm>
#include <cctype>

namespace {

char Fold(char c) { return (char)std::tolower((unsigned char)c); }

// The edit distance of text to within, or with part to the nearest part of within (a part may
// start and end anywhere: the first row is all zeros and the answer the least of the last row).
size_t EditDistance(const std::string& text, const std::string& within, bool part)
{
    std::vector<size_t> row(within.size() + 1), next(within.size() + 1);
    for (size_t j = 0; j <= within.size(); ++j) row[j] = part ? 0 : j;
    for (size_t i = 1; i <= text.size(); ++i) {
        next[0] = i;
        for (size_t j = 1; j <= within.size(); ++j) {
            const size_t change = row[j - 1] + (Fold(text[i - 1]) == Fold(within[j - 1]) ? 0 : 1);
            next[j] = std::min({change, row[j] + 1, next[j - 1] + 1});
        }
        row.swap(next);
    }
    return part ? *std::min_element(row.begin(), row.end()) : row[within.size()];
}

} // namespace

namespace HostNearest {

size_t Distance(const std::string& a, const std::string& b) { return EditDistance(a, b, false); }

std::string Name(const std::string& wanted, const std::vector<std::string>& candidates)
{
    const size_t allowed = std::max<size_t>(1, wanted.size() / 3);
    size_t best = allowed + 1;
    std::string nearest;
    for (const std::string& c : candidates) {
        const size_t d = Distance(wanted, c);
        if (d == 0 && c == wanted) return std::string();
        if (d < best) {
            best = d;
            nearest = c;
        }
    }
    return nearest;
}

std::string DidYouMean(const std::string& wanted, const std::vector<std::string>& candidates)
{
    const std::string nearest = Name(wanted, candidates);
    return nearest.empty() ? std::string() : "; did you mean " + nearest + "?";
}

std::string Line(const std::string& text, const std::vector<std::string>& lines)
{
    size_t best = (size_t)-1;
    std::string nearest;
    for (const std::string& line : lines) {
        const size_t d = EditDistance(text, line, true);
        if (d <= best) {
            best = d;
            nearest = line;
        }
    }
    return nearest;
}

} // namespace HostNearest

// The host's "did you mean ..." for a misspelt name (a native, a script event, a definition
// attribute, a window), and the log line nearest to a text that an expect step did not find.
// Letters are compared without regard to case; the distance is the number of characters put in,
// left out or changed.
#pragma once

#include <string>
#include <vector>

namespace HostNearest {

// The edit distance of a and b, letters compared without regard to case.
size_t Distance(const std::string& a, const std::string& b);
// The candidate nearest to wanted, when it is near enough to be a misspelling of it (at most a
// third of wanted's characters apart, and at least one); "" when none is, or when wanted is
// itself a candidate. Of equally near candidates the first counts.
std::string Name(const std::string& wanted, const std::vector<std::string>& candidates);
// "; did you mean NAME?" for the nearest candidate, or "".
std::string DidYouMean(const std::string& wanted, const std::vector<std::string>& candidates);
// The line that holds the part nearest to text (the fewest characters put in, left out or
// changed to make text a part of it); "" for no lines. Of equally near lines the last counts.
std::string Line(const std::string& text, const std::vector<std::string>& lines);

} // namespace HostNearest

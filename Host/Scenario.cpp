/*
 * Turns scenario text into a list of steps and a list of reactions, and later fits a reaction's
 * step to a concrete event. The entry lambda in FScenario::Parse receives a line's words, takes
 * off an "on ...:" head if there is one, and hands the remaining words to FLineParser, which
 * checks them and fills one FScenarioStep. Results collect in local lists and reach the output
 * only when the whole text has parsed. At run time a caller asks FScenarioReaction::Matches first
 * and then StepFor, which works on a copy and puts the event's values in place of {KEY}. Both read
 * the event through FScenarioEvent::Value.
 */
#include "Scenario.h"

#include "HostWords.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Largest scenario file the host reads.
const size_t MaxScenarioBytes = 4 * 1024 * 1024;

struct FKeyName {
    const char* Name;
    int Code;
};
// Holds only the names that FScenario::KeyCode cannot compute; letters, digits and F1 to F12 are
// derived there instead. The codes are Windows virtual-key codes.
const FKeyName GKeyNames[] = {
    {"Back", 0x08},  {"Tab", 0x09},   {"Enter", 0x0D}, {"Shift", 0x10}, {"Control", 0x11}, {"Alt", 0x12},
    {"Escape", 0x1B}, {"Space", 0x20}, {"Left", 0x25},  {"Up", 0x26},    {"Right", 0x27},   {"Down", 0x28},
};

bool EqualNoCase(const std::string& a, const char* b)
{
    size_t i = 0;
    // The casts matter: std::tolower is undefined for a negative char, which a UTF-8 byte can be
    // where char is signed.
    for (; i < a.size() && b[i]; ++i)
        if (std::tolower((unsigned char)a[i]) != std::tolower((unsigned char)b[i])) return false;
    // The loop ends with the shorter text, so both must be used up; otherwise "Ta" would equal
    // "Tab".
    return i == a.size() && !b[i];
}

using HostText::FWord;
using HostText::ParseInt;
using HostText::SplitWords;

// Succeeds only when the whole word is one finite number; out keeps its old value on failure.
bool ParseFloat(const std::string& s, double& out)
{
    if (s.empty() || s.find_first_of("xXnN") != std::string::npos) return false;  // no hex, inf or nan
    const char* p = s.c_str();
    char* end = nullptr;
    // strtod sets errno on a range error but does not reset it on success, so a leftover value
    // would make a good number fail below.
    errno = 0;
    double v = std::strtod(p, &end);
    // A non-null *end means characters were left over, as in "1.5x"; end == p means no number was
    // read.
    if (errno || *end || end == p || !std::isfinite(v)) return false;
    out = v;
    return true;
}

// The name becomes part of a screenshot's file name, so dots and path separators are refused.
bool IsSafeName(const std::string& s)
{
    if (s.empty() || s.size() > 64) return false;
    for (char c : s)
        if (!std::isalnum((unsigned char)c) && c != '-' && c != '_') return false;
    return true;
}

// Used for packet names, both halves of a native's name, UI states, event names and {KEY} keys. A
// leading digit is refused, so an identifier cannot be mistaken for a number.
bool IsIdentifier(const std::string& s)
{
    if (s.empty() || s.size() > 128 || std::isdigit((unsigned char)s[0])) return false;
    for (char c : s)
        if (!std::isalnum((unsigned char)c) && c != '_') return false;
    return true;
}

// A window name or a dotted path of names.
bool IsWindowPath(const std::string& s)
{
    // Unlike IsIdentifier this accepts a leading digit, so a plain number such as "12" passes too.
    // Values therefore has to try numbers before it tries window paths.
    if (s.empty() || s.size() > 256 || s.front() == '.' || s.back() == '.') return false;
    for (char c : s)
        if (!std::isalnum((unsigned char)c) && c != '_' && c != '.') return false;
    return true;
}

// A relative path inside the game folder: names of letters, digits, '.', '-' and '_' separated by
// '/', none of them "." or "..".
bool IsGameFolderPath(const std::string& s)
{
    if (s.empty() || s.size() > 256) return false;
    size_t start = 0;
    // The test is <= so that a trailing '/' is caught: for "a/" the second round starts at 2, the
    // size, finds an empty part and fails. For "a/b" start becomes 4 after the last part, past the
    // size of 3, and the loop ends.
    while (start <= s.size()) {
        size_t end = s.find('/', start);
        if (end == std::string::npos) end = s.size();
        const std::string part = s.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        for (char c : part)
            if (!std::isalnum((unsigned char)c) && c != '.' && c != '-' && c != '_') return false;
        start = end + 1;
    }
    return true;
}

// Parses the words of one step into the caller's FScenarioStep. Each step method sets Kind, checks
// the shape of the line before it indexes into the words, and then fills the fields its kind uses.
// A failure can leave the step half filled, so the caller must drop it when Parse answers false.
class FLineParser {
public:
    FLineParser(const std::vector<FWord>& words, FScenarioStep& step, std::string& error)
        : m_words(words), m_step(step), m_error(error) {}

    bool Parse()
    {
        // Needs at least one word. For a reaction, FScenario::Parse makes sure that a word follows
        // the colon before it removes the head.
        const std::string& verb = m_words[0].Text;
        if (m_words[0].Quoted) return Fail("a step starts with its name, not a text");
        if (verb == "frames") return Frames();
        if (verb == "frametime") return FrameTime();
        if (verb == "key") return Key();
        if (verb == "char") return OneText(EScenarioStep::Char, "char");
        if (verb == "mouse") return Mouse();
        if (verb == "packet") return Packet();
        if (verb == "command") return OneText(EScenarioStep::Command, "command");
        if (verb == "state") return State();
        if (verb == "ime") return Ime();
        if (verb == "debug") return Debug();
        if (verb == "screenshot") return Screenshot();
        if (verb == "native") return Native();
        if (verb == "expect") return Expect();
        if (verb == "peer") return Peer();
        return Fail("unknown step \"" + verb + "\"");
    }

private:
    // Always answers false, so a method can store its message and leave in one return statement.
    bool Fail(const std::string& what)
    {
        m_error = what;
        return false;
    }
    // n includes the step's own name: "frames 10" has two words. Call this before Bare or Int,
    // which index into the words without a bounds check.
    bool Count(size_t n, const char* usage)
    {
        if (m_words.size() != n) return Fail(std::string("expected: ") + usage);
        return true;
    }
    bool Bare(size_t i, const char* usage)
    {
        if (m_words[i].Quoted) return Fail(std::string("expected: ") + usage);
        return true;
    }
    // Word i must exist and be unquoted, so frames "10" is refused. The bounds passed in must fit
    // an int, because the result is narrowed after the range check; out is left alone on failure.
    bool Int(size_t i, long long lo, long long hi, int& out, const char* what)
    {
        long long v = 0;
        if (m_words[i].Quoted || !ParseInt(m_words[i].Text, lo, hi, v))
            return Fail(std::string(what) + " must be a whole number from " + std::to_string(lo) + " to " +
                        std::to_string(hi) + ", not \"" + m_words[i].Text + "\"");
        out = (int)v;
        return true;
    }

    bool Frames()
    {
        m_step.Kind = EScenarioStep::Frames;
        // The order of the && matters: Count proves that word 1 exists before Int reads it.
        return Count(2, "frames N") && Int(1, 1, 100000, m_step.Count, "the number of frames");
    }
    bool FrameTime()
    {
        m_step.Kind = EScenarioStep::FrameTime;
        if (!Count(2, "frametime SECONDS")) return false;
        double v = 0;
        if (m_words[1].Quoted || !ParseFloat(m_words[1].Text, v) || v <= 0 || v > 10)
            return Fail("the frame time must be a number of seconds above 0 and at most 10, not \"" +
                        m_words[1].Text + "\"");
        m_step.Seconds = v;
        return true;
    }
    bool Key()
    {
        m_step.Kind = EScenarioStep::Key;
        const char* usage = "key down|up|press KEY";
        if (!Count(3, usage) || !Bare(1, usage) || !Bare(2, usage)) return false;
        const std::string& a = m_words[1].Text;
        if (a != "down" && a != "up" && a != "press") return Fail("a key step is down, up or press, not \"" + a + "\"");
        m_step.Action = a;
        // Names are tried before numbers, so a single digit is the key with that label: "5" gives
        // 0x35, not code 5. "13" is no key name, so it falls through to ParseInt and becomes code
        // 13.
        int code = FScenario::KeyCode(m_words[2].Text);
        if (code < 0) {
            long long v = 0;
            if (!ParseInt(m_words[2].Text, 1, 254, v)) return Fail("unknown key \"" + m_words[2].Text + "\"");
            code = (int)v;
        }
        m_step.Key = code;
        return true;
    }
    // Shared by char and command. The text must be quoted, even when it is a single word, and must
    // not be empty; verb serves only the messages.
    bool OneText(EScenarioStep kind, const char* verb)
    {
        m_step.Kind = kind;
        const std::string usage = std::string(verb) + " \"TEXT\"";
        if (m_words.size() != 2 || !m_words[1].Quoted) return Fail("expected: " + usage);
        if (m_words[1].Text.empty()) return Fail(std::string("the text of a ") + verb + " step is empty");
        m_step.Text = m_words[1].Text;
        return true;
    }
    bool Peer()
    {
        m_step.Kind = EScenarioStep::Peer;
        // The two-word form is settled first; anything else must be the three-word start form with
        // a quoted file.
        if (m_words.size() == 2 && !m_words[1].Quoted && m_words[1].Text == "wait") {
            m_step.Action = "wait";
            return true;
        }
        if (m_words.size() != 3 || m_words[1].Quoted || m_words[1].Text != "start" || !m_words[2].Quoted)
            return Fail("expected: peer start \"FILE\" or peer wait");
        if (!IsGameFolderPath(m_words[2].Text))
            return Fail("the messenger peer file is a path in the game folder (names of letters, digits, \".\", \"-\" "
                        "and \"_\" separated by \"/\"), not \"" + m_words[2].Text + "\"");
        m_step.Action = "start";
        m_step.Text = m_words[2].Text;
        return true;
    }
    bool Mouse()
    {
        m_step.Kind = EScenarioStep::Mouse;
        if (m_words.size() < 2 || m_words[1].Quoted) return Fail("expected: mouse move|down|up|click|doubleclick|wheel ...");
        // The action decides how many words follow and what they mean, so it is read before the
        // word count is checked.
        const std::string& a = m_words[1].Text;
        m_step.Action = a;
        if (a == "move") {
            return Count(4, "mouse move X Y") && Int(2, -32768, 32767, m_step.X, "x") &&
                   Int(3, -32768, 32767, m_step.Y, "y");
        }
        // The delta comes before the position: "mouse wheel -120 400 300" gives Delta -120, X 400
        // and Y 300.
        if (a == "wheel") {
            return Count(5, "mouse wheel DELTA X Y") && Int(2, -32768, 32767, m_step.Delta, "the wheel delta") &&
                   Int(3, -32768, 32767, m_step.X, "x") && Int(4, -32768, 32767, m_step.Y, "y");
        }
        if (a == "down" || a == "up" || a == "click" || a == "doubleclick") {
            const char* usage = "mouse down|up|click|doubleclick left|right X Y";
            if (!Count(5, usage) || !Bare(2, usage)) return false;
            const std::string& b = m_words[2].Text;
            if (b != "left" && b != "right") return Fail("the mouse button is left or right, not \"" + b + "\"");
            m_step.Button = b;
            return Int(3, -32768, 32767, m_step.X, "x") && Int(4, -32768, 32767, m_step.Y, "y");
        }
        return Fail("a mouse step is move, down, up, click, doubleclick or wheel, not \"" + a + "\"");
    }
    // A packet's values are stricter than a native's: with bareTexts off, an unquoted word that is
    // neither a number nor the start of a struct is an error instead of a text.
    bool Packet()
    {
        m_step.Kind = EScenarioStep::Packet;
        if (m_words.size() < 2 || m_words[1].Quoted || !IsIdentifier(m_words[1].Text))
            return Fail("expected: packet NAME VALUE...");
        m_step.Name = m_words[1].Text;
        // A record parameter of a packet may be written as a structure (struct ItemPacketData "...").
        return Values(2, m_words.size(), false, true);
    }
    // Values from word first to word end: whole numbers, numbers with a point, quoted texts and,
    // with bareTexts, bare words as texts and records; with structs, structures.
    bool Values(size_t first, size_t end, bool bareTexts) { return Values(first, end, bareTexts, bareTexts); }
    // After treenode "NAME": indent X, the node's x offset from where its parent starts it (0 to
    // 4096). i is the name's word; it moves to the last word read.
    bool TreeNodeOptions(size_t& i, size_t end, FScenarioValue& v)
    {
        // Without the word "indent" nothing is consumed and the node keeps its IntValue of 0. In a
        // native's arguments, a bare indent straight after a tree node's name is therefore read as
        // this option, not as the next argument; quote it to pass it as a text.
        if (i + 1 >= end || m_words[i + 1].Quoted || m_words[i + 1].Text != "indent") return true;
        if (i + 2 >= end || m_words[i + 2].Quoted || !ParseInt(m_words[i + 2].Text, 0, 4096, v.IntValue))
            return Fail("a tree node's indent is written indent X (X from 0 to 4096)");
        // For treenode "A" indent 16, i moves from "A" to 16. The loop in Values then steps past
        // it.
        i += 2;
        return true;
    }

    // Reads a run of values and appends them to the step. A value can span several words, so each
    // multi-word branch must leave i on the last word it used, and the loop's ++i moves on to the
    // next value. The keywords count only when unquoted: a quoted "record" is a plain text. The
    // branch order is part of the format, since a word can satisfy more than one of the later
    // tests.
    bool Values(size_t first, size_t end, bool bareTexts, bool structs)
    {
        for (size_t i = first; i < end; ++i) {
            FScenarioValue v;
            const FWord& w = m_words[i];
            long long cells = 0;
            if (bareTexts && !w.Quoted && w.Text == "record") {
                // record N "TEXT"...: a list-control record of N cells (1 to 16).
                if (i + 1 >= end || m_words[i + 1].Quoted || !ParseInt(m_words[i + 1].Text, 1, 16, cells) ||
                    i + 1 + (size_t)cells >= end)
                    return Fail("a record is written record N followed by N quoted cell texts (N from 1 to 16)");
                v.Kind = FScenarioValue::Record;
                for (size_t c = i + 2; c < i + 2 + (size_t)cells; ++c) {
                    if (!m_words[c].Quoted) return Fail("a record's cell texts are quoted, not \"" + m_words[c].Text + "\"");
                    v.Cells.push_back(m_words[c].Text);
                }
                // Skips the count and the cells. With record at word 2 and N = 2, the cells are
                // words 4 and 5, and i becomes 2 + 1 + 2 = 5.
                i += 1 + (size_t)cells;
            } else if (bareTexts && !w.Quoted &&
                       (w.Text == "treenode" || w.Text == "treetext" || w.Text == "drawtext" || w.Text == "handle")) {
                // treenode "NAME", treetext "TEXT" and drawtext "TEXT": a tree node, a tree node's
                // text item and a draw item of text; handle "WINDOW": that window's script handle.
                if (i + 1 >= end || !m_words[i + 1].Quoted)
                    return Fail("a " + w.Text + " is written " + w.Text + " followed by one quoted text");
                v.Kind = w.Text == "treenode"   ? FScenarioValue::TreeNode
                         : w.Text == "treetext" ? FScenarioValue::TreeText
                         : w.Text == "drawtext" ? FScenarioValue::DrawText
                                                : FScenarioValue::Handle;
                v.TextValue = m_words[i + 1].Text;
                // A brace is not allowed in a window path, so a handle cannot use {KEY}; StepFor
                // accordingly leaves handles unfilled. A new rule here would need a matching
                // change there.
                if (v.Kind == FScenarioValue::Handle && !IsWindowPath(v.TextValue))
                    return Fail("a handle names a window: letters, digits, '_' and '.', not \"" + v.TextValue + "\"");
                i += 1;
                if (v.Kind == FScenarioValue::TreeNode && !TreeNodeOptions(i, end, v)) return false;
            } else if (bareTexts && !w.Quoted && w.Text == "drawtexture") {
                // drawtexture "NAME" W H: a draw item of the texture, W x H pixels.
                long long width = 0, height = 0;
                if (i + 3 >= end || !m_words[i + 1].Quoted || m_words[i + 2].Quoted || m_words[i + 3].Quoted ||
                    !ParseInt(m_words[i + 2].Text, 0, 4096, width) || !ParseInt(m_words[i + 3].Text, 0, 4096, height))
                    return Fail("a drawtexture is written drawtexture \"NAME\" W H (W and H from 0 to 4096)");
                v.Kind = FScenarioValue::DrawTexture;
                v.TextValue = m_words[i + 1].Text;
                v.Width = (int)width, v.Height = (int)height;
                i += 3;
            } else if (w.Quoted) {
                // Must come before the number branches, which do not look at Quoted: this is what
                // keeps a quoted "5" a text.
                v.Kind = FScenarioValue::Text;
                v.TextValue = w.Text;
            } else if (structs && !w.Quoted && w.Text == "struct") {
                // struct NAME "Key=value ...": a structure made by the module's reader of NAME.
                if (i + 2 >= end || m_words[i + 1].Quoted || !IsIdentifier(m_words[i + 1].Text) || !m_words[i + 2].Quoted)
                    return Fail("value " + std::to_string(i - first + 1) + ": expected struct NAME \"TEXT\"");
                v.Kind = FScenarioValue::Struct;
                v.StructName = m_words[i + 1].Text;
                v.TextValue = m_words[i + 2].Text;
                i += 2;
            } else if (bareTexts && w.Text.size() > 2 && w.Text.front() == '{' && w.Text.back() == '}' &&
                       IsIdentifier(w.Text.substr(1, w.Text.size() - 2))) {
                // {KEY} unquoted: the whole number that a reaction's event holds under KEY.
                v.Kind = FScenarioValue::Int;
                // The word is kept with its braces and IntValue stays 0. An Int with a non-empty
                // TextValue is the mark by which StepFor recognises a number still to be filled
                // in, so a literal number must leave TextValue empty.
                v.TextValue = w.Text;
            } else if (ParseInt(w.Text, -2147483648LL, 4294967295LL, v.IntValue)) {
                // The accepted range joins the signed and unsigned 32-bit ranges. -1 and
                // 4294967295 are both valid and remain different values in the 64-bit IntValue.
                v.Kind = FScenarioValue::Int;
            } else if (w.Text.find('.') != std::string::npos && ParseFloat(w.Text, v.FloatValue)) {
                // The point is required, so "2.0" is a Float while "1e5" is not: it becomes a text
                // where bare texts are allowed and an error elsewhere.
                v.Kind = FScenarioValue::Float;
            } else if (bareTexts && IsWindowPath(w.Text)) {
                // Reached only when the word did not parse as a number. "Shop.Title" contains a
                // point, but ParseFloat refuses it, so it ends up here as a text.
                v.Kind = FScenarioValue::Text;
                v.TextValue = w.Text;
            } else {
                return Fail("value " + std::to_string(i - first + 1) + " \"" + w.Text + "\" is neither a 32-bit number nor a " +
                            (bareTexts ? "name nor a quoted text" : "quoted text"));
            }
            m_step.Values.push_back(v);
        }
        return true;
    }
    // native CLASS.NAME ARG... [-> TYPE]
    bool Native()
    {
        m_step.Kind = EScenarioStep::Native;
        const char* usage = "native CLASS.NAME ARG... [-> int|bool|float|string|object]";
        if (m_words.size() < 2 || m_words[1].Quoted) return Fail(std::string("expected: ") + usage);
        const std::string& name = m_words[1].Text;
        const size_t dot = name.find('.');
        // The name is split at its first point and an identifier cannot contain one, so exactly
        // one point is accepted: "A.B.C" fails on "B.C".
        if (dot == std::string::npos || !IsIdentifier(name.substr(0, dot)) || !IsIdentifier(name.substr(dot + 1)))
            return Fail("a native is named CLASS.NAME, not \"" + name + "\"");
        m_step.Name = name;
        size_t end = m_words.size();
        // Four words are the least that can hold an answer type: native, the name, "->" and the
        // type. A quoted "->" in this place is an ordinary argument.
        if (end >= 4 && !m_words[end - 2].Quoted && m_words[end - 2].Text == "->") {
            const std::string& type = m_words[end - 1].Text;
            if (m_words[end - 1].Quoted ||
                (type != "int" && type != "bool" && type != "float" && type != "string" && type != "object"))
                return Fail("the answer of a native is int, bool, float, string or object, not \"" + type + "\"");
            m_step.Action = type;
            // Takes the arrow and the type off the arguments. For "native A.B -> int" end drops
            // from 4 to 2 and Values has nothing to read.
            end -= 2;
        }
        return Values(2, end, true);
    }
    // expect window NAME shown|hidden; expect log "TEXT"; expect request OPERATION VALUE...
    bool Expect()
    {
        m_step.Kind = EScenarioStep::Expect;
        const char* usage = "expect window NAME shown|hidden, expect window NAME at X Y, expect log \"TEXT\" or expect request OPERATION VALUE...";
        // Three words are the minimum of all the forms, so the branches below may read word 2
        // without checking again.
        if (m_words.size() < 3 || m_words[1].Quoted) return Fail(std::string("expected: ") + usage);
        const std::string& what = m_words[1].Text;
        m_step.Action = what;
        if (what == "window") {
            // expect window NAME at X Y: the window's top-left corner on the screen.
            if (m_words.size() == 6 && !m_words[3].Quoted && m_words[3].Text == "at") {
                if (m_words[2].Quoted || !IsWindowPath(m_words[2].Text))
                    return Fail("a window name is made of letters, digits, '_' and '.'");
                m_step.Name = m_words[2].Text;
                // Distinguishes this form from shown|hidden. Shown keeps its default of false here
                // and says nothing about the window, so look at At first.
                m_step.At = true;
                return Int(4, -32768, 32767, m_step.X, "x") && Int(5, -32768, 32767, m_step.Y, "y");
            }
            if (m_words.size() != 4 || m_words[2].Quoted || m_words[3].Quoted ||
                (m_words[3].Text != "shown" && m_words[3].Text != "hidden"))
                return Fail("expected: expect window NAME shown|hidden or expect window NAME at X Y");
            if (!IsWindowPath(m_words[2].Text)) return Fail("a window name is made of letters, digits, '_' and '.'");
            m_step.Name = m_words[2].Text;
            m_step.Shown = m_words[3].Text == "shown";
            return true;
        }
        if (what == "log") {
            if (m_words.size() != 3 || !m_words[2].Quoted || m_words[2].Text.empty())
                return Fail("expected: expect log \"TEXT\"");
            m_step.Text = m_words[2].Text;
            return true;
        }
        if (what == "request") {
            if (m_words[2].Quoted || !IsIdentifier(m_words[2].Text))
                return Fail("expected: expect request OPERATION VALUE...");
            m_step.Name = m_words[2].Text;
            // The three-argument form passes bareTexts on as structs, so both are off: an expected
            // request takes only numbers and quoted texts. With no values given, Values stays
            // empty.
            return Values(3, m_words.size(), false);
        }
        return Fail(std::string("expected: ") + usage);
    }

    // The input method of the game window: a composition, its result, or a cancel.
    bool Ime()
    {
        m_step.Kind = EScenarioStep::Ime;
        const char* usage = "expected: ime compose|result \"TEXT\" or ime cancel";
        if (m_words.size() < 2 || m_words[1].Quoted) return Fail(usage);
        m_step.Action = m_words[1].Text;
        // cancel takes no text, so an extra word is an error and not ignored.
        if (m_step.Action == "cancel") return m_words.size() == 2 ? true : Fail(usage);
        if (m_step.Action != "compose" && m_step.Action != "result") return Fail(usage);
        if (m_words.size() != 3 || !m_words[2].Quoted) return Fail(usage);
        if (m_words[2].Text.empty()) return Fail("the text of an ime step is empty");
        m_step.Text = m_words[2].Text;
        return true;
    }
    bool State()
    {
        m_step.Kind = EScenarioStep::State;
        if (!Count(2, "state NAME") || !Bare(1, "state NAME")) return false;
        if (!IsIdentifier(m_words[1].Text)) return Fail("a UI state name is made of letters, digits and '_'");
        m_step.Name = m_words[1].Text;
        return true;
    }
    // The engine's window debug display: window names or window boxes, mode 0 (off), 1 (every
    // window) or 2 (the focused window only).
    bool Debug()
    {
        m_step.Kind = EScenarioStep::Debug;
        const char* usage = "debug names|boxes 0|1|2";
        if (!Count(3, usage) || !Bare(1, usage) || !Bare(2, usage)) return false;
        if (m_words[1].Text != "names" && m_words[1].Text != "boxes") return Fail(std::string("expected: ") + usage);
        long long mode = 0;
        if (!ParseInt(m_words[2].Text, 0, 2, mode)) return Fail(std::string("expected: ") + usage);
        m_step.Action = m_words[1].Text;
        m_step.Count = (int)mode;
        return true;
    }
    bool Screenshot()
    {
        m_step.Kind = EScenarioStep::Screenshot;
        const char* usage = "screenshot NAME [X Y WIDTH HEIGHT]";
        // The region is all or nothing: two words without it, six with all four numbers.
        if (m_words.size() != 2 && m_words.size() != 6) return Fail(std::string("expected: ") + usage);
        if (!Bare(1, usage)) return false;
        if (!IsSafeName(m_words[1].Text))
            return Fail("a screenshot name is 1 to 64 letters, digits, '-' or '_', not \"" + m_words[1].Text + "\"");
        m_step.Name = m_words[1].Text;
        // A region: its top-left corner on the screen and its size; whether it lies inside the
        // screen is known once the screen is made.
        if (m_words.size() == 6)
            return Int(2, 0, 32767, m_step.X, "x") && Int(3, 0, 32767, m_step.Y, "y") &&
                   Int(4, 1, 32767, m_step.Width, "the width") && Int(5, 1, 32767, m_step.Height, "the height");
        // Width and Height are still 0 here. A region's sizes start at 1, so 0 can stand for the
        // whole screen.
        return true;
    }

    // These are references to the caller's objects, so the words, the step and the error text must
    // outlive the parser. Word texts are compared in place and copied only into the step.
    const std::vector<FWord>& m_words;
    FScenarioStep& m_step;
    std::string& m_error;
};

} // namespace

bool FScenarioEvent::Value(const std::string& key, std::string& out) const
{
    const std::string pattern = key + "=";
    for (size_t at = Text.find(pattern); at != std::string::npos; at = Text.find(pattern, at + 1)) {
        // Rejects a hit that is only the tail of a longer key. Looking for ID in "ItemID=5 ID=7",
        // the first hit at 4 follows an 'm' and is skipped; the hit at 9 follows a blank and gives
        // "7". If a key occurs twice, the first accepted one wins.
        if (at > 0 && Text[at - 1] != ' ') continue;
        size_t begin = at + pattern.size(), end = 0;
        if (begin < Text.size() && Text[begin] == '\x7F') {
            // Moves begin past the opening mark before searching, or the search would find that
            // mark again. A wrapped value may hold blanks; without a closing mark it runs to the
            // end of the text.
            end = Text.find('\x7F', ++begin);
            if (end == std::string::npos) end = Text.size();
        } else {
            end = Text.find(' ', begin);
            if (end == std::string::npos) end = Text.size();
        }
        // The value may be empty, as for "ID=" at the end of the text. The key then still counts
        // as found.
        out = Text.substr(begin, end - begin);
        return true;
    }
    return false;
}

bool FScenarioReaction::Matches(const FScenarioEvent& event) const
{
    // A reaction with a number never matches an event without one; a reaction without a number
    // accepts both.
    if (HasNumber && (!event.HasNumber || event.Number != Number)) return false;
    for (const auto& [key, value] : Conditions) {
        std::string found;
        // Values are compared as exact text, not as numbers: a condition ID=5 does not match
        // "ID=05". All conditions must hold, and with none the event matches.
        if (!event.Value(key, found) || found != value) return false;
    }
    return true;
}

namespace {
// The text with each {KEY} replaced by the key's value in the event's text.
bool FillText(const FScenarioEvent& event, std::string& text, std::string& error)
{
    // The result is built separately and text is replaced only on success. Inserted values are not
    // scanned again, so a brace inside an event's value is plain text. With Name=Axe and N=3, "Buy
    // {Name} x{N}" becomes "Buy Axe x3".
    std::string out;
    for (size_t i = 0; i < text.size();) {
        const size_t open = text.find('{', i);
        const size_t close = open == std::string::npos ? open : text.find('}', open);
        // Either there is no '{' left or the last one is never closed. The rest is copied as it
        // stands, so an unclosed brace is not an error.
        if (close == std::string::npos) {
            out += text.substr(i);
            break;
        }
        const std::string key = text.substr(open + 1, close - open - 1);
        std::string value;
        // A closed pair of braces must name a key that the event holds. There is no way to keep
        // such a pair as literal text: "{a b}" fails here.
        if (!IsIdentifier(key) || !event.Value(key, value)) {
            error = "the event's parameter text holds no key \"" + key + "\"";
            return false;
        }
        out += text.substr(i, open - i) + value;
        i = close + 1;
    }
    text = out;
    return true;
}
} // namespace

bool FScenarioReaction::StepFor(const FScenarioEvent& event, FScenarioStep& out, std::string& error) const
{
    // Fills a copy, so the reaction keeps its {KEY} marks for the next event. When this method
    // answers false, out may be partly filled and must not be run.
    out = Step;
    for (FScenarioValue& v : out.Values) {
        if ((v.Kind == FScenarioValue::Text || v.Kind == FScenarioValue::Struct || v.Kind == FScenarioValue::TreeNode ||
             v.Kind == FScenarioValue::TreeText || v.Kind == FScenarioValue::DrawText ||
             v.Kind == FScenarioValue::DrawTexture) &&
            !FillText(event, v.TextValue, error))
            return false;
        for (std::string& cell : v.Cells)
            if (!FillText(event, cell, error)) return false;
        // Only a number written as {KEY} has a TextValue; a literal one passes unchanged. For
        // "{ID}" and an event holding ID=42, number becomes "42" and IntValue 42.
        if (v.Kind == FScenarioValue::Int && !v.TextValue.empty()) {
            std::string number = v.TextValue;
            if (!FillText(event, number, error)) return false;
            if (!ParseInt(number, -2147483648LL, 4294967295LL, v.IntValue))
                return error = "the event's value " + v.TextValue + " is \"" + number + "\", no whole number", false;
            // Makes the value the same as a literal number; operator== compares TextValue too, so
            // leftover text would make 42 differ from 42.
            v.TextValue.clear();
        }
    }
    // Of the step's own fields only an expect step's Text is filled, which is the expected log
    // text. Names are left as written.
    return Step.Kind != EScenarioStep::Expect || FillText(event, out.Text, error);
}

int FScenario::KeyCode(const std::string& name)
{
    // No table name is a single character, so the table cannot hide a letter or digit key.
    for (const FKeyName& k : GKeyNames)
        if (EqualNoCase(name, k.Name)) return k.Code;
    // For letters and digits the virtual-key code equals the upper-case ASCII code: "a" and "A"
    // both give 0x41.
    if (name.size() == 1 && std::isalnum((unsigned char)name[0])) return std::toupper((unsigned char)name[0]);
    if (name.size() >= 2 && name.size() <= 3 && (name[0] == 'F' || name[0] == 'f')) {
        long long n = 0;
        // The F keys have consecutive codes from 0x70: F12 gives 0x70 + 12 - 1 = 0x7B. The test
        // for '0' refuses "F01".
        if (ParseInt(name.substr(1), 1, 12, n) && name[1] != '0') return 0x70 + (int)n - 1;
    }
    return -1;
}

bool FScenario::Parse(const std::string& text, const std::string& source, FScenario& out, std::string& error)
{
    out.Steps.clear();
    out.Reactions.clear();
    out.Source = source;
    // Kept apart from out until the end, so an error on a late line does not leave the earlier
    // steps behind.
    std::vector<FScenarioStep> steps;
    std::vector<FScenarioReaction> reactions;
    // Called with one entry's line and words, which it may change. The line must hold a non-blank
    // character and the words must not be empty: substr throws when first is npos, and words[0] is
    // read without a check.
    const auto entry = [&](int lineNo, const std::string& line, std::vector<FWord>& words, std::string& what) {
        const auto fail = [&](const std::string& why) {
            what = why;
            return false;
        };
        const size_t first = line.find_first_not_of(" \t");
        FScenarioStep step;
        step.Line = lineNo;
        const size_t last = line.find_last_not_of(" \t");
        // Taken before the head is removed, so a reaction's step carries the whole line, with its
        // "on ...:" part.
        step.Source = line.substr(first, last - first + 1);
        FScenarioReaction reaction;
        const bool isReaction = !words[0].Quoted && words[0].Text == "on";
        if (isReaction) {
            // on WINDOW EVENT [N] [KEY=VALUE...]: STEP
            size_t colon = 2;
            // Finds the word that closes the head, stopping early at a quoted word. In "on Shop
            // OnEvent 5 ID=7: native A.B" that is word 4; in "on Shop OnShow: native A.B" it is
            // word 2, the event itself.
            while (colon < words.size() && !words[colon].Quoted && (words[colon].Text.empty() || words[colon].Text.back() != ':'))
                ++colon;
            if (words.size() < 4 || words[1].Quoted || words[2].Quoted || colon + 1 >= words.size() ||
                words[colon].Quoted || words[colon].Text.size() < 2)
                return fail("expected: on WINDOW EVENT: STEP");
            // Must happen before the event is copied, because with no number or condition the
            // event word is the one that carries the colon. The size check above keeps a lone ":"
            // from becoming an empty word.
            words[colon].Text.pop_back();
            reaction.Window = words[1].Text;
            reaction.Event = words[2].Text;
            if (!IsWindowPath(reaction.Window) || !IsIdentifier(reaction.Event))
                return fail("expected: on WINDOW EVENT: STEP, with a window name and an event name");
            for (size_t i = 3; i <= colon; ++i) {
                const std::string& w = words[i].Text;
                const size_t eq = w.find('=');
                // A word without '=' can be the event number only directly after the event name;
                // further on it is an error. When the colon closes the event word, this loop does
                // not run at all.
                if (i == 3 && eq == std::string::npos) {
                    if (!ParseInt(w, -2147483648LL, 4294967295LL, reaction.Number))
                        return fail("the event number of a reaction is a 32-bit whole number, not \"" + w + "\"");
                    reaction.HasNumber = true;
                } else if (eq != std::string::npos && eq > 0 && IsIdentifier(w.substr(0, eq)) && eq + 1 < w.size()) {
                    // Splits at the first '=', so "A=B=C" means key A with the value "B=C". Key
                    // and value must both be non-empty.
                    reaction.Conditions.emplace_back(w.substr(0, eq), w.substr(eq + 1));
                } else {
                    return fail("a reaction's condition is written KEY=VALUE, not \"" + w + "\"");
                }
            }
            // Leaves the step's name as word 0, so FLineParser handles a reaction's step just like
            // a plain one.
            words.erase(words.begin(), words.begin() + colon + 1);
        }
        if (!FLineParser(words, step, what).Parse()) return false;
        if (isReaction) {
            // StepFor fills the values and an expect step's text. Admitting another kind here
            // means teaching StepFor about the fields which that kind uses.
            if (step.Kind != EScenarioStep::Native && step.Kind != EScenarioStep::Expect)
                return fail("a reaction runs a native or an expect step");
            reaction.Step = std::move(step);
            reactions.push_back(std::move(reaction));
        } else {
            steps.push_back(std::move(step));
        }
        return true;
    };
    if (!HostText::ReadEntries(text, source, entry, error)) return false;
    out.Steps = std::move(steps);
    out.Reactions = std::move(reactions);
    return true;
}

bool FScenario::LoadFile(const std::string& path, FScenario& out, std::string& error)
{
    // Parse clears the steps as well, but a failed read returns before getting there, and old
    // steps would survive in out.
    out.Steps.clear();
    std::string text;
    if (!HostText::ReadFile(path, MaxScenarioBytes, "scenario", text, error)) return false;
    return Parse(text, path, out, error);
}

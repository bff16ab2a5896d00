/*
 * Parses the messenger peer file into its account, groups, contacts, replies and program version.
 * LoadFile reads the text and Parse runs it through HostText::ReadEntries, building one
 * FEntryParser per line that checks the words and adds to a shared result. Entries refer to
 * earlier ones, so order matters: a contact needs its group above it and a reply its contact. The
 * caller receives the result only when every line passed and an account was given.
 */
#include "MessengerPeerFile.h"

#include "HostWords.h"

#include <algorithm>
#include <cctype>

namespace {

const size_t MaxPeerFileBytes = 1024 * 1024;
const size_t MaxGroups = 64, MaxContacts = 200, MaxReplies = 100;
const size_t MaxNameBytes = 128, MaxReplyBytes = 400;
// Compared exactly, in capitals. ContactEntry's error message repeats the list by hand, so a new
// status has to be added in both places.
const char* const Statuses[] = {"NLN", "BSY", "IDL", "BRB", "AWY", "PHN", "LUN", "FLN"};

std::string Lower(std::string s)
{
    // The cast matters: tolower is undefined for the negative values that bytes above 0x7F have
    // where char is signed.
    for (char& c : s) c = (char)std::tolower((unsigned char)c);
    return s;
}

bool IsAccount(const std::string& s)
{
    if (s.size() < 3 || s.size() > MaxNameBytes) return false;
    const size_t at = s.find('@');
    // The "@" must exist, must be neither first nor last and must not occur twice: "a@b" passes,
    // "@ab", "ab@" and "a@b@c" do not.
    if (at == std::string::npos || at == 0 || at + 1 == s.size() || s.find('@', at + 1) != std::string::npos) return false;
    return std::all_of(s.begin(), s.end(), [](char c) {
        return std::isalnum((unsigned char)c) || c == '@' || c == '.' || c == '_' || c == '-' || c == '+' || c == '%';
    });
}

// A text of 1 to max bytes without a control character (a line break or a tab would break the
// server's lines).
bool IsText(const std::string& s, size_t max)
{
    return !s.empty() && s.size() <= max &&
           std::none_of(s.begin(), s.end(), [](char c) { return (unsigned char)c < 0x20 || c == 0x7F; });
}

// Handles a single line. It holds references only, so the words, the file and the error must
// outlive it. An entry that fails may leave traces in the file, which FMessengerPeerFile::Parse
// then discards as a whole.
class FEntryParser {
public:
    FEntryParser(const std::vector<HostText::FWord>& words, FMessengerPeerFile& file, std::string& error)
        : m_words(words), m_file(file), m_error(error) {}

    bool Parse()
    {
        // The first word exists, because ReadEntries does not pass on blank lines.
        const std::string& verb = m_words[0].Text;
        if (m_words[0].Quoted) return Fail("an entry starts with its name, not a text");
        if (verb == "account") return AccountEntry();
        if (verb == "group") return GroupEntry();
        if (verb == "contact") return ContactEntry();
        if (verb == "reply") return ReplyEntry();
        if (verb == "program") return ProgramEntry();
        return Fail("unknown entry \"" + verb + "\" (account, group, contact, reply or program)");
    }

private:
    // Returning false lets the checks below be written as "condition || Fail(...)" and chained;
    // the first failure ends the chain, so its message is the one kept.
    bool Fail(const std::string& what)
    {
        m_error = what;
        return false;
    }
    // The flags describe the words after the entry's name: {false, true} asks for exactly three
    // words, the second bare and the third quoted. It has to run before any other check, since
    // those index m_words without testing its size.
    bool Shape(const char* usage, const std::vector<bool>& quoted)
    {
        bool ok = m_words.size() == quoted.size() + 1;
        for (size_t i = 0; ok && i < quoted.size(); ++i) ok = m_words[i + 1].Quoted == quoted[i];
        return ok || Fail(std::string("expected: ") + usage);
    }
    bool Account(size_t i)
    {
        return IsAccount(m_words[i].Text) ||
               Fail("\"" + m_words[i].Text + "\" is no account (3 to 128 letters, digits, \".\", \"_\", \"-\", \"+\" "
                                             "or \"%\" with one \"@\" inside)");
    }
    bool Text(size_t i, size_t max, const char* what)
    {
        return IsText(m_words[i].Text, max) ||
               Fail(std::string("the ") + what + " must be 1 to " + std::to_string(max) +
                    " bytes without a control character");
    }
    // Called before adding, with the present count: with 63 groups there is room for one more,
    // with 64 the next is refused.
    bool Room(size_t count, size_t max, const char* what)
    {
        return count < max || Fail("more than " + std::to_string(max) + " " + what);
    }

    bool AccountEntry()
    {
        if (!Shape("account ACCOUNT \"NICKNAME\"", {false, true}) || !Account(1) || !Text(2, MaxNameBytes, "nickname"))
            return false;
        // An accepted account is never empty, so a filled one shows that an account entry came
        // before.
        if (!m_file.Account.empty()) return Fail("the account is given twice");
        // The account may stand above or below the contacts. This catches a contact given earlier,
        // and ContactEntry catches one given later.
        if (m_file.FindContact(m_words[1].Text)) return Fail("the account " + m_words[1].Text + " is a contact too");
        m_file.Account = m_words[1].Text;
        m_file.Nickname = m_words[2].Text;
        return true;
    }
    bool GroupEntry()
    {
        long long id = 0;
        if (!Shape("group ID \"NAME\"", {false, true})) return false;
        if (!HostText::ParseInt(m_words[1].Text, 0, 999, id))
            return Fail("the group id must be a whole number from 0 to 999, not \"" + m_words[1].Text + "\"");
        if (!Text(2, MaxNameBytes, "group name") || !Room(m_file.Groups.size(), MaxGroups, "groups")) return false;
        // Ids are compared as numbers, so "1" and "01" are the same group.
        for (const auto& g : m_file.Groups)
            if (g.first == (int)id) return Fail("the group " + std::to_string(id) + " is given twice");
        m_file.Groups.emplace_back((int)id, m_words[2].Text);
        return true;
    }
    bool ContactEntry()
    {
        if (!Shape("contact ACCOUNT \"NICKNAME\" GROUP STATUS", {false, true, false, false}) || !Account(1) ||
            !Text(2, MaxNameBytes, "nickname") || !Room(m_file.Contacts.size(), MaxContacts, "contacts"))
            return false;
        long long group = -1;
        // A malformed number and an unknown group share one message. Only groups read so far are
        // searched, so the group's line must come first.
        if (!HostText::ParseInt(m_words[3].Text, 0, 999, group) ||
            std::none_of(m_file.Groups.begin(), m_file.Groups.end(), [&](const auto& g) { return g.first == (int)group; }))
            return Fail("the contact's group \"" + m_words[3].Text + "\" is no group given above it");
        const std::string& status = m_words[4].Text;
        if (std::find(std::begin(Statuses), std::end(Statuses), status) == std::end(Statuses))
            return Fail("the status \"" + status + "\" is none of NLN, BSY, IDL, BRB, AWY, PHN, LUN, FLN");
        if (m_file.FindContact(m_words[1].Text)) return Fail("the contact " + m_words[1].Text + " is given twice");
        // While no account has been read this compares with an empty text, which no valid contact
        // equals.
        if (Lower(m_words[1].Text) == Lower(m_file.Account)) return Fail("the contact " + m_words[1].Text + " is the account");
        m_file.Contacts.push_back({m_words[1].Text, m_words[2].Text, status, (int)group});
        return true;
    }
    bool ReplyEntry()
    {
        if (!Shape("reply ACCOUNT \"TEXT\"", {false, true}) || !Account(1) || !Text(2, MaxReplyBytes, "reply") ||
            !Room(m_file.Replies.size(), MaxReplies, "replies"))
            return false;
        const FMessengerPeerContact* contact = m_file.FindContact(m_words[1].Text);
        if (!contact) return Fail("the reply's account " + m_words[1].Text + " is no contact given above it");
        m_file.Replies.push_back({contact->Account, m_words[2].Text});
        return true;
    }

    bool ProgramEntry()
    {
        if (!Shape("program VERSION", {false})) return false;
        if (m_file.HasProgram) return Fail("the program is given twice");
        const std::string& text = m_words[1].Text;
        size_t start = 0;
        for (int i = 0; i < 4; ++i) {
            // The first three parts end at a dot, the fourth at the end of the text. "1.2.3" fails
            // for want of a third dot, and "1.2.3.4.5" because its last part, "4.5", holds one.
            const size_t dot = i < 3 ? text.find('.', start) : text.size();
            long long part = 0;
            // npos is tested first because the iterator arithmetic needs a real position. The
            // digit test keeps out signs and 0x, which ParseInt would accept; an empty part passes
            // it and is refused by ParseInt.
            if (dot == std::string::npos || !std::all_of(text.begin() + start, text.begin() + dot, ::isdigit) ||
                !HostText::ParseInt(text.substr(start, dot - start), 0, 65535, part))
                return Fail("the program version is four numbers from 0 to 65535 joined by \".\", not \"" + text + "\"");
            m_file.ProgramVersion[i] = (unsigned)part;
            start = dot + 1;
        }
        // Set only after all four parts were read, so a true value means a complete version.
        m_file.HasProgram = true;
        return true;
    }

    const std::vector<HostText::FWord>& m_words;
    FMessengerPeerFile& m_file;
    std::string& m_error;
};

} // namespace

// The pointer leads into Contacts and is invalid once that vector grows. Both sides are lowered
// for the comparison; the stored spelling stays as it is.
const FMessengerPeerContact* FMessengerPeerFile::FindContact(const std::string& account) const
{
    const std::string key = Lower(account);
    for (const FMessengerPeerContact& c : Contacts)
        if (Lower(c.Account) == key) return &c;
    return nullptr;
}

bool FMessengerPeerFile::Parse(const std::string& text, const std::string& source, FMessengerPeerFile& out, std::string& error)
{
    // Entries collect here and not in out, so a failure cannot leave a half-read file with the
    // caller; out is then reset to an empty one.
    FMessengerPeerFile file;
    file.Source = source;
    // The line blamed when no account is found: the last entry's line, or 1 when the file has no
    // entry.
    int lastEntry = 1;
    const auto entry = [&](int lineNo, const std::string&, std::vector<HostText::FWord>& words, std::string& what) {
        lastEntry = lineNo;
        return FEntryParser(words, file, what).Parse();
    };
    if (!HostText::ReadEntries(text, source, entry, error)) {
        out = FMessengerPeerFile();
        return false;
    }
    // Can be judged only after the last line, since the account may stand anywhere in the file.
    if (file.Account.empty()) {
        error = source + ":" + std::to_string(lastEntry) + ": the file gives no account (account ACCOUNT \"NICKNAME\")";
        out = FMessengerPeerFile();
        return false;
    }
    out = std::move(file);
    return true;
}

bool FMessengerPeerFile::LoadFile(const std::string& path, FMessengerPeerFile& out, std::string& error)
{
    std::string text;
    // A failed read leaves out unchanged, whereas a failed parse resets it.
    if (!HostText::ReadFile(path, MaxPeerFileBytes, "messenger peer", text, error)) return false;
    return Parse(text, path, out, error);
}

// A messenger peer file of a game folder: the account that signs in, the groups and contacts of
// its list with their statuses, and the lines the contacts answer in their conversations. The
// host's loopback messenger servers hand them out (FHostMessengerPeer).
//
// Text format (UTF-8, one entry per line; blank lines and lines starting with '#' are skipped;
// words and quoted texts as in a scenario):
//   account ACCOUNT "NICKNAME"        the account that signs in and the nickname the server
//                                     gives it; exactly once
//   group ID "NAME"                   a group of the list, ID from 0 to 999, each ID once
//   contact ACCOUNT "NICKNAME" GROUP STATUS
//                                     a contact in the group GROUP (a group of the file) with
//                                     the status NLN (online), BSY, IDL, BRB, AWY, PHN, LUN or
//                                     FLN (offline); each account once
//   reply ACCOUNT "TEXT"              in the conversation with the contact ACCOUNT, the
//                                     contact's answer to the player's next line (a contact's
//                                     replies in their order)
//   program VERSION                   the messenger program installed on the machine has the
//                                     version VERSION (four numbers from 0 to 65535 joined by
//                                     "."); at most once, none when not given
// An account is 3 to 128 letters, digits and ".", "_", "-", "+", "%" with one "@" inside; a
// nickname or group name 1 to 128 bytes, a reply 1 to 400 bytes, none with a control
// character. At most 64 groups, 200 contacts and 100 replies.
// An error names the source and the line: "<source>:<line>: <what is wrong>".
#pragma once

#include <string>
#include <vector>

struct FMessengerPeerContact {
    std::string Account, Nickname, Status;
    int Group = 0;
};

struct FMessengerPeerReply {
    std::string Account, Text;
};

class FMessengerPeerFile {
public:
    std::string Account, Nickname;
    std::vector<std::pair<int, std::string>> Groups;  // id, name, in file order
    std::vector<FMessengerPeerContact> Contacts;       // in file order
    std::vector<FMessengerPeerReply> Replies;          // in file order
    bool HasProgram = false;
    unsigned ProgramVersion[4] = {0, 0, 0, 0};
    std::string Source;

    // The contact of that account (compared without regard to case), or null.
    const FMessengerPeerContact* FindContact(const std::string& account) const;

    static bool Parse(const std::string& text, const std::string& source, FMessengerPeerFile& out, std::string& error);
    // Reads and parses a file (at most 1 MB); a file that cannot be read is an error naming it.
    static bool LoadFile(const std::string& path, FMessengerPeerFile& out, std::string& error);
};

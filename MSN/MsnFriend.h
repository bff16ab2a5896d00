// One contact of the messenger: account (the key of every list, letter case ignored), the
// nickname as the protocol carried it (percent-escaped), the status code and the group.
#pragma once

#include "FString.h"
#include "KWindowApi.h"

class KWINDOW_API MsnFriend {
public:
    MsnFriend() = default;
    explicit MsnFriend(const FString& account) : m_Status(u"FLN"), m_Account(account) {}
    MsnFriend(const FString& account, const FString& nickname)
        : m_Status(u"FLN"), m_Account(account), m_Nickname(nickname), m_SortKey(SortKeyOf(nickname)) {}

    // Decodes the nickname, keeps the result as the decoded nickname and answers it.
    FString GetDecodedNickname();
    const FString& GetCachedDecodedNickname() const { return m_DecodedNickname; }
    void SetNickname(const FString& nickname) {
        m_Nickname = nickname;
        m_SortKey = SortKeyOf(nickname);
    }
    // The nickname as the list order compares it (decoded, in lower case), kept with the
    // nickname so that an insertion decodes nothing.
    const FString& GetSortKey() const { return m_SortKey; }
    static FString SortKeyOf(const FString& nickname);
    // The current status becomes the previous one.
    void SetStatus(const FString& status);

    INT GetGroupId() const { return m_GroupId; }
    void SetGroupId(INT id) { m_GroupId = id; }
    const FString& GetPrevStatus() const { return m_PrevStatus; }
    const FString& GetStatus() const { return m_Status; }
    const FString& GetAccount() const { return m_Account; }
    const FString& GetNickname() const { return m_Nickname; }
    // Whether the status is anything but offline ("FLN", letter case ignored).
    bool IsOnline() const { return !(m_Status == u"FLN"); }

private:
    INT m_GroupId = 0;
    FString m_PrevStatus;
    FString m_Status;
    FString m_Account;
    FString m_Nickname;
    FString m_DecodedNickname;
    FString m_SortKey;
};

// The order of every contact list: online before offline, then by decoded nickname (Util::
// MsnStrcmp). Refreshes both decoded nicknames.
KWINDOW_API INT CompareFriend(MsnFriend& a, MsnFriend& b);
// The same order over the kept sort keys.
KWINDOW_API INT CompareFriendKeys(const MsnFriend& a, const MsnFriend& b);

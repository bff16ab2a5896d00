#include "MsnFriend.h"

#include "MsnUtil.h"

FString MsnFriend::GetDecodedNickname()
{
    m_DecodedNickname = Util::DecodeUrl(m_Nickname);
    return m_DecodedNickname;
}

FString MsnFriend::SortKeyOf(const FString& nickname)
{
    return Util::DecodeUrl(nickname).Locs();
}

void MsnFriend::SetStatus(const FString& status)
{
    m_PrevStatus = m_Status;
    m_Status = status;
}

INT CompareFriend(MsnFriend& a, MsnFriend& b)
{
    const INT onlineA = a.IsOnline() ? 1 : 0;
    const INT onlineB = b.IsOnline() ? 1 : 0;
    return Util::MsnCompareFriend(a.GetDecodedNickname(), onlineA, b.GetDecodedNickname(), onlineB);
}

INT CompareFriendKeys(const MsnFriend& a, const MsnFriend& b)
{
    const INT onlineA = a.IsOnline() ? 1 : 0;
    const INT onlineB = b.IsOnline() ? 1 : 0;
    if (onlineA != onlineB) return onlineA ? -1 : 1;
    return Util::MsnCompareLowered(a.GetSortKey(), b.GetSortKey());
}

// The contact model: records, list order, look-ups without regard to letter case, groups and
// the four named lists.
#include "FriendLists.h"
#include "KWindowTestEnv.h"

#include <string>

namespace {

MsnFriend Contact(const TCHAR* account, const TCHAR* nickname, const TCHAR* status)
{
    MsnFriend f(account, nickname);
    f.SetStatus(status);
    return f;
}

std::string Order(const FriendList& list)
{
    std::string out;
    for (INT i = 0; i < list.Num(); ++i) out += (out.empty() ? "" : ",") + list.GetFriend(i)->GetAccount().ToUtf8();
    return out;
}

TEST(MsnContactModelTest, RecordsStartOfflineAndKeepThePreviousStatus) {
    MsnFriend f(u"kim@mail.example", u"Kim%20S");
    EXPECT_TRUE(f.GetStatus().Equals(u"FLN"));
    EXPECT_EQ(f.GetGroupId(), 0);
    f.SetStatus(u"NLN");
    f.SetStatus(u"AWY");
    EXPECT_TRUE(f.GetPrevStatus().Equals(u"NLN"));
    EXPECT_TRUE(f.GetStatus().Equals(u"AWY"));
    f.SetNickname(u"%ED%99%8D");
    EXPECT_TRUE(f.GetCachedDecodedNickname().Equals(u""));
    EXPECT_TRUE(f.GetDecodedNickname().Equals(u"홍"));
    EXPECT_TRUE(f.GetCachedDecodedNickname().Equals(u"홍"));
    // The offline code in lower case is offline.
    EXPECT_FALSE(Contact(u"a", u"a", u"fln").IsOnline());
    EXPECT_TRUE(Contact(u"a", u"a", u"HDN").IsOnline());
}

TEST(MsnContactModelTest, ListOrderOnlineFirstThenNamesNewcomersBeforeEquals) {
    FriendList fl(FriendList::BIT_FL);
    EXPECT_EQ(fl.AddFriend(Contact(u"zed@x", u"Zed", u"FLN")), 0);
    EXPECT_EQ(fl.AddFriend(Contact(u"amy@x", u"Amy", u"FLN")), 0);
    // Online with the name that sorts last still comes first.
    EXPECT_EQ(fl.AddFriend(Contact(u"zz@x", u"zzz", u"NLN")), 0);
    EXPECT_EQ(fl.AddFriend(Contact(u"num@x", u"1st", u"fln")), 1);
    // Equal decoded nickname and state: the newcomer goes first.
    EXPECT_EQ(fl.AddFriend(Contact(u"amy2@x", u"AMY", u"FLN")), 2);
    EXPECT_EQ(Order(fl), "zz@x,num@x,amy2@x,amy@x,zed@x");
}

// Thousands of contacts with escaped nicknames land in list order (online first, then by the
// decoded nickname, a newcomer before its equals), exactly as sorting the list afterwards
// gives; the key kept for the order follows a new nickname.
TEST(MsnContactModelTest, ManyContactsLandInOrderByTheirKeptSortKeys) {
    FriendList fl(FriendList::BIT_FL);
    std::vector<std::string> accounts;
    for (INT i = 0; i < 20000; ++i) {
        const INT n = (i * 7919) % 20000;
        const FString account = FString::Printf(u"c%d@x", i);
        // Percent escapes, letters of both cases, digits, and many equal nicknames.
        const FString nickname = FString::Printf(u"%%41%s%%20n%d", (n % 3) ? u"b" : u"B", n % 500);
        fl.AddFriend(Contact(*account, *nickname, (n % 4) ? u"FLN" : u"NLN"));
    }
    ASSERT_EQ(fl.Num(), 20000);
    for (INT i = 1; i < fl.Num(); ++i) ASSERT_LE(CompareFriend(*fl.GetFriend(i - 1), *fl.GetFriend(i)), 0) << i;
    const std::string order = Order(fl);
    fl.Sort();
    EXPECT_EQ(Order(fl), order);

    MsnFriend renamed(u"r@x", u"%7Azz");
    EXPECT_TRUE(renamed.GetSortKey().Equals(u"zzz"));
    renamed.SetNickname(u"%41");
    EXPECT_TRUE(renamed.GetSortKey().Equals(u"a"));
    // After the 5000 online contacts; "a" is a prefix of every offline nickname, so first of them.
    EXPECT_EQ(fl.AddFriend(renamed), 5000);
}

TEST(MsnContactModelTest, AKnownAccountInAnyLetterCaseIsUpdatedInPlace) {
    FriendList fl(FriendList::BIT_FL);
    MsnFriend grouped = Contact(u"Kim@Mail.example", u"Kim", u"FLN");
    grouped.SetGroupId(3);
    fl.AddFriend(grouped);
    fl.AddFriend(Contact(u"lee@mail.example", u"Lee", u"FLN"));
    // Now online and renamed: it keeps its place and group until the list is sorted.
    EXPECT_EQ(fl.AddFriend(Contact(u"kim@MAIL.example", u"Zorro", u"NLN")), 0);
    ASSERT_EQ(fl.Num(), 2);
    MsnFriend* kim = fl.FindFriend(u"KIM@mail.EXAMPLE");
    ASSERT_NE(kim, nullptr);
    EXPECT_TRUE(kim->GetNickname().Equals(u"Zorro"));
    EXPECT_TRUE(kim->GetStatus().Equals(u"NLN"));
    EXPECT_TRUE(kim->GetPrevStatus().Equals(u"FLN"));
    EXPECT_EQ(kim->GetGroupId(), 3);
    EXPECT_TRUE(kim->GetAccount().Equals(u"Kim@Mail.example"));

    fl.AddFriend(Contact(u"lee@mail.example", u"Lee", u"NLN"));
    fl.GetFriend(0)->SetStatus(u"FLN");
    fl.Sort();
    EXPECT_EQ(Order(fl), "lee@mail.example,Kim@Mail.example");

    fl.RemoveFriend(u"LEE@mail.example");
    fl.RemoveFriend(u"nobody@mail.example");
    EXPECT_EQ(Order(fl), "Kim@Mail.example");
    EXPECT_EQ(fl.FindFriend(u"lee@mail.example"), nullptr);
    EXPECT_EQ(fl.GetFriend(1), nullptr);
    fl.Clear();
    EXPECT_EQ(fl.Num(), 0);
    EXPECT_EQ(fl.FindFriend(u"kim@mail.example"), nullptr);
}

TEST(MsnContactModelTest, ListBits) {
    struct Case {
        INT Bits;
        bool FL, AL, BL, RL;
    };
    const Case cases[] = {{8, false, false, false, true}, {9, true, false, false, true},
                          {3, true, true, false, false}, {14, false, true, true, true}, {0, false, false, false, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(FriendList::IsFL(c.Bits), c.FL) << c.Bits;
        EXPECT_EQ(FriendList::IsAL(c.Bits), c.AL) << c.Bits;
        EXPECT_EQ(FriendList::IsBL(c.Bits), c.BL) << c.Bits;
        EXPECT_EQ(FriendList::IsRL(c.Bits), c.RL) << c.Bits;
    }
}

TEST(MsnContactModelTest, GroupsKeepTheirPlaceWhenRenamed) {
    GroupList groups;
    groups.AddGroup(MsnGroup(u"Work", 0));
    groups.AddGroup(MsnGroup(u"Family", 1));
    groups.AddGroup(MsnGroup(u"Old%20Friends", 0));
    ASSERT_EQ(groups.Num(), 2);
    EXPECT_EQ(groups.GetGroup(0)->GetId(), 0);
    EXPECT_TRUE(groups.GetGroup(0)->GetName().Equals(u"Old%20Friends"));
    EXPECT_TRUE(groups.GetGroup(0)->GetDecodedName().Equals(u"Old Friends"));
    groups.RemoveGroup(0);
    groups.RemoveGroup(42);
    ASSERT_EQ(groups.Num(), 1);
    EXPECT_EQ(groups.FindGroup(0), nullptr);
    EXPECT_EQ(groups.FindGroup(1), groups.GetGroup(0));

    MsnGroup g(u"x", 5);
    g.SetName(u"a%20b%20");
    EXPECT_TRUE(g.GetName().Equals(u"a%20b%20"));
}

TEST(MsnContactModelTest, NamedListsAndClearing) {
    FriendLists lists;
    const std::pair<const TCHAR*, INT> names[] = {{u"FL", 1}, {u"al", 2}, {u"Bl", 4}, {u"RL", 8}};
    for (const auto& [name, bit] : names) {
        ASSERT_NE(lists.GetList(name), nullptr) << FString(name).ToUtf8();
        EXPECT_EQ(lists.GetList(name)->GetListBit(), bit);
    }
    for (const TCHAR* other : {u"XL", u"", u"FLX", u"F"}) EXPECT_EQ(lists.GetList(other), nullptr);

    lists.GetBL()->AddFriend(MsnFriend(u"spam@x"));
    lists.GetGroups()->AddGroup(MsnGroup(u"G", 0));
    EXPECT_TRUE(lists.IsInAnyList(u"SPAM@x"));
    lists.ClearLists();
    EXPECT_FALSE(lists.IsInAnyList(u"spam@x"));
    EXPECT_EQ(lists.GetGroups()->Num(), 1);
    lists.Clear();
    EXPECT_EQ(lists.GetGroups()->Num(), 0);
}

} // namespace

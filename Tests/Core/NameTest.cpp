/*
 * Checks that names are interned without regard to letter case: spellings that differ only in case
 * share one index, and equality and map lookup follow from that. The tests also pin down which
 * texts mean no name, and that a pure lookup leaves the table as it was.
 */
#include "KWindowTestEnv.h"

namespace {

class Name : public KWindowTest {};

TEST_F(Name, EventNamesNoneAndCaseInsensitiveInterning) {
    EXPECT_EQ(FName().GetIndex(), 0);
    EXPECT_EQ(FName(NAME_None).GetIndex(), 0);
    EXPECT_TRUE(FName().ToString().Equals(u"None"));
    // An event's enum value is also its table index, so index, text and enum must agree in both
    // directions.
    for (INT e = 0; e < NAME_MaxEvent; ++e) {
        FName n((EName)e);
        EXPECT_EQ(n.GetIndex(), e);
        EXPECT_TRUE(n.ToString().Equals(appEventName((EName)e)));
        EXPECT_EQ(FName(appEventName((EName)e)), n);  // the text finds the event's name
    }
    EXPECT_EQ(FName(u"scriptwarning"), NAME_ScriptWarning);
    for (const TCHAR* none : {u"", u"None", u"NONE", u"none"}) EXPECT_TRUE(FName(none).IsNone());
    EXPECT_TRUE(FName((const TCHAR*)nullptr).IsNone());

    FName first(u"NameTestSpelling");
    EXPECT_FALSE(first.IsNone());
    FName again(u"NAMETESTSPELLING");
    EXPECT_EQ(first, again);
    EXPECT_TRUE(again.ToString().Equals(u"NameTestSpelling"));  // the first spelling is kept
    EXPECT_NE(first, FName(u"NameTestSpelling2"));
    EXPECT_TRUE(FString(FName::GetEntry(first.GetIndex())).Equals(u"NameTestSpelling"));
    EXPECT_EQ(FName::GetEntry(-1), nullptr);
    // The count itself is the first index past the table's end, so it has no entry.
    EXPECT_EQ(FName::GetEntry(FName::GetMaxNames()), nullptr);
}

TEST_F(Name, FindDoesNotGrowTheTable) {
    INT before = FName::GetMaxNames();
    EXPECT_TRUE(FName(u"NameTestNeverAdded", FNAME_Find).IsNone());
    EXPECT_EQ(FName::GetMaxNames(), before);
    // The count rises by one only if this spelling, in any letter case, was not interned earlier
    // in the process.
    FName added(u"NameTestAdded");
    EXPECT_EQ(FName::GetMaxNames(), before + 1);
    EXPECT_EQ(FName(u"nametestadded", FNAME_Find), added);
}

TEST_F(Name, NamesAreMapKeys) {
    TMap<FName, INT> map;
    map.Set(FName(u"NameKeyA"), 1);
    map.Set(FName(u"NameKeyB"), 2);
    // Differs from the first key only in case, so it replaces 1 with 3 and the map keeps two
    // entries.
    map.Set(FName(u"namekeya"), 3);
    EXPECT_EQ(map.Num(), 2);
    EXPECT_EQ(map.FindRef(FName(u"NAMEKEYA")), 3);
    EXPECT_EQ(map.FindRef(FName(u"NameKeyB")), 2);
}

}  // namespace

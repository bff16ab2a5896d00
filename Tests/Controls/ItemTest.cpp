// Items and their records: the server record with the static item table, the scripts' text of an
// item (keys, order, the values that came from outside), the display name, the icon choice, the
// cool-time icons and their reuse groups, and the drag and drop events of windows.
#include "ControlsWorld.h"

#include "AppTime.h"
#include "FQxGameData.h"
#include "GameDataBuilder.h"
#include "ItemPacketData.h"
#include "KWndUtil.h"
#include "KtCooltimeManager.h"
#include "KtItem.h"
#include "KtParam.h"
#include "ScriptStructs.h"
#include "UMaterial.h"

#include <vector>

namespace {

// "|" stands for the wrap character 0x7F.
FString Wrapped(const char* text) {
    FString s = FString::FromUtf8(text);
    FString out;
    // One character in gives one character out, so lengths and positions are unchanged. A real "|"
    // can't be written in an expected text, since it would turn into the wrap character too.
    for (INT i = 0; i < s.Len(); ++i) out += s[i] == '|' ? (TCHAR)0x7F : s[i];
    return out;
}

// The 60 little-endian bytes of a server item record.
struct FPacketBytes {
    // Zeroed, so the bytes Packet never writes (2 and 3, 20 to 23) hold the same value on every
    // run.
    BYTE Bytes[ItemPacketData::WireSize] = {};
    // The value goes through DWORD before the shift, so a negative number is split by its bit
    // pattern: -1 gives four 0xFF bytes, and 5001 (0x1389) gives 89 13 00 00. Nothing checks the
    // offset; offset + 3 must stay below 60. Returning the object lets Packet chain the calls.
    FPacketBytes& Int(INT offset, INT value) {
        for (INT i = 0; i < 4; ++i) Bytes[offset + i] = (BYTE)((DWORD)value >> (8 * i));
        return *this;
    }
    // Keeps only the low 16 bits of the value; the two bytes after them are left as they were.
    FPacketBytes& Short(INT offset, INT value) {
        Bytes[offset] = (BYTE)value;
        Bytes[offset + 1] = (BYTE)((DWORD)value >> 8);
        return *this;
    }
    // The check is an EXPECT because the ASSERT macros return without a value and so can't be used
    // in a function that returns one. After a failed parse the test goes on with whatever the
    // packet holds.
    ItemPacketData Parse() const {
        ItemPacketData packet;
        EXPECT_TRUE(packet.FromBytes(Bytes, ItemPacketData::WireSize));
        return packet;
    }
};

// item type, -, server id, class id, count, price, -, slot bits, blessed, equipped, enchanted,
// damaged, default price, reserved, refinery 1 and 2, current durability.
FPacketBytes Packet(INT classID, INT itemType, INT serverID, INT count, INT enchanted, INT equipped) {
    FPacketBytes b;
    // The numbers fixed here and on the next line (slot bits 128, default price 200, reserved -1,
    // durability -1) appear again in kServerFields. Change both together, or the expected item
    // texts no longer match. The wire has equipped at 30 before enchanted at 32, the reverse of
    // the parameter order.
    b.Short(0, itemType).Int(4, serverID).Int(8, classID).Int(12, count).Int(16, 0).Int(24, 128).Short(28, 0);
    b.Short(30, equipped).Int(32, enchanted).Int(36, 0).Int(40, 200).Int(44, -1).Int(48, 0).Int(52, 0).Int(56, -1);
    return b;
}

// Gives the tests one static item of each kind: weapon 101, armour 202 and other 303. The
// cool-time and drag fixtures below build on it, so a changed value here can reach their tests as
// well.
class ItemTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        FGameDataBuilder(*GQxGameData)
            .Item(101, u"Ashwood Blade", u"Icons.Blade", u"", u"A light blade.")
            .Item(202, u"Fernweave Vest", u"Icons.Vest", u"Sturdy", u"Woven fern.")
            .Item(303, u"Reed Arrow", u"Icons.Arrow", u"", u"");
        // Each item lives in two tables: Items with its texts, and ItemRecords with its numbers
        // and a name of its own. All three items are added before the first reference is taken, so
        // no reference is held across an insertion.
        GameDataItemRecord& blade = *GQxGameData->ItemRecords.Find(101);
        // The kind decides which stat keys the item text carries and which field feeds a shared
        // key: crystalType comes from WeaponCrystalType for the blade and from ArmorCrystalType
        // for the vest.
        blade.Kind = GameDataItemRecord::KIND_Weapon;
        blade.Weight = 1500, blade.MaterialType = 3, blade.WeaponType = 1, blade.PhysicalDamage = 24;
        blade.MagicalDamage = 17, blade.Durability = 90, blade.WeaponCrystalType = 2, blade.RandomDamage = 10;
        blade.Critical = 8, blade.HitModify = 1, blade.AttackSpeed = 379, blade.SoulshotCount = 1;
        blade.SpiritshotCount = 1, blade.PopMsgNum = 44;
        // Five names, for the indices 0 to 4. The icon test relies on index 5 having none.
        for (INT i = 0; i < 5; ++i) blade.RefinedIconName[i] = FString::Printf(u"Icons.BladeRefined%d", i);
        GameDataItemRecord& vest = *GQxGameData->ItemRecords.Find(202);
        vest.Kind = GameDataItemRecord::KIND_Armor;
        vest.Weight = 800, vest.MaterialType = 5, vest.Durability = 60, vest.ArmorCrystalType = 1;
        vest.ArmorType = 2, vest.ArmorAvoidModify = -1, vest.PhysicalDefense = 43, vest.MpBonus = 12;
        GameDataItemRecord& arrow = *GQxGameData->ItemRecords.Find(303);
        arrow.Kind = GameDataItemRecord::KIND_Other;
        // Sub type 16 is what makes the item an arrow: the text then ends in arrow=|1|, and a
        // KtItem gets Arrow 1.
        arrow.Weight = 6, arrow.MaterialType = 7, arrow.ConsumeType = 2, arrow.SubType = 16;
    }
};

// The three placeholders are count, enchanted and equipped, in that order. Item type 0 and server
// id 5001 are fixed, so a packet compared with this text must be built with those two values.
const char* const kServerFields =
    "itemType=0 serverID=5001 itemNum=%d slotBitType=128 enchanted=%d blessed=0 damaged=0 equipped=%d price=0 "
    "reserved=-1 defaultPrice=200 refineryOp1=0 refineryOp2=0 currentDurability=-1";

std::string ServerFields(INT count, INT enchanted, INT equipped) {
    // Even with three numbers of eleven characters the text has 209 characters, so 256 is enough.
    // snprintf would cut a longer one without a word, and the comparison would then fail on a
    // shortened expectation.
    char buffer[256];
    snprintf(buffer, sizeof(buffer), kServerFields, count, enchanted, equipped);
    return buffer;
}

TEST_F(ItemTest, ServerRecordsBecomeTheScriptsItemText) {
    // An empty text leaves its key out, while a number is written even when it is 0. So only the
    // vest has additionalName and the arrow has no description, but the blade still shows
    // shieldDefense=0.
    struct Case {
        INT ClassID, Count, Enchanted, Equipped;
        std::string Expected;
    } cases[] = {
        {101, 1, 3, 1,
         "classID=101 name=|Ashwood Blade| iconName=|Icons.Blade| description=|A light blade.| " + ServerFields(1, 3, 1) +
             " weight=1500 materialType=3 weaponType=1 physicalDamage=24 magicalDamage=17 shieldDefense=0 "
             "shieldDefenseRate=0 durability=90 crystalType=2 randomDamage=10 critical=8 hitModify=1 attackSpeed=379 "
             "mpConsume=0 avoidModify=0 soulshotCount=1 spiritshotCount=1 ItemSubType=1"},
        {202, 1, 0, 0,
         "classID=202 name=|Fernweave Vest| additionalName=|Sturdy| iconName=|Icons.Vest| description=|Woven fern.| " +
             ServerFields(1, 0, 0) +
             " weight=800 materialType=5 durability=60 crystalType=1 armorType=2 avoidModify=-1 physicalDefense=43 "
             "magicalDefense=0 mpBonus=12 ItemSubType=1"},
        {303, 250, 0, 0,
         "classID=303 name=|Reed Arrow| iconName=|Icons.Arrow| " + ServerFields(250, 0, 0) +
             " weight=6 materialType=7 durability=0 crystalType=0 consumeType=2 ItemSubType=16 arrow=|1|"},
    };
    for (const Case& c : cases) {
        KtParam param;
        EXPECT_EQ(KWndUtil::ItemInfoToKtParam(Packet(c.ClassID, 0, 5001, c.Count, c.Enchanted, c.Equipped).Parse(), param),
                  1);
        // The whole string is compared, so a key that moves, a doubled space or a missing wrap
        // character fails just as a wrong value does.
        EXPECT_EQ(param.GetString(), Wrapped(c.Expected.c_str())) << c.ClassID;
    }
    // No static record, or a negative class id: nothing written, answer 0.
    for (INT classID : {-1, 999}) {
        KtParam param;
        EXPECT_EQ(KWndUtil::ItemInfoToKtParam(Packet(classID, 0, 1, 1, 0, 0).Parse(), param), 0);
        EXPECT_TRUE(param.GetString().IsEmpty());
    }
}

TEST_F(ItemTest, OutsideTextsCannotForgeKeysOfTheItemText) {
    // The name holds the wrap character and "=", the two characters that give the item text its
    // structure. It is set in Items, as that table supplies the names of this text.
    GQxGameData->Items.Find(101)->Name = Wrapped("Blade| itemNum=99 serverID=7");
    GQxGameData->Items.Find(101)->Description = u"classID=5 equipped=9";
    KtParam param;
    ASSERT_EQ(KWndUtil::ItemInfoToKtParam(Packet(101, 0, 5001, 1, 0, 1).Parse(), param), 1);
    struct Case {
        const TCHAR* Key;
        INT Value;
    } cases[] = {{u"classID", 101}, {u"itemNum", 1}, {u"serverID", 5001}, {u"equipped", 1}};
    for (const Case& c : cases) {
        // An odd start value, so a GetValue that answers TRUE without writing its result is
        // noticed.
        INT value = -12345;
        EXPECT_TRUE(param.GetValue(c.Key, value));
        EXPECT_EQ(value, c.Value) << FString(c.Key).ToUtf8();
    }
    FString name;
    EXPECT_TRUE(param.GetValue(u"name", name));
    // The writer drops the wrap character and turns "=" into the full-width sign U+FF1D, so the
    // words stay readable but no longer form a key. The literal is split after each escape because
    // a hex escape takes in every hex digit that follows: "\xFF1D99" would be read as one escape.
    EXPECT_EQ(name, FString(u"Blade itemNum\xFF1D" u"99 serverID\xFF1D" u"7"));
}

TEST_F(ItemTest, AnItemFromTheServerRecordTakesTheStaticRecordsValues) {
    KtItem* blade = ConstructObjectWith<KtItem>(Packet(101, 0, 5001, 1, 3, 1).Parse());
    EXPECT_EQ(FString(blade->Name), FString(u"Ashwood Blade"));
    EXPECT_EQ(FString(blade->IconName), FString(u"Icons.Blade"));
    EXPECT_EQ(blade->ServerID, 5001);
    EXPECT_EQ(blade->PhysicalDamage, 24);
    // From WeaponCrystalType, because the record's kind is weapon.
    EXPECT_EQ(blade->CrystalType, 2);
    EXPECT_EQ(blade->PopMsgNum, 44);
    EXPECT_EQ(blade->Price, 0);  // not taken from the server record
    EXPECT_EQ(blade->Level, -1);
    // The two conversions differ here: the item text writes ItemSubType=1 for this same blade,
    // while the object holds -1. The enchant prefix below appears with -1 as well.
    EXPECT_EQ(blade->ItemSubType, -1);
    EXPECT_EQ(FString(blade->GetEnchantedName()), FString(u"+3Ashwood Blade"));
    KtItem* arrow = ConstructObjectWith<KtItem>(Packet(303, 0, 9, 250, 0, 0).Parse());
    EXPECT_EQ(arrow->ItemSubType, 16);
    EXPECT_EQ(arrow->Arrow, 1);
    EXPECT_EQ(arrow->Recipe, 0);
    // Without a static record for class 999 nothing of the packet is taken over, not even the
    // server id 9.
    KtItem* unknown = ConstructObjectWith<KtItem>(Packet(999, 0, 9, 1, 0, 0).Parse());
    EXPECT_EQ(unknown->ServerID, 0);
    delete blade;
    delete arrow;
    delete unknown;
}

TEST_F(ItemTest, LongGameDataTextsAreCutAtTheirFields) {
    // The object takes its name from ItemRecords but its description from Items, so each long text
    // has to be put into the table that is read for it.
    GQxGameData->ItemRecords.Find(101)->Name = FString::Printf(u"%s", *FString(std::u16string(300, u'n').c_str()));
    GQxGameData->Items.Find(101)->Description = FString(std::u16string(3000, u'd').c_str());
    KtItem* item = ConstructObjectWith<KtItem>(Packet(101, 0, 1, 1, 0, 0).Parse());
    // The text fields are fixed arrays. The last place is kept for the terminating zero, so a
    // longer text ends one character short of the array's size.
    EXPECT_EQ(appStrlen(item->Name), KtItem::NameSize - 1);
    EXPECT_EQ(appStrlen(item->Description), KtItem::DescriptionSize - 1);
    EXPECT_EQ(item->ClassID, 101);  // the fields after the texts are intact
    delete item;
}

TEST_F(ItemTest, TheDisplayNameJoinsEnchantNameAndAdditionalName) {
    // Enchanted 3 with an additional name gives "+3" + "Sword" + "-Focus". Enchanted 0 gives no
    // prefix, and the sub types 7, 13 and 14 leave out the "+5" they would otherwise get. The
    // hyphen depends on the additional name alone, so an empty name still yields "-X".
    struct Case {
        INT Enchanted, SubType;
        const TCHAR *Name, *Additional, *Expected;
    } cases[] = {{3, 1, u"Sword", u"Focus", u"+3Sword-Focus"}, {0, 1, u"Sword", u"", u"Sword"},
                 {5, 7, u"Sword", u"", u"Sword"},           {5, 13, u"Sword", u"", u"Sword"},
                 {5, 14, u"Sword", u"", u"Sword"},          {0, 1, u"", u"X", u"-X"}};
    for (const Case& c : cases) {
        KtItemInfo info;
        info.Enchanted = c.Enchanted;
        info.ItemSubType = c.SubType;
        KtCopyItemText(info.Name, c.Name);
        KtCopyItemText(info.AdditionalName, c.Additional);
        KtItem* item = ConstructObjectWith<KtItem>(info);
        EXPECT_EQ(FString(item->GetEnchantedName()), FString(c.Expected));
        delete item;
    }
}

TEST_F(ItemTest, TheIconComesFromTheRefinedWordsOrTheChosenIconName) {
    // Of the five refined names only number 2 is declared as a texture, which is enough for the
    // one case that reaches it.
    for (const TCHAR* name : {u"Icons.Blade", u"Icons.BladeEx2", u"Icons.BladeRefined2", u"Icons.Fore"})
        UTexture::Declare(name, 32, 32);
    // With a refinery word set, IconIndex picks from the static record's five refined names: 2
    // gives BladeRefined2, while 5 and 200 lie beyond the array and fall back to the plain icon.
    // Without one, 2 picks the item's own IconNameEx2, and 5 or -1 gives the plain icon.
    struct Case {
        INT Refinery1, IconIndex;
        const char* Expected;
    } cases[] = {{1, 2, "Icons.BladeRefined2"}, {0, 2, "Icons.BladeEx2"}, {0, 5, "Icons.Blade"},
                 {0, -1, "Icons.Blade"},        {1, 5, "Icons.Blade"},    {1, 200, "Icons.Blade"}};
    for (const Case& c : cases) {
        KtItemInfo info;
        // The refined names belong to the static record, not to the info, so the class id is
        // needed to find them.
        info.ClassID = 101;
        info.RefineryOp1 = c.Refinery1;
        info.IconIndex = c.IconIndex;
        KtCopyItemText(info.IconName, u"Icons.Blade");
        KtCopyItemText(info.IconNameEx2, u"Icons.BladeEx2");
        KtCopyItemText(info.ForeTexture, u"Icons.Fore");
        info.LoadIconTex(1);
        ASSERT_NE(info.Textures[0], nullptr);
        EXPECT_EQ(info.Textures[0]->GetPathName().ToUtf8(), c.Expected) << c.Refinery1 << " " << c.IconIndex;
        ASSERT_NE(info.Textures[5], nullptr);
    }
    KtItemInfo none;
    // The argument says what an item without an icon name gets: 1 puts the black default texture
    // into slot 0, and 0 leaves the slot null, so a caller passing 0 has to expect null.
    none.LoadIconTex(1);
    ASSERT_NE(none.Textures[0], nullptr);
    EXPECT_EQ(none.Textures[0]->GetPathName().ToUtf8(), "Default.BlackTexture");
    KtItemInfo noDefault;
    noDefault.LoadIconTex(0);
    EXPECT_EQ(noDefault.Textures[0], nullptr);
}

TEST_F(ItemTest, ScriptStructureRoundTripsLoseOnlyWhatTheyShould) {
    FItemInfo script;
    script.Name = u"Moss Tonic";
    script.ClassID = 77;
    script.ItemNum = 4;
    script.Lock = 1;
    script.ShowCount = 1;
    script.IconIndex = 3;
    script.Description = FString(std::u16string(3000, u'x').c_str());
    KtItem* direct = ConstructObjectWith<KtItem>(script);
    FItemInfo back;
    // The answer is 0 although the structure is filled, as the next checks show; it must not be
    // read as a sign of failure.
    EXPECT_EQ(direct->ToFItemInfo(back), 0);
    EXPECT_EQ(back.Name, script.Name);
    EXPECT_EQ(back.ItemNum, 4);
    EXPECT_EQ(back.ShowCount, 1u);
    EXPECT_EQ(back.Lock, 0u);  // lost on the direct way
    // The icon index 3 is lost on the direct way too, but is kept by KtItemInfo::Set below.
    EXPECT_EQ(back.IconIndex, 0);
    EXPECT_EQ(back.Description.Len(), KtItem::DescriptionSize - 1);
    KtItemInfo info;
    info.Set(script);
    EXPECT_EQ(info.IconIndex, 3);
    EXPECT_EQ(info.ReuseDelayShareGroupID, -1);
    KtItem* viaRecord = ConstructObjectWith<KtItem>(info);
    EXPECT_EQ(viaRecord->Lock, 1);  // kept through the record

    // Both values change after construction, so the "+2" in the copy's FullName shows that
    // CopyItem works from the current values. ItemNum is carried over; Count is not and stays 0.
    viaRecord->Count = 9;
    viaRecord->Enchanted = 2;
    KtItem* copy = ConstructObjectWith<KtItem>();
    copy->CopyItem(*viaRecord);
    EXPECT_EQ(copy->Count, 0);
    EXPECT_EQ(copy->ItemNum, 4);
    EXPECT_EQ(FString(copy->FullName), FString(u"+2Moss Tonic"));
    delete direct;
    delete viaRecord;
    delete copy;
}

TEST_F(ItemTest, TheClientItemsTextStartsWithItsNamesAndKeepsTheKeyOrder) {
    KtItemInfo info;
    KtCopyItemText(info.Name, u"Ashwood Blade");
    info.ClassID = 101;
    info.ItemNum = 2;
    KtItem* item = ConstructObjectWith<KtItem>(info);
    // Count has 64 bits and is written as high half, slash, low half: 2^32 + 5 becomes 1/5. The 1
    // must be widened before the shift, as shifting a 32-bit 1 by 32 places is undefined.
    item->Count = ((SQWORD)1 << 32) + 5;
    KtParam param;
    KWndUtil::KtItemOnlyToKtParam(item, param);
    const FString text = param.GetString();
    EXPECT_TRUE(text.StartsWith(Wrapped("Name=|Ashwood Blade| DragSrcReserved=0 ItemType=-1 ItemSubType=-1 ServerID=0 "
                                        "ClassID=101 Level=-1 ItemNum=2")))
        << text.ToUtf8();
    EXPECT_NE(text.InStr(Wrapped("Equipped=0 Count=|1/5| Selected=0")), INDEX_NONE) << text.ToUtf8();
    EXPECT_TRUE(text.EndsWith(u"ReuseDelayShareGroupID=-1 ShowCount=0 Disabled=0")) << text.ToUtf8();

    KtParam pet;
    KWndUtil::KtItemToKtParam(item, pet);
    // This text uses other key names and another order than the one above ("name" instead of
    // "Name", classID first). The info had no icon and no description, so both come from the
    // static record of class 101.
    EXPECT_TRUE(pet.GetString().StartsWith(Wrapped("classID=101 name=|Ashwood Blade| iconName=|Icons.Blade| "
                                                   "description=|A light blade.| itemType=-1")))
        << pet.GetString().ToUtf8();
    EXPECT_TRUE(pet.GetString().EndsWith(u"attackSpeed=379 mpConsume=0 avoidModify=0 soulshotCount=1 spiritshotCount=1")) << pet.GetString().ToUtf8();
    delete item;
}

TEST_F(ItemTest, HennaRecordsReplaceWhatTheTextHeld) {
    // Seventeen numbers, written in array order: index 0 is HennaID, 15 is WITnow and 16 is
    // WITchange. The second array starts at 100, so what is left of the first call can be told
    // apart.
    INT first[17], second[17];
    for (INT i = 0; i < 17; ++i) first[i] = i, second[i] = 100 + i;
    KtParam param;
    KWndUtil::HennaInfoToKtParam(first, param);
    KWndUtil::HennaInfoToKtParam(second, param);
    EXPECT_TRUE(param.GetString().StartsWith(u"HennaID=100 ClassID=101 Num=102")) << param.GetString().ToUtf8();
    EXPECT_TRUE(param.GetString().EndsWith(u"WITnow=115 WITchange=116"));
    // The blank after the 0 ends the value, so only the first call's complete entry would match.
    EXPECT_EQ(param.GetString().InStr(u"HennaID=0 "), INDEX_NONE);
}

// ---------------------------------------------------------------------------------------------
// Cool times

class CoolTimeTest : public ItemTest {
protected:
    void SetUp() override {
        ItemTest::SetUp();
        // The texture lists are static and shared by all icons. Emptying them first makes the next
        // icon load the textures declared below instead of keeping the lists of an earlier test.
        KtCoolTimeIcon::StaticExit();
        for (INT i = 0; i < KtCoolTimeIcon::RotationCount; ++i)
            UTexture::Declare(*FString::Printf(u"Qx_SkillTime.Rotation_Type.cooltime%d", i), 32, 32);
        // The end textures are numbered from 1 and the rotation's from 0. The fixed "00" in the
        // name fits only single digits, which holds for a count of 9.
        for (INT i = 1; i <= KtCoolTimeIcon::EndCount; ++i)
            UTexture::Declare(*FString::Printf(u"Qx_SkillTime.CooltimeEnd.CooltimeEnd00%d", i), 32, 32);
        // The clock stands still unless a test sets it, so the frames can be worked out exactly.
        appSetFakeSeconds(1000.0);
    }
    void TearDown() override {
        // Emptied before the parent's tear-down, so the static lists carry no texture pointer over
        // into the next test.
        KtCoolTimeIcon::StaticExit();
        ItemTest::TearDown();
    }
    // Turns a texture back into its frame number by its place in the list. With all 360 textures
    // declared, -1 means that the icon had nothing to draw.
    static INT Frame(UTexture* t) {
        const TArray<UTexture*>& all = KtCoolTimeIcon::GetRotationTextures();
        for (INT i = 0; i < all.Num(); ++i)
            if (all(i) == t) return i;
        return -1;
    }
    static INT EndFrame(UTexture* t) {
        const TArray<UTexture*>& all = KtCoolTimeIcon::GetEndTextures();
        for (INT i = 0; i < all.Num(); ++i)
            if (all(i) == t) return i;
        return -1;
    }
};

TEST_F(CoolTimeTest, TheFrameIsTheShareOfTheCoolTimeThatHasPassed) {
    KtCoolTimeIcon icon;
    ASSERT_EQ(KtCoolTimeIcon::GetRotationTextures().Num(), 360);
    ASSERT_EQ(KtCoolTimeIcon::GetEndTextures().Num(), 9);
    icon.SetCoolTime(60, 15);
    // Of 60 seconds 15 are left, so 45 have passed: 45 / 60 x 360 = 270. The rest of the turn, 90
    // frames, is then spread over the remaining 15 seconds.
    EXPECT_EQ(icon.GetStartFrame(), 270);
    EXPECT_EQ(Frame(icon.GetCoolTimeMaterial()), 270);
    appSetFakeSeconds(1007.5);  // half of what was left: 315
    EXPECT_EQ(Frame(icon.GetCoolTimeMaterial()), 315);

    // A remaining time from the server below 0 (the time is over) starts past the last frame,
    // however far below: the frame stays within the rotation's count.
    KtCoolTimeIcon over;
    // -1 would give 61 / 60 x 360 = 366. -3.0e9 would give about 1.8e10, more than a 32-bit INT
    // can hold, so the limit has to apply before the number becomes an INT.
    for (DOUBLE remaining : {-1.0, -3.0e9, -1.0e300}) {
        over.SetCoolTime(60, remaining);
        EXPECT_EQ(over.GetStartFrame(), 360) << remaining;
    }

    KtCoolTimeIcon full;
    appSetFakeSeconds(2000.0);
    // A remaining time of exactly 0 means a whole cool time from frame 0, not one that is over;
    // only a value below 0 starts at the end.
    full.SetCoolTime(10, 0);
    EXPECT_EQ(Frame(full.GetCoolTimeMaterial()), 0);
    appSetFakeSeconds(2009.98);
    // 9.98 / 10 x 360 = 359.28, cut to the last frame.
    EXPECT_EQ(Frame(full.GetCoolTimeMaterial()), 359);
    EXPECT_FALSE(full.IsCoolTimeEnd());
    appSetFakeSeconds(2010.3);
    // Asking for the material is what notices the end. The effect therefore runs from this moment,
    // 2010.3, and not from 2010.0 when the time ran out.
    EXPECT_EQ(full.GetCoolTimeMaterial(), nullptr);
    EXPECT_TRUE(full.IsCoolTimeEnd());
    EXPECT_TRUE(full.IsEndEffect());
    EXPECT_EQ(full.GetEndSound(), 1);
    // Nine frames share half a second: 0.06 / 0.5 x 9 = 1.08 gives frame 1, 0.3 gives 5.4 and so
    // 5, and 0.49 gives 8.82 and so 8.
    struct Case {
        DOUBLE After;
        INT Frame;
    } ends[] = {{0.0, 0}, {0.06, 1}, {0.3, 5}, {0.49, 8}};
    for (const Case& c : ends) {
        appSetFakeSeconds(2010.3 + c.After);
        EXPECT_EQ(EndFrame(full.GetEndEffectMaterial()), c.Frame) << c.After;
    }
    appSetFakeSeconds(2010.9);
    EXPECT_EQ(full.GetEndEffectMaterial(), nullptr);
    EXPECT_FALSE(full.IsEndEffect());

    // Asked only after more than 0.5 s past the end: idle without an end effect.
    KtCoolTimeIcon late;
    appSetFakeSeconds(3000.0);
    late.SetCoolTime(10, 0);
    appSetFakeSeconds(3010.6);
    EXPECT_EQ(late.GetCoolTimeMaterial(), nullptr);
    EXPECT_TRUE(late.IsCoolTimeEnd());
    EXPECT_FALSE(late.IsEndEffect());
    EXPECT_EQ(late.GetEndSound(), 0);
}

TEST_F(CoolTimeTest, StartCoolTimeTurnsInStepWithTheOther) {
    KtCoolTimeIcon a, b;
    a.SetCoolTime(36, 18);
    // 18 of 36 seconds left start the icon at 180, and one frame lasts 0.1 seconds. 1.05 seconds
    // later it stands at 190.5, in the middle of a frame, so rounding can't tip it into the next
    // one.
    appSetFakeSeconds(1001.05);
    b.StartCoolTime(&a);
    EXPECT_EQ(Frame(b.GetCoolTimeMaterial()), Frame(a.GetCoolTimeMaterial()));
    EXPECT_EQ(Frame(a.GetCoolTimeMaterial()), 190);
    // Null is accepted and changes nothing: the icon goes on turning.
    b.StartCoolTime(nullptr);
    EXPECT_EQ(Frame(b.GetCoolTimeMaterial()), 190);
}

TEST_F(CoolTimeTest, AMissingFirstTextureLeavesNothingToDraw) {
    // The lists go first, so they hold no pointers to the textures deleted next and the icon built
    // afterwards has to load again.
    KtCoolTimeIcon::StaticExit();
    for (INT i = 0; i < KtCoolTimeIcon::RotationCount; ++i)
        if (UObject* t = UObject::StaticFindObject(UTexture::StaticClass(), ANY_PACKAGE,
                                                   *FString::Printf(u"Qx_SkillTime.Rotation_Type.cooltime%d", i)))
            delete t;
    KtCoolTimeIcon icon;
    // The list keeps its full length although its textures are gone. The length alone does not
    // tell whether there is anything to draw; the material is null.
    ASSERT_EQ(KtCoolTimeIcon::GetRotationTextures().Num(), 360);
    icon.SetCoolTime(10, 0);
    EXPECT_EQ(icon.GetCoolTimeMaterial(), nullptr);
    // The end textures are still declared, yet none is loaded once the rotation's are missing.
    EXPECT_EQ(KtCoolTimeIcon::GetEndTextures().Num(), 0);
}

TEST_F(CoolTimeTest, ReuseGroupsCoolDownTogether) {
    KtCooltimeManager* manager = Console->GetCooltimeManager();
    // The arguments are id, type and reuse group, with type 1 for items and 2 for skills; group -1
    // belongs to no group. The manager hands out the icons, and the test doesn't delete them.
    KtCoolTimeIcon* a = manager->CoolTimeAddItem(11, 1, 5);
    KtCoolTimeIcon* b = manager->CoolTimeAddItem(12, 1, 5);
    KtCoolTimeIcon* c = manager->CoolTimeAddItem(13, 1, -1);
    KtCoolTimeIcon* skill = manager->CoolTimeAddItem(11, 2, 5);
    manager->CoolTimeStart(11, 1, 30, 30);
    EXPECT_FALSE(a->IsCoolTimeEnd());
    EXPECT_FALSE(b->IsCoolTimeEnd());
    EXPECT_TRUE(c->IsCoolTimeEnd());
    // The skill has the same id and the same group number, but groups join icons of one type only.
    EXPECT_TRUE(skill->IsCoolTimeEnd());

    EXPECT_EQ(manager->CoolTimeAddItem(12, 1, 8), b);  // the same icon, its group updated
    EXPECT_EQ(b->GetShareGroup(), 8);
    manager->CoolTimeStart(13, 1, 10, 20);  // more left than in all: nothing
    EXPECT_TRUE(c->IsCoolTimeEnd());
    manager->CoolTimeStart(99, 1, 10, 5);  // never registered: nothing
    // Set to a real icon first, so it shows that a failed search writes null into the result.
    KtCoolTimeIcon* found = a;
    EXPECT_EQ(manager->CoolTimeFindItem(99, 1, &found), 0);
    EXPECT_EQ(found, nullptr);
    EXPECT_EQ(manager->CoolTimeAddItem(99, 3, 0), nullptr);
    EXPECT_EQ(manager->CoolTimeFindItem(11, 3, nullptr), 0);

    manager->CoolTimeStart(11, 2, 30, 30);
    // The argument of Reset and Clear is not a type: 1 reaches the skills, although type 1 means
    // items. The item keeps cooling until Reset(0), and Clear(1) removes the skill's entry while
    // the item's stays.
    manager->CoolTimeReset(1);
    EXPECT_TRUE(skill->IsCoolTimeEnd());
    EXPECT_FALSE(a->IsCoolTimeEnd());
    manager->CoolTimeReset(0);
    EXPECT_TRUE(a->IsCoolTimeEnd());
    manager->CoolTimeClear(1);
    EXPECT_EQ(manager->CoolTimeFindItem(11, 2, nullptr), 0);
    EXPECT_EQ(manager->CoolTimeFindItem(11, 1, nullptr), 1);
}

TEST_F(CoolTimeTest, TheConsoleStartsAndResetsCoolTimesForTheServer) {
    KtCooltimeManager* manager = Console->GetCooltimeManager();
    KtCoolTimeIcon* item = manager->CoolTimeAddItem(1060, KtCooltimeManager::TYPE_Item, -1);
    KtCoolTimeIcon* skill = manager->CoolTimeAddItem(7, KtCooltimeManager::TYPE_Skill, -1);
    Console->StartCoolTime(1060, 1, 0, 0);  // no total: nothing
    Console->StartCoolTime(1060, 1, 10, 20);
    EXPECT_TRUE(item->IsCoolTimeEnd());
    // 15 of 60 seconds left give frame 270. The item was registered with group -1, not 99, and
    // still starts through its own id.
    Console->ReceiveUseShardGroupItem(1060, 99, 15, 60);  // remaining first, then the total
    EXPECT_FALSE(item->IsCoolTimeEnd());
    EXPECT_EQ(item->GetStartFrame(), 270);
    Console->StartCoolTime(7, 2, 30, 30);
    EXPECT_FALSE(skill->IsCoolTimeEnd());
    Console->ResetSkillCoolTime();
    EXPECT_TRUE(skill->IsCoolTimeEnd());
    EXPECT_FALSE(item->IsCoolTimeEnd());  // items keep theirs
}

// ---------------------------------------------------------------------------------------------
// Drag and drop between windows

class ItemDragTest : public ItemTest {
protected:
    void SetUp() override {
        ItemTest::SetUp();
        // A covers x 100 to 200 and B 600 to 700, both at y 400 to 500. The gap between them and
        // the space below belong to neither window.
        A = KtProbeWnd::Make("A", 100, 400, 100, 100, KWS_VISIBLE, RootWnd);
        A->Script = Script;
        B = KtProbeWnd::Make("B", 600, 400, 100, 100, KWS_VISIBLE, RootWnd);
        B->Script = Script;
        KtItemInfo info;
        KtCopyItemText(info.Name, u"Reed Arrow");
        info.ClassID = 303;
        Item = ConstructObjectWith<KtItem>(info);
        // Drops the events raised while the windows were set up, so a test sees only its own.
        TakeEvents();
    }
    void TearDown() override {
        delete Item;
        ItemTest::TearDown();
    }
    void Move(INT x, INT y) { Root->DispatchWndMsg(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, y)); }
    // The release carries no button flag, unlike the moves, which stand for a held left button.
    void Drop(INT x, INT y) { Root->DispatchWndMsg(WM_LBUTTONUP, 0, MAKELPARAM(x, y)); }
    // The script events since the last call with the item argument shown by its name.
    std::vector<std::string> Events() {
        std::vector<std::string> out;
        for (const FScriptEventRecord& call : UTestScript::Calls()) {
            std::string line = call.Event.ToUtf8() + "(";
            for (INT i = 0; i < call.Args.Num(); ++i) {
                if (i) line += ", ";
                if (const FItemInfo* item = call.Args(i).StructAs<FItemInfo>()) line += "item " + item->Name.ToUtf8();
                else if (call.Args(i).Type == ST_String) line += call.Args(i).StrValue.ToUtf8();
                else line += std::to_string(call.Args(i).IntValue);
            }
            out.push_back(line + ")");
        }
        UTestScript::Reset();
        return out;
    }
    KtProbeWnd* A = nullptr;
    KtProbeWnd* B = nullptr;
    // Null until SetUp has run. TearDown follows even when SetUp stops early, and deleting null
    // does nothing.
    KtItem* Item = nullptr;
};

TEST_F(ItemDragTest, ADragFromAOverBToADropRaisesEachEventOnce) {
    // The drag is set directly, without a press, so these tests depend only on how moves and the
    // release are passed on.
    Console->SetDragDropState(KConsoleWnd::DDS_ShortcutItem, Item, nullptr, A);
    Move(150, 450);
    Move(160, 450);
    Move(650, 450);
    Move(655, 455);
    Drop(660, 460);
    // The moves inside A raise nothing, as A is the drag's source. Crossing into B ends the drag
    // for A before it starts for B, and the second move in B adds nothing. OnDropItemSource names
    // the window that was dropped on, B, not the source.
    const std::vector<std::string> expected = {"OnDragItemEnd(A)", "OnDragItemStart(B, item Reed Arrow)",
                                               "OnDropItem(B, item Reed Arrow, 660, 460)",
                                               "OnDropItemSource(B, item Reed Arrow)"};
    EXPECT_EQ(Events(), expected);
    EXPECT_EQ(Console->GetDragDropState(nullptr, nullptr), KConsoleWnd::DDS_None);
}

TEST_F(ItemDragTest, ADropOnEmptyScreenIsADropOnTheConsole) {
    Console->SetDragDropState(KConsoleWnd::DDS_ShortcutItem, Item, nullptr, A);
    Move(150, 450);
    // The point lies below and beside both windows, and no move leads there. So neither
    // OnDragItemEnd nor OnDropItem is raised.
    Drop(400, 700);
    const std::vector<std::string> expected = {"OnDropItemSource(Console, item Reed Arrow)"};
    EXPECT_EQ(Events(), expected);
}

TEST_F(ItemDragTest, AmountsAreColouredByTheirDigits) {
    // Each text has one digit more than the one before and gets another colour. The texts are
    // passed with their thousands separators.
    struct Case {
        const TCHAR* Text;
        DWORD Colour;
    } cases[] = {{u"1,000", 0xFFDCDCDC}, {u"10,000", 0xFF00FFFF}, {u"100,000", 0xFFFF80FF}, {u"1,000,000", 0xFFFFFF00}};
    for (const Case& c : cases) EXPECT_EQ(KtWnd::GetNumericColor(c.Text), c.Colour) << FString(c.Text).ToUtf8();
}

}  // namespace

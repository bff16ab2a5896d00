// The button, effect button, check box and radio button definition records: what Process reads,
// what passes through Interface.xdat unchanged (unset values stay -1, -9999 and "undefined"),
// the inherited settings, the failures, and the controls that Create makes.
#include "XmlFixture.h"

#include "GameDataBuilder.h"
#include "KtButton.h"
#include "KtCheckBox.h"
#include "KtEffectButton.h"
#include "KtRadioButton.h"
#include "UMaterial.h"
#include "XMLButtonData.h"
#include "XMLDataManager.h"
#include "XMLCheckBoxData.h"
#include "XMLDocument.h"
#include "XMLEffectButtonData.h"
#include "XMLNode.h"
#include "XMLRadioButtonData.h"
#include "XMLWindowData.h"

#include <cstdio>

namespace {
// Writes small definition documents into the game folder and checks four record types at each
// stage of their way to a live control. One path runs the whole conversion and hands back the
// records read from the written file, whose getters and serialized bytes are then compared and
// whose controls are made with CreateWindows. The other path feeds a single element straight to a
// record's Process, to see which missing or bad setting it names. The tests work through the one
// XMLUIManager instance and the shared Log, so a step depends on what the earlier steps of its
// test loaded or logged.
class XmlButtonRecordsTest : public XmlTest {
protected:
    // The DefaultProperty of a control named name, 40 x 20 at the host's top left.
    static std::string Common(const std::string& name, const std::string& extends = "") {
        // Without a base the extends attribute is left out altogether rather than written empty.
        // Common("Child", "Base") gives name="Child" extends="Base", while Common("Base") gives
        // the name alone.
        return "<DefaultProperty name=\"" + name + "\"" + (extends.empty() ? "" : " extends=\"" + extends + "\"") +
               "><Size><AbsoluteSize width=\"40\" height=\"20\"/></Size><Position/></DefaultProperty>";
    }
    // Converts a host window holding the controls: parse, write Interface.xdat, read it back.
    // Answers the host's child records as read from the file.
    TArray<XMLUIData*>* Convert(const std::string& controls) {
        InstallSchema();
        WriteGameFile("Interface/Buttons.xml", Doc("  <Window>" + Common("Host") + controls + "</Window>\n"));
        XMLWindowData::SetLiveWindowClass(nullptr);
        XMLUIManager* m = XMLUIManager::GetInstance();
        // Forces the documents to be parsed and the file written anew; without it a load only
        // imports an Interface.xdat that is already there.
        m->SetForceCreateNewData(1);
        if (!m->LoadXML()) return nullptr;
        XMLDataManager* data = m->GetDataManager();
        return data->GetWindowDataList().Num() == 1 ? data->GetWindowDataList()(0)->GetChildList() : nullptr;
    }
    // Processes the first element of that name of a document without the schema.
    template <class Record> INT ProcessOnly(const std::string& element, const char* tag, Record& record) {
        // The caller supplies the record, so its state can still be looked at afterwards. The
        // answer is that of Process, or -1 when the document does not load, which keeps a broken
        // test document apart from the 0 of a refused record.
        WriteGameFile("Interface/R.xml", Doc(element));
        XMLDocument* document = nullptr;
        if (!XMLUIManager::GetInstance()->GetXMLManager()->LoadDocument(u"..\\Interface\\R.xml", &document)) return -1;
        TArray<XMLNode*> nodes;
        document->GetRootNode()->GetChildNodeList(*FString::FromUtf8(tag), &nodes);
        // A record from the factory already carries its element name as its type. One that a test
        // constructs itself has none yet, so it is given here, before Process runs.
        record.SetType(FString::FromUtf8(tag));
        // Takes the first match without looking at the count, so the document must hold at least
        // one element with this tag.
        const INT result = record.Process(nodes(0), u"");
        std::remove((GameDir() + "/Interface/R.xml").c_str());  // not one of the definitions that Convert reads
        return result;
    }
    void SetUp() override {
        XmlTest::SetUp();
        // Declared textures count as existing, so the conversion does not report these names as
        // missing. Declaring a name again answers the same texture, which lets the tests below
        // compare a control's texture by pointer.
        for (const TCHAR* name : {u"T.B.n", u"T.B.p", u"T.B.h", u"T.B.d", u"T.B.base_p"}) UTexture::Declare(name, 8, 8);
    }
};

// Gives null for a record of another type, so a wrong kind in the list stops the test at its
// assertion instead of being read as a button.
XMLButtonData* AsButton(XMLUIData* r) { return dynamic_cast<XMLButtonData*>(r); }
}  // namespace

// Two buttons go through the file together: Bare gives only its two textures, Full gives every
// optional setting too. Bare shows that a missing value is still recognisable as missing after the
// round trip, Full that a given one is not replaced by a default.
TEST_F(XmlButtonRecordsTest, ButtonValuesSurviveTheXdatWithUnsetOnesKept) {
    // Captions by number whose entries these tables do not hold.
    Log->ExpectLine(u"which the game data does not have");
    TArray<XMLUIData*>* children = Convert(
        "<Button normalTex=\"T.B.n\" pushedTex=\"T.B.p\">" + Common("Bare") + "</Button>"
        "<Button normalTex=\"T.B.n\" pushedTex=\"T.B.p\" highlightTex=\"T.B.h\" dropTex=\"T.B.d\" buttonName=\"140\" "
        "noHighlight=\"true\" defaultSoundOn=\"false\" DisableTime=\"3000\">" + Common("Full") + "</Button>");
    ASSERT_NE(children, nullptr);
    ASSERT_EQ(children->Num(), 2);
    // The children keep the order of the document, so index 0 is Bare and index 1 is Full.
    XMLButtonData* bare = AsButton((*children)(0));
    XMLButtonData* full = AsButton((*children)(1));
    ASSERT_TRUE(bare && full);
    // A texture that was not given reads back as the word "undefined" and not as an empty string.
    EXPECT_TRUE(bare->GetHighlightTex().Equals(u"undefined"));
    EXPECT_TRUE(bare->GetDropTex().Equals(u"undefined"));
    EXPECT_EQ(bare->GetButtonName(), -9999);
    EXPECT_EQ(bare->GetNoHighlight(), 0);     // the stored flag is -1: unset
    EXPECT_EQ(bare->GetDefaultSoundOn(), 1);  // unset means on
    EXPECT_EQ(bare->GetDisableTime(), -9999);
    EXPECT_TRUE(full->GetNormalTex().Equals(u"T.B.n"));
    EXPECT_TRUE(full->GetPushedTex().Equals(u"T.B.p"));
    EXPECT_TRUE(full->GetHighlightTex().Equals(u"T.B.h"));
    EXPECT_TRUE(full->GetDropTex().Equals(u"T.B.d"));
    // The number itself is kept although the game data has no entry for it; the missing entry is
    // only reported in the log.
    EXPECT_EQ(full->GetButtonName(), 140);
    EXPECT_EQ(full->GetNoHighlight(), 1);
    EXPECT_EQ(full->GetDefaultSoundOn(), 0);
    EXPECT_EQ(full->GetDisableTime(), 3000);

    // The bytes of the bare button after the common part: four strings and four numbers.
    TArray<BYTE> bytes;
    FArchiveMemoryWriter writer(bytes);
    bare->Serialize(writer);
    // Each string is a four-byte length, low byte first, that counts the closing zero, then the
    // characters: "T.B.n" has 5 characters and is stored with 6, "undefined" has 9 and is stored
    // with 10. The numbers are -9999 (F1 D8 FF FF), the two flags at -1, and -9999 again. Together
    // that is 10 + 10 + 14 + 14 + 16 = 64 bytes.
    const BYTE tail[] = {6, 0, 0, 0, 'T', '.', 'B', '.', 'n', 0,   6,   0,   0,   0,   'T', '.', 'B', '.', 'p', 0,
                         10, 0, 0, 0, 'u', 'n', 'd', 'e', 'f', 'i', 'n', 'e', 'd', 0,   10,  0,   0,   0,   'u', 'n',
                         'd', 'e', 'f', 'i', 'n', 'e', 'd', 0,   0xF1, 0xD8, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                         0xFF, 0xFF, 0xFF, 0xFF, 0xF1, 0xD8, 0xFF, 0xFF};
    // Keeps the start index of the comparison below from going negative when the record writes
    // fewer bytes than expected.
    ASSERT_GE(bytes.Num(), (INT)sizeof(tail));
    // Only the last 64 bytes are compared, so the length of the common part in front does not
    // matter. The end pointer is counted from the first element because index Num() names no
    // element.
    EXPECT_EQ(std::vector<BYTE>(&bytes(bytes.Num() - (INT)sizeof(tail)), &bytes(0) + bytes.Num()),
              std::vector<BYTE>(tail, tail + sizeof(tail)));
    ASSERT_TRUE(XMLUIManager::GetInstance()->UnloadXML());
}

// Follows the settings into the live controls: Child takes what it lacks from Base, Dropper brings
// its own.
TEST_F(XmlButtonRecordsTest, ButtonCreateChoosesItsTexturesFlagsSoundAndTimer) {
    // Gives caption 140 its entry, so unlike in the test above no missing caption is reported and
    // no such line is expected.
    FGameDataBuilder(*GQxGameData).SystemString(140, u"Enter");
    TArray<XMLUIData*>* children = Convert(
        "<Button normalTex=\"T.B.n\" pushedTex=\"T.B.base_p\" noHighlight=\"true\">" + Common("Base") + "</Button>"
        "<Button normalTex=\"T.B.n\">" + Common("Child", "Base") + "</Button>"
        "<Button normalTex=\"T.B.n\" pushedTex=\"T.B.p\" dropTex=\"T.B.d\" buttonName=\"140\" defaultSoundOn=\"false\" "
        "DisableTime=\"3000\">" + Common("Dropper") + "</Button>");
    ASSERT_NE(children, nullptr);
    XMLUIManager* m = XMLUIManager::GetInstance();
    ASSERT_TRUE(m->CreateWindows());
    KtButton* child = Cast<KtButton>(m->FindControl(u"Host.Child", nullptr));
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->GetPushedTexture(), UTexture::Declare(u"T.B.base_p", 8, 8));  // inherited
    EXPECT_EQ(child->GetButtonFlags(), KtButton::BF_NoHighlight);                  // inherited too
    // Neither Child nor Base says anything about the sound, and unset means on.
    EXPECT_EQ(child->GetSoundFlag(), 1);
    // No DisableTime is given along the chain, so the unset -9999 must leave the timer off and not
    // be taken for a duration.
    EXPECT_FALSE(child->IsDisableTimerOn());
    KtButton* dropper = Cast<KtButton>(m->FindControl(u"Host.Dropper", nullptr));
    ASSERT_NE(dropper, nullptr);
    EXPECT_EQ(dropper->GetDropTexture(), UTexture::Declare(u"T.B.d", 8, 8));
    // No highlight texture was named; the stored "undefined" has to end as no texture at all, not
    // as a lookup of a texture with that name.
    EXPECT_EQ(dropper->GetHighlightTexture(), nullptr);
    EXPECT_EQ(dropper->GetButtonNameID(), 140);
    EXPECT_EQ(dropper->GetSoundFlag(), 0);
    EXPECT_TRUE(dropper->IsDisableTimerOn());
    EXPECT_EQ(dropper->GetDisableTime(), 3000);
    ASSERT_TRUE(m->UnloadXML());
}

// Lone extends a plain window, which has no pushed texture to pass on. The conversion still
// succeeds, because only at creation is it settled whether the extended definition fills the gap.
// The failure then climbs from the button to its host, with a line at each level.
TEST_F(XmlButtonRecordsTest, ButtonWithoutPushedTextureAfterInheritanceIsNotCreated) {
    Log->ExpectLine(u"XMLButtonData(Lone):creation failed!!");
    Log->ExpectLine(u"failed to create child window(Lone)!!");
    Log->ExpectLine(u"Window(Host) creation failed!!");
    Log->ExpectLine(u"mismatched window name : Lone");
    TArray<XMLUIData*>* children = Convert("<Window>" + Common("Other") + "</Window><Button normalTex=\"T.B.n\">" +
                                           Common("Lone", "Other") + "</Button>");
    ASSERT_NE(children, nullptr);
    // The answer is left unchecked on purpose of the test's scope: what counts here is that no
    // control can be found and that the button's own line appears once.
    XMLUIManager::GetInstance()->CreateWindows();
    EXPECT_EQ(XMLUIManager::GetInstance()->FindControl(u"Host.Lone", nullptr), nullptr);
    EXPECT_EQ(Log->Count(u"XMLUI ERROR - XMLButtonData(Lone):creation failed!!"), 1);
}

TEST_F(XmlButtonRecordsTest, EffectButtonNeedsEverySettingInItsOrderAndKeepsThemThroughTheXdat) {
    // Every setting but the type. The leading space lets it be joined directly to the element name
    // or to another attribute.
    const std::string all = " NormalTex=\"T.B.n\" PushedTex=\"T.B.p\" HighlightTex=\"T.B.h\" EffectTex1=\"T.B.d\" "
                            "EffectTex2=\"T.B.base_p\"";
    // Each case names the first setting that Process misses. The third lacks NormalTex,
    // HighlightTex and both effect textures, yet the line must speak of NormalTex, which fixes the
    // order of the checks. An unknown type such as "Chest" gets the same line as no type at all.
    struct Case {
        std::string Attributes;
        const TCHAR* Message;
    } cases[] = {
        {" Type=\"Chest\"" + all, u"XMLEffectButtonData(E):Type is not defined!!"},
        {all, u"XMLEffectButtonData(E):Type is not defined!!"},
        {" Type=\"Mail\" PushedTex=\"T.B.p\"", u"XMLEffectButtonData(E):NormalTex is not defined!!"},
        {" Type=\"Mail\" NormalTex=\"T.B.n\" HighlightTex=\"T.B.h\"", u"XMLEffectButtonData(E):PushedTex is not defined!!"},
        {" Type=\"Mail\" NormalTex=\"T.B.n\" PushedTex=\"T.B.p\" HighlightTex=\"T.B.h\" EffectTex1=\"T.B.d\"",
         u"XMLEffectButtonData(E):EffectTex2 is not defined!!"},
    };
    Log->ExpectLine(u"XMLEffectButtonData(E):");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Attributes);
        // The first two cases expect the same text, so the log is emptied each time to make the
        // count of one belong to the current case.
        Log->Clear();
        // A new record for each case, so that no setting left from the previous one can fill a
        // gap.
        XMLEffectButtonData record;
        EXPECT_EQ(ProcessOnly("<EffectButton" + c.Attributes + ">" + Common("E") + "</EffectButton>", "EffectButton", record), 0);
        EXPECT_EQ(Log->Count(FString(u"XMLUI ERROR - ") + c.Message), 1);
    }

    Log->Clear();
    // With all settings present the same kind goes the whole way: through the file, back into a
    // record, and on to a live control.
    TArray<XMLUIData*>* children = Convert("<EffectButton Type=\"Quest\"" + all + ">" + Common("Glow") + "</EffectButton>");
    ASSERT_NE(children, nullptr);
    XMLEffectButtonData* glow = dynamic_cast<XMLEffectButtonData*>((*children)(0));
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->GetEffectKind(), EBT_Quest);
    EXPECT_TRUE(glow->GetNormalTex().Equals(u"T.B.n"));
    EXPECT_TRUE(glow->GetPushedTex().Equals(u"T.B.p"));
    EXPECT_TRUE(glow->GetHighlightTex().Equals(u"T.B.h"));
    EXPECT_TRUE(glow->GetEffectTex1().Equals(u"T.B.d"));
    EXPECT_TRUE(glow->GetEffectTex2().Equals(u"T.B.base_p"));
    XMLUIManager* m = XMLUIManager::GetInstance();
    ASSERT_TRUE(m->CreateWindows());
    KtEffectButton* button = Cast<KtEffectButton>(m->FindControl(u"Host.Glow", nullptr));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetEffectType(), EBT_Quest);
    // The element says nothing about blinking; 500 is what the control has once it is created.
    EXPECT_EQ(button->GetBlinkTime(), 500);
    EXPECT_EQ(button->GetEffectTexture1(), UTexture::Declare(u"T.B.d", 8, 8));
    ASSERT_TRUE(m->UnloadXML());
}

// Base sets everything, Heir gives only its caption, Rebel also writes checked="false", and Bare
// has neither settings nor a base. Rebel shows why unset is stored as -1 and not 0: a written
// false must win over an inherited true, while a missing value must not.
TEST_F(XmlButtonRecordsTest, CheckBoxAndRadioButtonValuesSurviveTheXdatAndInheritAsTheySay) {
    // Captions by number whose entries these tables do not hold.
    Log->ExpectLine(u"which the game data does not have");
    TArray<XMLUIData*>* children = Convert(
        "<CheckBox string=\"7\" checked=\"true\" leftAligned=\"true\" maxWidth=\"90\" CheckTexture=\"T.B.n\">" +
        Common("Base") + "</CheckBox>"
        "<CheckBox string=\"8\">" + Common("Heir", "Base") + "</CheckBox>"
        "<CheckBox string=\"9\" checked=\"false\">" + Common("Rebel", "Base") + "</CheckBox>"
        "<CheckBox string=\"10\">" + Common("Bare") + "</CheckBox>"
        "<RadioButton sysstring=\"11\" isChecked=\"true\">" + Common("Free") + "</RadioButton>"
        "<RadioButton sysstring=\"12\" isChecked=\"false\" radioGroupID=\"3\">" + Common("Third") + "</RadioButton>");
    ASSERT_NE(children, nullptr);
    ASSERT_EQ(children->Num(), 6);
    XMLCheckBoxData* bare = dynamic_cast<XMLCheckBoxData*>((*children)(3));
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->GetTitleIndex(), 10);
    // The getters turn unset values into usable ones: -1 reads as 0, -9999 as a width of 0,
    // "undefined" as an empty texture name. That is why the stored values are checked on the bytes
    // below.
    EXPECT_EQ(bare->GetChecked(), 0);
    EXPECT_EQ(bare->GetMaxWidth(), 0);
    EXPECT_TRUE(bare->GetCheckTexture().IsEmpty());
    // The unset values themselves went through the file: -1, -9999 and "undefined".
    TArray<BYTE> bytes;
    FArchiveMemoryWriter writer(bytes);
    bare->Serialize(writer);
    // Caption 10, two flags at -1, the width at -9999, then the first texture string with its
    // length of 10: 16 + 14 = 30 bytes.
    const BYTE tail[] = {10, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xF1, 0xD8, 0xFF, 0xFF, 10, 0, 0, 0,
                         'u', 'n', 'd', 'e', 'f', 'i', 'n', 'e', 'd', 0};
    // The record ends with 16 bytes of numbers and four strings of 14, so the wanted part starts
    // 72 bytes before the end. The expected bytes already include the first string, and the last
    // 14 takes back that double count: 56 + 30 - 14 = 72.
    const INT at = bytes.Num() - 4 * 14 - (INT)sizeof(tail) + 14;  // four texture strings of 14 bytes each end it
    ASSERT_GT(at, 0);
    EXPECT_EQ(std::vector<BYTE>(&bytes(at), &bytes(at) + sizeof(tail)), std::vector<BYTE>(tail, tail + sizeof(tail)));
    XMLRadioButtonData* free = dynamic_cast<XMLRadioButtonData*>((*children)(4));
    XMLRadioButtonData* third = dynamic_cast<XMLRadioButtonData*>((*children)(5));
    ASSERT_TRUE(free && third);
    // Unlike the check box's width, the group is answered as stored, so a radio button without a
    // group shows -9999 here.
    EXPECT_EQ(free->GetRadioGroup(), -9999);
    EXPECT_EQ(free->GetChecked(), 1);
    EXPECT_EQ(third->GetSysString(), 12);
    EXPECT_EQ(third->GetRadioGroup(), 3);
    // The radio record writes the group before the checked flag.
    bytes.Empty();
    FArchiveMemoryWriter radioWriter(bytes);
    third->Serialize(radioWriter);
    // Caption 12, group 3, checked 0. The flag is 0 and not -1 because "false" was written out,
    // and these three numbers are the last thing in the record.
    const BYTE radioTail[] = {12, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(std::vector<BYTE>(&bytes(bytes.Num() - 12), &bytes(0) + bytes.Num()),
              std::vector<BYTE>(radioTail, radioTail + sizeof(radioTail)));

    XMLUIManager* m = XMLUIManager::GetInstance();
    ASSERT_TRUE(m->CreateWindows());
    KtCheckBox* heir = Cast<KtCheckBox>(m->FindControl(u"Host.Heir", nullptr));
    KtCheckBox* rebel = Cast<KtCheckBox>(m->FindControl(u"Host.Rebel", nullptr));
    ASSERT_TRUE(heir && rebel);
    EXPECT_EQ(heir->GetTitleID(), 8);  // the caption is always its own
    EXPECT_TRUE(heir->IsChecked());
    EXPECT_TRUE(heir->IsLeftAligned());
    EXPECT_EQ(heir->GetMaxWidth(), 90);
    EXPECT_EQ(heir->GetCheckedTexture(), UTexture::Declare(u"T.B.n", 8, 8));
    EXPECT_FALSE(rebel->IsChecked());
    KtRadioButton* freeRadio = Cast<KtRadioButton>(m->FindControl(u"Host.Free", nullptr));
    KtRadioButton* thirdRadio = Cast<KtRadioButton>(m->FindControl(u"Host.Third", nullptr));
    ASSERT_TRUE(freeRadio && thirdRadio);
    // The live control marks "no group" with -1, so creation has to translate the record's -9999.
    EXPECT_EQ(freeRadio->GetRadioGroupID(), -1);
    EXPECT_TRUE(freeRadio->IsChecked());
    EXPECT_EQ(thirdRadio->GetRadioGroupID(), 3);
    ASSERT_TRUE(m->UnloadXML());
}

// Covers a check box without its caption, a radio button without its caption, and one whose flag
// is "yes": a word that is not accepted as a truth value is reported as if the flag were absent.
TEST_F(XmlButtonRecordsTest, CheckBoxAndRadioButtonRequiredSettings) {
    struct Case {
        std::string Element;
        const char* Tag;
        const TCHAR* Message;
    } cases[] = {
        {"<CheckBox checked=\"true\">" + Common("C") + "</CheckBox>", "CheckBox", u"XMLCheckBoxData(C):tileIndex should be present!!"},
        {"<RadioButton isChecked=\"true\">" + Common("R") + "</RadioButton>", "RadioButton",
         u"XMLRadioButtonData(R):sysstring is not defined!!"},
        {"<RadioButton sysstring=\"3\" isChecked=\"yes\">" + Common("R") + "</RadioButton>", "RadioButton",
         u"XMLRadioButtonData(R):isChecked is not defined!!"},
    };
    Log->ExpectLine(u"XMLCheckBoxData(C):");
    Log->ExpectLine(u"XMLRadioButtonData(R):");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Element);
        Log->Clear();
        INT result;
        // The record's type must be known when ProcessOnly is compiled, so the tag selects the
        // branch. It is wrapped in a string because comparing two char pointers would compare
        // addresses.
        if (std::string(c.Tag) == "CheckBox") {
            XMLCheckBoxData record;
            result = ProcessOnly(c.Element, c.Tag, record);
        } else {
            XMLRadioButtonData record;
            result = ProcessOnly(c.Element, c.Tag, record);
        }
        EXPECT_EQ(result, 0);
        EXPECT_EQ(Log->Count(FString(u"XMLUI ERROR - ") + c.Message), 1);
    }
    // A record without its caption (only a damaged file brings one to Create) is refused.
    Log->ExpectLine(u"XMLCheckBoxData(undefined):Creation failed!");
    // Never processed, so its name is still "undefined", as the expected line shows.
    XMLCheckBoxData damaged;
    // Null arguments are enough here: the missing caption makes Create answer 0.
    EXPECT_EQ(damaged.Create(nullptr, nullptr), 0);
    EXPECT_EQ(Log->Count(u"XMLUI ERROR - XMLCheckBoxData(undefined):Creation failed!"), 1);
}

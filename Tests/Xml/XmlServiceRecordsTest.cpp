// The records of the definitions' service sections: constants, key-binding sets, default
// positions and options, read from documents, created into the console's managers and windows,
// and carried through Interface.xdat.
#include "XmlFixture.h"

#include "KtConstantManager.h"
#include "KtPositionInfo.h"
#include "KtShortcutManager.h"
#include "XMLConstantData.h"
#include "XMLDataManager.h"
#include "XMLDefaultPositionData.h"
#include "XMLDocument.h"
#include "XMLOptionData.h"
#include "XMLShortcutData.h"

// Process only fills the lists in Data. Nothing reaches the console's managers or the windows
// until the matching Create call runs, so the tests look at the records first and at the managers
// afterwards.
class XmlServiceRecordsTest : public XmlTest {
protected:
    void SetUp() override {
        XmlTest::SetUp();
        // The constant and shortcut managers must exist before a Create call fills them or a test
        // queries them.
        Console->CreateManagers();
        // Borrowed from the manager singleton: the test does not free it, and the pointer is stale
        // once that manager is dropped.
        Data = XMLUIManager::GetInstance()->GetDataManager();
    }
    // Reads a document's sections into the data manager (no schema: the records' own checks).
    UBOOL Process(const std::string& body) {
        WriteGameFile("Interface/S.xml", Doc(body));
        XMLDocument* document = nullptr;
        // A document that cannot be loaded and a section that fails both give 0, so tests that
        // expect a failure also check the log line to tell the two apart.
        if (!XMLUIManager::GetInstance()->GetXMLManager()->LoadDocument(u"..\\Interface\\S.xml", &document)) return 0;
        return Data->ProcessDocument(document);
    }
    // Takes key codes, not names: 112 is F1, 16, 17 and 18 are Shift, Ctrl and Alt, and 0 means no
    // subkey. A combination with no binding comes back with an empty Command.
    KtShortcutCommand Bound(INT key, INT s1, INT s2, const TCHAR* state) {
        return Console->GetShortcutManager()->GetCommand(key, s1, s2, state);
    }
    XMLDataManager* Data = nullptr;
};

// Id 7 is used by a string and by two integers to show that each type has its own table. The
// broken items do not fail the document; they are reported, kept and created.
TEST_F(XmlServiceRecordsTest, ConstantsEnterTheirOwnTablesAndInvalidItemsAreStoredAsUndefined) {
    Log->ExpectLine(u"XMLUI ERROR - XMLConstantData:value is not defined!!");
    Log->ExpectLine(u"XMLUI ERROR - XMLConstantData:id is not defined!!");
    ASSERT_TRUE(Process("<Constant>"
                        "<ConstantString id=\"7\" value=\"seven\"/>"
                        "<ConstantInt id=\"7\" value=\"1\"/>"
                        "<ConstantInt id=\"7\" value=\"2\"/>"
                        "<ConstantInt value=\"4\"/>"
                        "<ConstantBool id=\"3\" value=\"maybe\"/>"
                        "<ConstantBool id=\"4\" value=\"false\"/>"
                        "<ConstantFloat id=\"2\" value=\"1.5\"/>"
                        "<ConstantFloat id=\"5\" value=\"-9999.0\"/>"
                        "</Constant>"));
    // The two reports come from the boolean "maybe" and from the float -9999.0, which equals the
    // mark for a missing value. The one report of an id comes from the integer that has none.
    EXPECT_EQ(Log->Count(u"XMLConstantData:value is not defined!!"), 2);
    EXPECT_EQ(Log->Count(u"XMLConstantData:id is not defined!!"), 1);
    ASSERT_EQ(Data->GetConstantDataList().Num(), 1);
    // Items that report a missing id or value stay in their lists.
    EXPECT_EQ(Data->GetConstantDataList()(0)->GetIntItems().Num(), 3);
    EXPECT_EQ(Data->GetConstantDataList()(0)->GetBoolItems().Num(), 2);
    EXPECT_EQ(Data->GetConstantDataList()(0)->GetFloatItems().Num(), 2);
    ASSERT_TRUE(Data->CreateConstant());

    KtConstantManager* constants = Console->GetConstantManager();
    // The starting values differ from the results expected below, so a getter that returned true
    // without writing its argument would be noticed.
    INT i = 99;
    FString text;
    UBOOL flag = 99;
    FLOAT f = 9.f;
    EXPECT_TRUE(constants->GetConstantInt(7, i));
    EXPECT_EQ(i, 2);  // the later item wins
    EXPECT_TRUE(constants->GetConstantString(7, text));
    EXPECT_TRUE(text.Equals(u"seven"));
    EXPECT_TRUE(constants->GetConstantBool(3, flag));  // neither "true" nor "false": stored as -1
    // The flag is compared as a signed number because -1 is neither of the two ordinary boolean
    // values.
    EXPECT_EQ(static_cast<INT>(flag), -1);
    EXPECT_TRUE(constants->GetConstantBool(4, flag));
    EXPECT_EQ(flag, 0u);
    EXPECT_TRUE(constants->GetConstantFloat(2, f));
    EXPECT_FLOAT_EQ(f, 1.5f);
    EXPECT_TRUE(constants->GetConstantFloat(5, f));  // reported, and stored as given
    EXPECT_FLOAT_EQ(f, -9999.0f);
    // The item without an id is stored under -9999; its value 4 was never read.
    EXPECT_TRUE(constants->GetConstantInt(-9999, i));
    EXPECT_EQ(i, -9999);

    // A reload's constant destruction empties the tables with the records.
    ASSERT_TRUE(Data->DestroyConstant());
    EXPECT_EQ(Data->GetConstantDataList().Num(), 0);
    EXPECT_FALSE(constants->GetConstantInt(7, i));
}

// Uses one set without a state, two sets for the same state under different spellings, and one set
// without items. F1 is bound twice under different states, while A with Shift and Alt is bound
// twice under the same one.
TEST_F(XmlServiceRecordsTest, KeyBindingSetsBindByStateAndTheLaterSetWins) {
    ASSERT_TRUE(Process("<Shortcut name=\"Any\"><ShortcutItem key=\"F1\" command=\"ShowAny\"/></Shortcut>"
                        "<Shortcut name=\"Game\" state=\"Gaming\">"
                        "<ShortcutItem key=\"F1\" command=\"ShowGame\"/>"
                        "<ShortcutItem key=\"A\" subkey1=\"Shift\" subkey2=\"Alt\" command=\"First\"/>"
                        "<ShortcutItem key=\"B\" subkey1=\"Ctrl\" command=\"Ctrl B\"/>"
                        "</Shortcut>"
                        "<Shortcut name=\"Later\" state=\"GamingState\">"
                        "<ShortcutItem key=\"A\" subkey1=\"Alt\" subkey2=\"Shift\" command=\"Second\"/>"
                        "</Shortcut>"
                        "<Shortcut name=\"Empty\"/>"));
    // The set without items still makes a record.
    ASSERT_EQ(Data->GetShortcutDataList().Num(), 4);
    const XMLShortcutData* game = Data->GetShortcutDataList()(1);
    EXPECT_TRUE(game->GetState().Equals(u"Gaming"));
    ASSERT_EQ(game->GetItems().Num(), 3);
    // The record already holds codes: a letter is its own character, Ctrl is 17 and an absent
    // subkey is 0.
    EXPECT_EQ(game->GetItems()(2)->GetKey(), 'B');
    EXPECT_EQ(game->GetItems()(2)->GetSubkey1(), 17);
    EXPECT_EQ(game->GetItems()(2)->GetSubkey2(), 0);
    EXPECT_TRUE(Data->GetShortcutDataList()(0)->GetState().IsEmpty());

    ASSERT_TRUE(Data->CreateShortcuts());
    EXPECT_TRUE(Bound(112, 0, 0, u"").Command.Equals(u"ShowAny"));
    // Case and the ending "State" make no difference: the set declared for "Gaming" is found under
    // "GAMINGSTATE".
    KtShortcutCommand inGame = Bound(112, 0, 0, u"GAMINGSTATE");
    EXPECT_TRUE(inGame.Command.Equals(u"ShowGame"));
    EXPECT_TRUE(inGame.State.Equals(u"GAMINGSTATE"));
    // A binding without a state is no fallback: F1 has one, yet asking for it in another state
    // finds nothing.
    EXPECT_TRUE(Bound(112, 0, 0, u"LoginState").Command.IsEmpty());
    // Shift and Alt in either order name one binding; the later set's wins.
    EXPECT_TRUE(Bound('A', 18, 16, u"GamingState").Command.Equals(u"Second"));
    EXPECT_TRUE(Bound('B', 17, 0, u"Gaming").Command.Equals(u"Ctrl B"));

    // Taking the earlier set away leaves what the later one bound.
    EXPECT_TRUE(Data->GetShortcutDataList()(1)->Uncreate());
    EXPECT_TRUE(Bound('A', 18, 16, u"GamingState").Command.Equals(u"Second"));
    EXPECT_TRUE(Bound(112, 0, 0, u"GamingState").Command.IsEmpty());
    EXPECT_TRUE(Bound(112, 0, 0, u"").Command.Equals(u"ShowAny"));
}

// A bad item fails its whole document here, unlike a bad constant or default position. "F13x" is
// no known key name and is treated just like a missing key.
TEST_F(XmlServiceRecordsTest, AKeyBindingWithoutKeyOrCommandFailsTheDocument) {
    struct Case {
        const char* Item;
        const TCHAR* Message;
    } cases[] = {
        {"<ShortcutItem key=\"F13x\" command=\"X\"/>", u"XMLShortcutData(Bad):key is not defined!!"},
        {"<ShortcutItem command=\"X\"/>", u"XMLShortcutData(Bad):key is not defined!!"},
        {"<ShortcutItem key=\"F2\"/>", u"XMLShortcutData(Bad):command is not defined!!"},
    };
    for (const Case& c : cases) {
        Log->ExpectLine(c.Message);
        Log->ExpectLine(u"XMLDataManager:failed to process ShortcutData!!");
        EXPECT_FALSE(Process(std::string("<Shortcut name=\"Bad\">") + c.Item + "</Shortcut>")) << c.Item;
        EXPECT_EQ(Log->Count(c.Message), 1) << c.Item;
        // The refused set leaves no record behind, so the next case starts from an empty list.
        EXPECT_EQ(Data->GetShortcutDataList().Num(), 0);
        // The first two cases expect the same message, so without this the second count would be
        // 2.
        Log->Clear();
    }
}

// Follows six items from the document to the window. The third, fourth and fifth each lack one
// required attribute: relativePoint, anchored and windowName. The last is complete but names a
// window that does not exist, which shows only when the positions are created.
TEST_F(XmlServiceRecordsTest, DefaultPositionsReachTheirWindows) {
    KtWnd* a = ConstructObject<KtWnd>();
    a->SetWindowName(u"Alpha");
    a->SetHandle(RootWnd->RegisterChildWindow(a, KWS_VISIBLE));
    // The position finds its window by name, so the hand-made window is entered under the name the
    // items use.
    XMLUIManager::GetInstance()->GetWindowMap().Set(u"Alpha", a);
    Log->ExpectLine(u"XMLDefaultPositionItemData:relativePoint is not defined!!");
    Log->ExpectLine(u"XMLDefaultPositionItemData:anchored is not defined!!");
    Log->ExpectLine(u"XMLDefaultPositionData:windowName is not defined!!");
    Log->ExpectLine(u"mismatched window name : Missing");
    ASSERT_TRUE(Process("<DefaultPosition>"
                        "<DefaultPositionItem windowName=\"Alpha\"><Position relativePoint=\"TopRight\" anchored=\"false\"/></DefaultPositionItem>"
                        "<DefaultPositionItem windowName=\"Alpha\"><Position relativePoint=\"BottomLeft\" offsetX=\"5\" offsetY=\"-7\" anchored=\"true\"/>"
                        "<Size width=\"300\"/></DefaultPositionItem>"
                        "<DefaultPositionItem windowName=\"Alpha\"><Position anchored=\"true\"/></DefaultPositionItem>"
                        "<DefaultPositionItem windowName=\"Alpha\"><Position relativePoint=\"TopLeft\"/></DefaultPositionItem>"
                        "<DefaultPositionItem><Position relativePoint=\"TopLeft\" anchored=\"true\"/></DefaultPositionItem>"
                        "<DefaultPositionItem windowName=\"Missing\"><Position relativePoint=\"TopLeft\" anchored=\"true\"/></DefaultPositionItem>"
                        "</DefaultPosition>"));
    ASSERT_EQ(Data->GetDefaultPositionDataList().Num(), 1);
    const TArray<XMLDefaultPositionItemData*>& items = Data->GetDefaultPositionDataList()(0)->GetItems();
    ASSERT_EQ(items.Num(), 3);  // the three invalid items are left out
    EXPECT_EQ(items(0)->GetOffsetX(), 0);  // a missing offset is 0
    // A missing width or height is kept as -1, which tells it apart from a given size.
    EXPECT_EQ(items(0)->GetWidth(), -1);
    EXPECT_EQ(items(1)->GetWidth(), 300);
    EXPECT_EQ(items(1)->GetHeight(), -1);

    // The unknown window is logged and passed over, and the call still succeeds.
    ASSERT_TRUE(Data->CreateDefaultPosition());
    // The later item for the same window replaces the earlier one's information.
    KtPositionInfo* info = a->GetDefaultPositionInfo();
    ASSERT_NE(info, nullptr);
    // Points are numbered row by row from TopLeft as 1, which makes CenterCenter 5 and BottomLeft
    // 7. The first item's TopRight is gone.
    EXPECT_EQ(info->GetRelativePoint(), 7);
    EXPECT_EQ(info->GetAnchored(), 1);
    KtPoint offset;
    info->GetOffset(offset);
    EXPECT_EQ(offset, KtPoint(5, -7));
    EXPECT_EQ(info->GetWidth(), 300);
    EXPECT_EQ(info->GetHeight(), -1);
    EXPECT_EQ(Log->Count(u"mismatched window name : Missing"), 1);
    // The window leaves the map and the root before it is deleted, so neither keeps a pointer to
    // freed memory.
    XMLUIManager::GetInstance()->RemoveWindow(u"Alpha");
    RootWnd->UnRegisterChildWindow(a->GetHandle());
    delete a;
}

// An option needs a section, and each of its items needs a name and a default; a section without
// items is accepted.
TEST_F(XmlServiceRecordsTest, OptionRecordsAreReadAndFreedWithTheDefinitions) {
    ASSERT_TRUE(Process("<Option section=\"Game\"><OptionItem name=\"ShowZoneTitle\" default=\"true\"/></Option>"
                        "<Option section=\"Video\"/>"));
    ASSERT_EQ(Data->GetOptionDataList().Num(), 2);
    EXPECT_TRUE(Data->GetOptionDataList()(0)->GetSection().Equals(u"Game"));
    EXPECT_TRUE(Data->GetOptionDataList()(0)->GetItems()(0)->GetDefault().Equals(u"true"));
    EXPECT_EQ(Data->GetOptionDataList()(1)->GetItems().Num(), 0);
    // Unloading the definitions frees them, so a second load does not pile them up.
    Data->DestroyUIData();
    EXPECT_EQ(Data->GetOptionDataList().Num(), 0);

    // The text "undefined" is the mark for a missing attribute, so writing it out as a default is
    // refused like leaving the default away.
    struct Case {
        const char* Option;
        const TCHAR* Message;
    } cases[] = {
        {"<Option><OptionItem name=\"A\" default=\"1\"/></Option>", u"XMLOptionData:failed to get section!!"},
        {"<Option section=\"S\"><OptionItem default=\"1\"/></Option>", u"XMLOptionData:name is not defined!!"},
        {"<Option section=\"S\"><OptionItem name=\"A\" default=\"undefined\"/></Option>", u"XMLOptionData:default is not defined!!"},
    };
    for (const Case& c : cases) {
        Log->ExpectLine(c.Message);
        Log->ExpectLine(u"XMLDataManager:failed to process OptionData!!");
        EXPECT_FALSE(Process(c.Option)) << c.Option;
        EXPECT_EQ(Log->Count(c.Message), 1);
        // A failed document keeps no option record, not even for the section that was being read.
        EXPECT_EQ(Data->GetOptionDataList().Num(), 0);
        Log->Clear();
    }
    // Options change nothing in the option file.
    EXPECT_EQ(ReadGameFile("System/Option.ini"), "");
}

// Writes the records to the file, frees them, reads them back and creates them, so each value is
// checked both in its record and at its destination. Beta is never made as a window, which is why
// creating its default position logs a mismatch at the end.
TEST_F(XmlServiceRecordsTest, KeyBindingsDefaultPositionsAndConstantsSurviveInterfaceXdat) {
    Log->ExpectLine(u"mismatched window name : Beta");
    ASSERT_TRUE(Process("<Shortcut name=\"Game\" state=\"GamingState\"><ShortcutItem key=\"F3\" subkey1=\"Ctrl\" command=\"ShowWindow Beta\"/></Shortcut>"
                        "<Shortcut><ShortcutItem key=\"Enter\" command=\"FocusChatWindow\"/></Shortcut>"
                        "<Option section=\"Game\"><OptionItem name=\"A\" default=\"1\"/></Option>"
                        "<DefaultPosition><DefaultPositionItem windowName=\"Beta\"><Position relativePoint=\"CenterCenter\" offsetX=\"3\" anchored=\"true\"/>"
                        "<Size width=\"10\" height=\"20\"/></DefaultPositionItem></DefaultPosition>"
                        "<Constant><ConstantInt id=\"1\" value=\"42\"/><ConstantString id=\"2\" value=\"Hello\"/>"
                        "<ConstantBool id=\"3\" value=\"true\"/><ConstantFloat id=\"4\" value=\"0.25\"/></Constant>"));
    ASSERT_TRUE(Data->SaveXdat());
    // The records are freed between saving and loading, so what is checked below can only have
    // come from the file.
    Data->DestroyUIData();
    ASSERT_TRUE(Data->LoadXdat());

    ASSERT_EQ(Data->GetShortcutDataList().Num(), 2);
    const XMLShortcutData* game = Data->GetShortcutDataList()(0);
    EXPECT_TRUE(game->GetName().Equals(u"Game"));
    EXPECT_TRUE(game->GetState().Equals(u"GamingState"));
    ASSERT_EQ(game->GetItems().Num(), 1);
    // The file carries key codes and not names: F3 is 114 and Ctrl is 17.
    EXPECT_EQ(game->GetItems()(0)->GetKey(), 114);
    EXPECT_EQ(game->GetItems()(0)->GetSubkey1(), 17);
    EXPECT_TRUE(game->GetItems()(0)->GetCommand().Equals(u"ShowWindow Beta"));
    // A set without a name comes back as "undefined", while a missing state comes back empty and
    // so binds without a state.
    EXPECT_TRUE(Data->GetShortcutDataList()(1)->GetName().Equals(u"undefined"));
    EXPECT_TRUE(Data->GetShortcutDataList()(1)->GetState().IsEmpty());

    ASSERT_EQ(Data->GetDefaultPositionDataList().Num(), 1);
    const XMLDefaultPositionItemData* dp = Data->GetDefaultPositionDataList()(0)->GetItems()(0);
    EXPECT_TRUE(dp->GetWindowName().Equals(u"Beta"));
    EXPECT_EQ(dp->GetRelativePoint(), 5);
    EXPECT_EQ(dp->GetOffsetX(), 3);
    EXPECT_EQ(dp->GetOffsetY(), 0);
    EXPECT_EQ(dp->GetAnchored(), 1);
    EXPECT_EQ(dp->GetWidth(), 10);
    EXPECT_EQ(dp->GetHeight(), 20);

    EXPECT_EQ(Data->GetOptionDataList().Num(), 0);  // options are not part of the file
    ASSERT_EQ(Data->GetConstantDataList().Num(), 1);
    ASSERT_TRUE(Data->CreateConstant());
    ASSERT_TRUE(Data->CreateShortcuts());
    ASSERT_TRUE(Data->CreateDefaultPosition());
    // None of these starting values equals the value expected below, so each getter has to write
    // its argument.
    INT i = 0;
    FString s;
    UBOOL b = 0;
    FLOAT f = 0;
    KtConstantManager* constants = Console->GetConstantManager();
    EXPECT_TRUE(constants->GetConstantInt(1, i) && i == 42);
    EXPECT_TRUE(constants->GetConstantString(2, s) && s.Equals(u"Hello"));
    EXPECT_TRUE(constants->GetConstantBool(3, b) && b == 1);
    EXPECT_TRUE(constants->GetConstantFloat(4, f) && f == 0.25f);
    EXPECT_TRUE(Bound(114, 17, 0, u"GamingState").Command.Equals(u"ShowWindow Beta"));
    // 13 is the code of Enter.
    EXPECT_TRUE(Bound(13, 0, 0, u"").Command.Equals(u"FocusChatWindow"));
}

// A file with every section: each truncation fails whole and leaves no record of any kind; a
// damaged count in a later section does the same.
TEST_F(XmlServiceRecordsTest, ADamagedServiceSectionFailsTheWholeImport) {
    Log->ExpectLine(u"is damaged, nothing imported");
    Log->ExpectLine(u"Archive");
    Log->ExpectLine(u"archive");
    ASSERT_TRUE(Process("<Window><DefaultProperty name=\"W\"><Size><AbsoluteSize width=\"10\" height=\"10\"/></Size>"
                        "<Position/></DefaultProperty></Window>"
                        "<Shortcut name=\"K\"><ShortcutItem key=\"F5\" command=\"C\"/></Shortcut>"
                        "<DefaultPosition><DefaultPositionItem windowName=\"W\"><Position relativePoint=\"TopLeft\" anchored=\"true\"/>"
                        "</DefaultPositionItem></DefaultPosition>"
                        "<Constant><ConstantString id=\"1\" value=\"v\"/></Constant>"));
    ASSERT_TRUE(Data->SaveXdat());
    // The intact file is kept in memory, since every trial below overwrites the one on disk.
    const std::string good = ReadGameFile("System/Interface.xdat");
    Data->DestroyUIData();
    // No count can be negative, so the sum is 0 only when all four lists are empty.
    auto nothing = [this] {
        return Data->GetWindowDataList().Num() + Data->GetShortcutDataList().Num() +
                   Data->GetDefaultPositionDataList().Num() + Data->GetConstantDataList().Num() ==
               0;
    };
    // The constant section is the last 30 bytes: the record count, the integer list's count,
    // the string list (count, id, the string "v" as count 2 and two bytes), and the boolean and
    // float lists' counts. A file cut exactly before it reads as one without constants, as the
    // files of earlier builds do.
    const size_t constants = good.size() - 30;
    // Every length from one byte to one short of the whole is tried; the whole file is loaded at
    // the end.
    for (size_t n = 1; n < good.size(); ++n) {
        WriteGameFile("System/Interface.xdat", good.substr(0, n));
        if (n == constants) {
            EXPECT_TRUE(Data->LoadXdat());
            EXPECT_EQ(Data->GetConstantDataList().Num(), 0);
            // This load succeeded and brought in the other sections, so they are freed before the
            // next length is tried.
            Data->DestroyUIData();
            continue;
        }
        // An assertion stops the test at the first wrong length instead of reporting one failure
        // for each byte of the file.
        ASSERT_FALSE(Data->LoadXdat()) << n;
        ASSERT_TRUE(nothing()) << n;
    }
    // A huge string count in the constant section fails the import.
    const INT huge = 0x7FFFFFF0;
    // Behind this point lie the string's count and its two bytes, 6 in all, and then the boolean
    // and float counts, 8 in all.
    const size_t stringCount = good.size() - 8 - 6;
    // Four bytes are replaced by four, so the file keeps its length and only the count is wrong.
    // It now promises far more characters than the file holds.
    std::string damaged = good.substr(0, stringCount) + std::string(reinterpret_cast<const char*>(&huge), 4) +
                          good.substr(stringCount + 4);
    WriteGameFile("System/Interface.xdat", damaged);
    EXPECT_FALSE(Data->LoadXdat());
    EXPECT_TRUE(nothing());
    WriteGameFile("System/Interface.xdat", good);
    // The intact file still loads after all the failures, so a refused import leaves nothing in
    // Data that blocks a later one.
    EXPECT_TRUE(Data->LoadXdat());
    EXPECT_EQ(Data->GetConstantDataList().Num(), 1);
}

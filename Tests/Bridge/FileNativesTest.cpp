// The natives over files: ini values, replays, the inventory order file and folder listings,
// called through the real frame on a window script.
#include "BridgeWorld.h"

#include "FConfigCache.h"
#include "FFileManager.h"
#include "KWndUtil.h"
#include "NetworkInterface.h"
#include "RecordingNetwork.h"
#include "User.h"

#include <string>
#include <vector>

namespace {

class FileNativesTest : public BridgeTest {
protected:
    void SetUp() override {
        BridgeTest::SetUp();
        Script = MakeScript();
        WriteGameFile("System/Test.ini", "[Game]\nLevel=12\nSpeed=1.500000\nName=Kestrin\nWide=True\n");
    }
    void TearDown() override {
        GConfig->Reset();
        // The recording network is taken off the engine while the engine still lives.
        Network.reset();
        BridgeTest::TearDown();
    }
    // The character "Hero" on server 3 is the player.
    void BecomePlayer() {
        Network = std::make_unique<FRecordingNetwork>(World->Engine);
        Player.Name = u"Hero";
        Network->Net.AddUser(7, Player.Name, &Player);
        World->SpawnPlayerPawn(7);
        Console->SetServerNo(3);
    }
    // The player's order file, relative to the game folder.
    static std::string OrderFile() {
        return "iwo/" + KWndUtil::MakeInventoryOrderFileName(u"Hero", 3).Mid(7).ToUtf8();
    }
    TArray<INT> CallWithIds(const TCHAR* native, TArray<INT> ids) {
        FScriptCall call;
        call.OutRef(ids);
        Invoke(Script, native, call, nullptr);
        return ids;
    }
    std::string Replays() {
        FScriptCall call;
        TArray<FString> names;
        names.AddItem(u"stale");
        call.OutRef(names).Value(FString(u"..\\REPLAY")).Value(FString(u".QxR"));
        Invoke(Script, u"GetFileList", call, nullptr);
        std::string s;
        for (const FString& n : names) s += (s.empty() ? "" : " ") + n.ToUtf8();
        return s;
    }

    UUIScript* Script = nullptr;
    std::unique_ptr<FRecordingNetwork> Network;
    User Player;
};

// Each ini native: the value it reads (or leaves in its out parameter), its answer, and what a
// later read finds. Names that leave the game folder's own files are refused with a log line.
TEST_F(FileNativesTest, IniValuesAreReadAndWrittenThroughTheCache) {
    struct Case {
        const TCHAR* Native;
        const TCHAR* Key;
        FScriptValue Value; // the out parameter's value before a get, the value of a set
        const TCHAR* File;
        const char* Answer;  // of a get; "none" for a set
        const char* After;   // the out parameter after a get
    };
    const Case cases[] = {
        {u"GetINIInt", u"Level", FScriptValue::Int(-1), u"Test.ini", "true", "12"},
        {u"GetINIFloat", u"Speed", FScriptValue::Float(0.f), u"Test.ini", "true", "1.500000"},
        {u"GetINIString", u"Name", FScriptValue::String(u"x"), u"Test.ini", "true", "\"Kestrin\""},
        {u"GetINIBool", u"Wide", FScriptValue::Bool(0), u"Test.ini", "true", "1"},
        {u"GetINIInt", u"Missing", FScriptValue::Int(77), u"Test.ini", "false", "77"},
        {u"GetINIBool", u"Wide", FScriptValue::Bool(1), u"Absent.ini", "false", "1"},
        {u"SetINIString", u"Title", FScriptValue::String(u"Keeper"), u"Test.ini", "none", ""},
        {u"GetINIString", u"Title", FScriptValue::String(u""), u"Test.ini", "true", "\"Keeper\""},
        {u"SetINIInt", u"Level", FScriptValue::Int(13), u"Test.ini", "none", ""},
        {u"GetINIInt", u"Level", FScriptValue::Int(0), u"Test.ini", "true", "13"},
        {u"SetINIFloat", u"Speed", FScriptValue::Float(2.25f), u"Test.ini", "none", ""},
        {u"GetINIFloat", u"Speed", FScriptValue::Float(0.f), u"Test.ini", "true", "2.250000"},
        {u"SetINIBool", u"Wide", FScriptValue::Bool(0), u"Test.ini", "none", ""},
        {u"GetINIBool", u"Wide", FScriptValue::Bool(1), u"Test.ini", "true", "0"},
        {u"SetINIInt", u"Level", FScriptValue::Int(5), u"New.ini", "none", ""},
        {u"RefreshINI", nullptr, FScriptValue(), u"New.ini", "none", ""},
        {u"GetINIInt", u"Level", FScriptValue::Int(0), u"New.ini", "true", "5"},
        {u"GetINIInt", u"Level", FScriptValue::Int(9), u"..\\System\\Test.ini", "false", "9"},
        {u"GetINIInt", u"Level", FScriptValue::Int(9), u"Sub/../Test.ini", "false", "9"},
        {u"GetINIInt", u"Level", FScriptValue::Int(9), u"C:\\Game\\System\\Test.ini", "false", "9"},
        {u"GetINIInt", u"Level", FScriptValue::Int(9), u"\\Test.ini", "false", "9"},
        {u"SetINIInt", u"Level", FScriptValue::Int(1), u"../Escape.ini", "none", ""},
        {u"RefreshINI", nullptr, FScriptValue(), u"/Test.ini", "none", ""},
    };
    for (const Case& c : cases) {
        const std::string what = FString(c.Native).ToUtf8() + " " + FString(c.File).ToUtf8();
        const FString file(c.File);
        const UBOOL refused = file.InStr(u"..") != INDEX_NONE || file.InStr(u":") != INDEX_NONE ||
                              file.StartsWith(u"\\") || file.StartsWith(u"/");
        if (refused) Log->ExpectLine(FString(c.Native) + u": refused the file name \"" + file + u"\"");
        FScriptCall call;
        FScriptValue value = c.Value;
        INT i = value.IntValue;
        FLOAT f = value.FloatValue;
        FString s = value.StrValue;
        const UBOOL isGet = FString(c.Native).StartsWith(u"Get");
        if (c.Key) {
            call.Value(FString(u"Game")).Value(FString(c.Key));
            if (!isGet) call.Value(value);
            else if (value.Type == ST_Int || value.Type == ST_Bool) call.Ref(value, &i, nullptr, nullptr);
            else if (value.Type == ST_Float) call.OutRef(f);
            else call.OutRef(s);
        }
        call.Value(file);
        FScriptResult result(ST_Bool);
        Invoke(Script, c.Native, call, isGet ? &result : nullptr);
        if (!isGet) continue;
        EXPECT_EQ(Text(result), c.Answer) << what;
        const FScriptValue after = value.Type == ST_Float    ? FScriptValue::Float(f)
                                   : value.Type == ST_String ? FScriptValue::String(s)
                                                             : FScriptValue::Int(i);
        EXPECT_EQ(after.ToString().ToUtf8(), c.After) << what;
    }
    EXPECT_EQ(Log->Count(u"refused the file name"), 6);
    EXPECT_EQ(ReadGameFile("System/New.ini").find("Level=5") != std::string::npos, true);
}

// The ini natives write settings only: a file that is no ".ini" file of the system folder (a
// game-data table, a file of a sub-folder) is refused with a line and left as it was, so the
// next start still reads its tables.
TEST_F(FileNativesTest, IniNativesTakeOnlyIniFilesOfTheSystemFolder) {
    WriteGameFile("System/GameData/Item.json", "[]");
    WriteGameFile("System/Notes.txt", "notes");
    WriteGameFile("System/Sub/Deep.ini", "[Game]\nLevel=3\n");
    struct Case {
        const TCHAR* File;
        const char* Path;  // under the game folder; its bytes stay as they were
        const char* Bytes;
    } refused[] = {
        {u"GameData\\Item.json", "System/GameData/Item.json", "[]"},
        {u"GameData/Item.json", "System/GameData/Item.json", "[]"},
        {u"Notes.txt", "System/Notes.txt", "notes"},
        {u"Sub\\Deep.ini", "System/Sub/Deep.ini", "[Game]\nLevel=3\n"},
        {u".ini", nullptr, nullptr},
        {u"Test.ini.json", nullptr, nullptr},
    };
    for (const Case& c : refused) {
        const FString file(c.File);
        for (const TCHAR* native : {u"SetINIString", u"SetINIInt", u"RefreshINI"}) {
            Log->ExpectLine(FString(native) + u": refused the file name \"" + file + u"\" (only .ini files of the system folder)");
            FScriptCall call;
            if (!FString(native).Equals(u"RefreshINI")) call.Value(FString(u"Game")).Value(FString(u"Level"));
            if (FString(native).Equals(u"SetINIString")) call.Value(FString(u"x"));
            if (FString(native).Equals(u"SetINIInt")) call.Value(7);
            call.Value(file);
            Invoke(Script, native, call, nullptr);
        }
        INT level = 9;
        FScriptCall get;
        get.Value(FString(u"Game")).Value(FString(u"Level")).OutRef(level).Value(file);
        FScriptResult result(ST_Bool);
        Log->ExpectLine(FString(u"GetINIInt: refused the file name \"") + file + u"\"");
        Invoke(Script, u"GetINIInt", get, &result);
        EXPECT_EQ(Text(result), "false") << file.ToUtf8();
        EXPECT_EQ(level, 9) << file.ToUtf8();
        if (GConfig) GConfig->Flush(0);
        if (c.Path) {
            EXPECT_EQ(ReadGameFile(c.Path), c.Bytes) << file.ToUtf8();
        }
    }
    EXPECT_EQ(Log->Count(u"(only .ini files of the system folder)"), 4 * 6);
}

// The extension counts in any letter case: "Upper.INI" is a settings file of the system folder.
TEST_F(FileNativesTest, AnIniFileNameIsTakenInAnyLetterCase) {
    FScriptCall set;
    set.Value(FString(u"Game")).Value(FString(u"Level")).Value(7).Value(FString(u"Upper.INI"));
    Invoke(Script, u"SetINIInt", set, nullptr);
    INT level = 0;
    FScriptCall get;
    get.Value(FString(u"Game")).Value(FString(u"Level")).OutRef(level).Value(FString(u"Upper.INI"));
    FScriptResult result(ST_Bool);
    Invoke(Script, u"GetINIInt", get, &result);
    EXPECT_EQ(Text(result), "true");
    EXPECT_EQ(level, 7);
}

// BeginReplay takes the file check of the other file natives: a replay of the replay folder or
// a file of the system folder; a name that leaves the game folder is refused with a line and
// the replay manager is not called.
TEST_F(FileNativesTest, BeginReplayRefusesANameOutsideTheGameFolder) {
    struct Case {
        const TCHAR* File;
        bool Taken;
    } cases[] = {
        {u"..\\REPLAY\\R0000001.QxR", true},
        {u"../REPLAY/R0000002.QxR", true},
        {u"R0000003.QxR", true},
        {u"..\\..\\Other\\R.QxR", false},
        {u"..\\REPLAY\\..\\..\\R.QxR", false},
        {u"..\\REPLAY\\", false},
        {u"C:\\Game\\REPLAY\\R.QxR", false},
        {u"/tmp/R.QxR", false},
        {u"..\\System\\R.QxR", false},
    };
    for (const Case& c : cases) {
        World->ReplayManager.Log.Clear();
        if (!c.Taken) Log->ExpectLine(FString(u"BeginReplay: refused the file name \"") + c.File + u"\"");
        Call(Script, u"BeginReplay", {FScriptValue::String(c.File), FScriptValue::Int(1), FScriptValue::Int(2)});
        ASSERT_EQ(World->ReplayManager.Log.Lines.Num(), c.Taken ? 1 : 0) << FString(c.File).ToUtf8();
        if (c.Taken) {
            EXPECT_EQ(World->ReplayManager.Log.Lines(0).ToUtf8(), (FString(u"OnPublicLoad ") + c.File + u" 1,2").ToUtf8());
        }
    }
    EXPECT_EQ(Log->Count(u"BeginReplay: refused the file name"), 6);
}

TEST_F(FileNativesTest, ReplaysStartThroughTheReplayManagerAndFilesAreErasedByTheirBaseName) {
    Call(Script, u"BeginReplay", {FScriptValue::String(u"..\\REPLAY\\R0000001.QxR"), FScriptValue::Int(1), FScriptValue::Int(2)});
    Call(Script, u"BeginPlay", {});
    EXPECT_EQ(World->ReplayManager.Log.Lines.Num(), 2);
    EXPECT_TRUE(World->ReplayManager.Log.Lines(0).Equals(u"OnPublicLoad ..\\REPLAY\\R0000001.QxR 1,2"));
    EXPECT_TRUE(World->ReplayManager.Log.Lines(1).Equals(u"SetState 0"));
    World->ReplayManager.Log.Clear();
    GIsBenchmarking = 0;
    Call(Script, u"BeginBenchMark", {});
    EXPECT_EQ(GIsBenchmarking, 1);
    ASSERT_EQ(World->ReplayManager.Log.Lines.Num(), 2);
    EXPECT_TRUE(World->ReplayManager.Log.Lines(1).Equals(u"ResetBMData"));

    for (const char* f : {"REPLAY/ABCDEFGH.QxR", "REPLAY/IJKLMNOP.QxR", "REPLAY/ABC.QxR", "REPLAY/QRSTUVWX.QxR", "REPLAY/Note.txt"})
        WriteGameFile(f, "replay");
    EXPECT_EQ(Replays(), "ABC.QxR ABCDEFGH.QxR IJKLMNOP.QxR QRSTUVWX.QxR");
    const struct {
        const TCHAR* Name;
        const char* Left;
    } erases[] = {{u"ABCDEFGH.QxR", "ABC.QxR IJKLMNOP.QxR QRSTUVWX.QxR"},
                  {u"..\\REPLAY\\IJKLMNOP.QxR", "ABC.QxR QRSTUVWX.QxR"},
                  {u"ABC", "QRSTUVWX.QxR"},
                  {u"QRSTUVWXYZ", ""},
                  {u"ZZZ", ""}};
    for (const auto& e : erases) {
        Call(Script, u"EraseReplayFile", {FScriptValue::String(e.Name)});
        EXPECT_EQ(Replays(), e.Left) << FString(e.Name).ToUtf8();
    }
    // A base name with a folder in it is refused, so a script cannot delete outside the folder.
    WriteGameFile("System/Keep.QxR", "keep");
    for (const TCHAR* name : {u"..\\Keep", u"..", u"a/b"}) {
        Log->ExpectLine(u"EraseReplayFile: refused the file name");
        Call(Script, u"EraseReplayFile", {FScriptValue::String(name)});
    }
    EXPECT_EQ(ReadGameFile("System/Keep.QxR"), "keep");
    // No match, and a pattern longer than 255 characters, give empty lists.
    EXPECT_EQ(Replays(), "");
    Log->ExpectLine(u"GetFileList: the pattern is longer than 255 characters");
    FScriptCall call;
    TArray<FString> names;
    names.AddItem(u"stale");
    call.OutRef(names).Value(FString(300, u'a')).Value(FString(u".QxR"));
    Invoke(Script, u"GetFileList", call, nullptr);
    EXPECT_EQ(names.Num(), 0);
}

TEST_F(FileNativesTest, InventoryOrderIsSavedAndLoadedAsLittleEndianIds) {
    // Without a character nothing is written and the ids stay.
    TArray<INT> ids;
    ids.AddItem(1);
    ids.AddItem(256);
    EXPECT_EQ(CallWithIds(u"LoadInventoryOrder", ids).Num(), 2);
    CallWithIds(u"SaveInventoryOrder", ids);
    TArray<FString> files;
    GFileManager->FindFiles(files, u"..\\iwo\\*", 1, 0);
    EXPECT_EQ(files.Num(), 0);
    BecomePlayer();
    // No file yet: the script's array is kept.
    EXPECT_EQ(CallWithIds(u"LoadInventoryOrder", ids).Num(), 2);

    CallWithIds(u"SaveInventoryOrder", ids);
    EXPECT_EQ(ReadGameFile(OrderFile()), std::string("\x01\x00\x00\x00\x00\x01\x00\x00", 8));
    const TArray<INT> loaded = CallWithIds(u"LoadInventoryOrder", TArray<INT>());
    ASSERT_EQ(loaded.Num(), 2);
    EXPECT_EQ(loaded(0), 1);
    EXPECT_EQ(loaded(1), 256);

    // 10 bytes give 2 ids; the last 2 bytes are ignored.
    WriteGameFile(OrderFile(), std::string("\x05\x00\x00\x00\xFF\xFF\xFF\xFF\x07\x00", 10));
    const TArray<INT> ten = CallWithIds(u"LoadInventoryOrder", ids);
    ASSERT_EQ(ten.Num(), 2);
    EXPECT_EQ(ten(0), 5);
    EXPECT_EQ(ten(1), -1);

    // An empty array makes an empty file, which loads as no ids.
    CallWithIds(u"SaveInventoryOrder", TArray<INT>());
    EXPECT_EQ(ReadGameFile(OrderFile()), "");
    EXPECT_EQ(CallWithIds(u"LoadInventoryOrder", ids).Num(), 0);
}

} // namespace

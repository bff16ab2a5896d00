// The interface folder beside the working folder.
#include "KWindowTestEnv.h"

#include "FFileManager.h"
#include "KWndUtil.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

class KWndUtilFoldersTest : public KWindowTest {};

// Rows cover a parent whose name begins with or holds "System" (SystemTest, MySystem) and a
// working folder spelled in three letter cases. Replacing the word anywhere in the path would turn
// SystemTest into something else and fail the first row. A working folder of another name is
// answered as it stands, so Bin gives Games/Sample/Bin.
TEST_F(KWndUtilFoldersTest, OnlyTheWorkingFoldersOwnNameBecomesInterface) {
    struct Case {
        const char* Game;  // under the temporary folder
        const char* Work;  // the working folder's name
        const char* Interface;
    } cases[] = {
        {"SystemTest/Game", "System", "SystemTest/Game/Interface"},
        {"systemtest/MySystem", "system", "systemtest/MySystem/Interface"},
        {"Games/Sample", "SYSTEM", "Games/Sample/Interface"},
        {"Games/Sample", "Bin", "Games/Sample/Bin"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Game + std::string("/") + c.Work);
        const std::string game = GameDir() + "/" + c.Game;
        // Accepts folders that already exist, which the fourth row needs because the third has
        // made Games/Sample.
        fs::create_directories(game + "/" + c.Work);
        ASSERT_TRUE(GFileManager->SetRoot(FString::FromUtf8(game.c_str())));
        ASSERT_TRUE(GFileManager->SetDefaultDirectory(*FString::FromUtf8((std::string("..\\") + c.Work).c_str())));
        // The expected side goes through canonical because the answer is a resolved path; a
        // temporary folder reached through a link would otherwise compare unequal.
        EXPECT_EQ(KWndUtil::GetInterfaceDir().ToUtf8(), fs::canonical(GameDir()).string() + "/" + c.Interface);
    }
}

}  // namespace

// Dot entries count as neither kind when they carry the directory bit, and the match is on the
// whole name, so "..." and ".hidden" remain folders. Without that bit even ".." is a file, as is
// an entry with no attributes at all.
TEST_F(KWndUtilFoldersTest, ListedEntriesAreFoldersOfTheirOwnOrFiles) {
    struct Case {
        DWORD attributes;
        const char16_t* name;
        BOOL directory;
        BOOL file;
    } cases[] = {
        {FILE_ATTRIBUTE_DIRECTORY, u"Classes", 1, 0},
        {FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY, u"Old", 1, 0},
        {FILE_ATTRIBUTE_DIRECTORY, u".", 0, 0},
        {FILE_ATTRIBUTE_DIRECTORY, u"..", 0, 0},
        {FILE_ATTRIBUTE_DIRECTORY, u"...", 1, 0},
        {FILE_ATTRIBUTE_DIRECTORY, u".hidden", 1, 0},
        {FILE_ATTRIBUTE_NORMAL, u"Window.xml", 0, 1},
        {FILE_ATTRIBUTE_NORMAL, u"..", 0, 1},
        {0, u"plain", 0, 1},
    };
    for (const Case& c : cases) {
        WIN32_FIND_DATAW entry;
        entry.dwFileAttributes = c.attributes;
        for (INT i = 0; c.name[i]; ++i) entry.cFileName[i] = c.name[i];
        // Compared with exactly 1 or 0: returning the masked attribute bit, which is 0x10 for a
        // directory, would fail here.
        EXPECT_EQ(KWndUtil::IsValidDirectory(entry), c.directory) << ::testing::PrintToString(FString(c.name));
        EXPECT_EQ(KWndUtil::IsValidFile(entry), c.file) << ::testing::PrintToString(FString(c.name));
    }
}

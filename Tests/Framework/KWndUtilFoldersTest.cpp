// The interface folder beside the working folder.
#include "KWindowTestEnv.h"

#include "FFileManager.h"
#include "KWndUtil.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

class KWndUtilFoldersTest : public KWindowTest {};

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
        fs::create_directories(game + "/" + c.Work);
        ASSERT_TRUE(GFileManager->SetRoot(FString::FromUtf8(game.c_str())));
        ASSERT_TRUE(GFileManager->SetDefaultDirectory(*FString::FromUtf8((std::string("..\\") + c.Work).c_str())));
        EXPECT_EQ(KWndUtil::GetInterfaceDir().ToUtf8(), fs::canonical(GameDir()).string() + "/" + c.Interface);
    }
}

}  // namespace

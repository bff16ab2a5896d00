// A program that embeds the interface module: the engine stand-in's world over a game folder,
// the console made as an engine object of the module's console class, the definitions converted
// into Interface.xdat, the console started, a few frames and a mouse move fed to it, and what
// the last frame drew read from the recording canvas. docs/embedding.md walks through it.
#include <KWindow/Core.h>
#include <KWindow/EngineGlobals.h>
#include <KWindow/FEngineWorld.h>
#include <KWindow/FQxGameData.h>
#include <KWindow/KConsoleWnd.h>
#include <KWindow/UMaterial.h>
#include <KWindow/UQxConsoleWnd.h>
#include <KWindow/Win32.h>

#include <cstdio>
#include <string>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: kwindow-embedding GAME_FOLDER\n");
        return 2;
    }
    const std::string game = argv[1];

    // 1. The game folder: files, the System folder as the working folder, textures, game data.
    if (!GFileManager->SetRoot(FString::FromUtf8(game.c_str())) || chdir((game + "/System").c_str()) != 0) {
        std::fprintf(stderr, "%s is no game folder\n", game.c_str());
        return 1;
    }
    UTexture::SetTextureFolder(game + "/Textures");
    UTexture::RegisterLoader();
    if (!GQxGameData->Load(0)) {
        std::fprintf(stderr, "the game data of %s does not load\n", game.c_str());
        return 1;
    }

    // 2. The engine world and the console, an engine object of the module's console class
    //    (registered as "ConsoleWnd"; a program that loads the module at run time, as the host
    //    does, finds the class by that name).
    FEngineWorld world;
    if (!world.IsComplete()) return 1;
    UQxConsoleWnd* console = Cast<UQxConsoleWnd>(UObject::StaticConstructObject(KConsoleWnd::StaticClass()));
    if (!console) {
        std::fprintf(stderr, "the module registers no console\n");
        return 1;
    }
    console->AddToRoot();
    GQxConsole = console;

    // 3. The definitions into Interface.xdat, then the start-up, which imports it.
    console->InitForXMLConvert();
    const INT converted = console->XMLConvert();
    console->DestroyForXMLConvert();
    if (!converted || !console->Init(world.Engine)) {
        std::fprintf(stderr, "the console did not start\n");
        return 1;
    }

    // 4. Frames: the tick, then the drawing pass onto the engine's canvas; input between them.
    INT drawn = 0;
    for (INT frame = 0; frame < 3; ++frame) {
        world.Canvas->ClearCalls();
        console->Tick(1.f / 30.f);
        console->DispatchWndMsg(WM_MOUSEMOVE, 0, MAKELPARAM(100 + frame, 100));
        console->ConsolePostRender(world.Canvas);
        drawn = world.Canvas->Describe().Num();
    }
    std::printf("embedding: the last frame drew %d canvas operation(s)\n", drawn);

    console->RemoveFromRoot();
    GQxConsole = nullptr;
    delete console;
    return drawn > 0 ? 0 : 1;
}

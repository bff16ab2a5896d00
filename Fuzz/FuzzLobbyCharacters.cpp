// Character records of the server's lobby list, with every field from the input (level,
// experience, HP and MP with their maximums, criminal rate, blocked flag, deletion countdown,
// class, last-used flag, mesh type, the name), handed to the lobby one after another; then every
// slot is selected, the status panel and the names over the pawns are painted, and start,
// delete and its answer are tried. The lobby never holds more than seven characters, and no
// value from the server reaches undefined behaviour.
#include "FuzzSupport.h"
#include "FuzzWorld.h"

#include "AActor.h"
#include "FEngineWorld.h"
#include "KConsoleWnd.h"
#include "KModuleState.h"
#include "KtGDevice.h"
#include "KtLobbyWnd.h"
#include "KtPawnSelectWnd.h"
#include "KtVirtualWndMain.h"
#include "User.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {
struct FWorld {
    FEngineWorld* Engine = nullptr;
    KConsoleWnd* Console = nullptr;
    KtVirtualWndMain* Root = nullptr;
    KtWnd* RootWnd = nullptr;
    KtLobbyWnd* Lobby = nullptr;
    KtGDevice* Device = nullptr;

    FWorld() {
        FuzzSilenceLogs();
        Engine = new FEngineWorld();
        Console = ConstructObject<KConsoleWnd>();
        Console->AddToRoot();
        Console->m_Engine = Engine->Engine;
        KModule().Console = Console;
        Root = ConstructObject<KtVirtualWndMain>();
        Console->SetWndMain(Root);
        RootWnd = ConstructObject<KtWnd>();
        RootWnd->SetWindowSize(1024.f, 768.f);
        RootWnd->SetHandle(Root->RegisterKWindow(RootWnd, KWS_VISIBLE, nullptr));
        Console->SetRootWnd(RootWnd);
        Lobby = ConstructObject<KtLobbyWnd>();
        Lobby->SetWindowSize(1024.f, 716.f);
        Lobby->SetHandle(RootWnd->RegisterChildWindow(Lobby, KWS_VISIBLE));
        Device = ConstructObject<KtGDevice>();
        Device->SetCanvas(Engine->Canvas);
    }
};

struct FReader {
    const uint8_t* Data;
    size_t Size;
    size_t Pos = 0;
    bool More() const { return Pos < Size; }
    uint8_t Byte() { return Pos < Size ? Data[Pos++] : 0; }
    INT Word() {
        uint32_t w = 0;
        for (int i = 0; i < 4; ++i) w |= (uint32_t)Byte() << (8 * i);
        INT v;
        std::memcpy(&v, &w, 4);
        return v;
    }
    FString Text() {
        FString s;
        for (INT n = Byte() % 20; n > 0; --n) {
            const char16_t u = (char16_t)(Byte() | (Byte() << 8));
            s += u ? u : u' ';
        }
        return s;
    }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FWorld* world = new FWorld();
    KModule().Console = world->Console;
    FReader in{data, size};
    KtLobbyWnd* lobby = world->Lobby;
    lobby->ClearCharacterInfo();
    for (INT n = 0; n < 9 && in.More(); ++n) {
        User record;
        record.Level = in.Word();
        record.Exp = ((SQWORD)in.Word() << 32) | (uint32_t)in.Word();
        record.HP = in.Word();
        record.MaxHP = in.Word();
        record.MP = in.Word();
        record.MaxMP = in.Word();
        record.CriminalRate = in.Word();
        record.Blocked = in.Byte();
        record.DeleteSeconds = in.Word();
        record.Value218 = in.Word();
        record.ClassStep = in.Word();
        record.LastUsed = in.Byte() & 1;
        record.MeshType = in.Byte();
        record.Name = in.Text();
        record.PawnClassName = in.Byte() & 1 ? u"Engine.Pawn" : u"Engine.NoSuchPawn";
        lobby->AddCharacterInfo(record);
        if (lobby->GetCharacterCount() > KtPawnSelectWnd::SlotCount) __builtin_trap();
    }
    KtPawnSelectWnd* select = lobby->GetSelectWnd();
    for (INT slot = -1; slot <= KtPawnSelectWnd::SlotCount; ++slot) {
        select->SelectCharacter(slot);
        select->OnPaint(world->Device);
        lobby->OnPaint(world->Device);
        lobby->GameStart();
        lobby->DelCharacter();
        lobby->OnDelCharacterAnswer(0, 0);
    }
    // The stand-ins' records of this input go, so that a long run does not grow with them.
    FuzzForgetWorldRecords(*world->Engine);
    world->Console->BaseCalls.ClearCalls();
    FuzzReuseObjectNames();
    return 0;
}

#include "UQxConsoleWnd.h"

#include "AActor.h"
#include "UEngine.h"
#include "ULevel.h"
#include "UViewport.h"

IMPLEMENT_CLASS(UQxConsoleWnd)

#define CONSOLE_SLOT(Ret, Name, Params, Args) \
    Ret UQxConsoleWnd::Name Params { return SlotDefault<Ret>(); }
#define CONSOLE_BASE(Ret, Name, Params, Args) \
    Ret UQxConsoleWnd::Name Params { return BaseCalls.Record<Ret>(TEXT(#Name), std::forward_as_tuple Args); }
#define CONSOLE_OWN(Ret, Name, Params, Args)
#include "ConsoleSlots.def"
#undef CONSOLE_SLOT
#undef CONSOLE_BASE
#undef CONSOLE_OWN

// The frame tick runs every frame for the whole session, so it is counted rather than recorded.
void UQxConsoleWnd::Tick(FLOAT DeltaTime) {
    ++TickCount;
    LastDeltaTime = DeltaTime;
}

void UQxConsoleWnd::SetState(INT state) {
    BaseCalls.Record<void>(TEXT("SetState"), std::forward_as_tuple(state));
    m_State = state;
}

void UQxConsoleWnd::InsertSelectCharacterInfo(INT Slot, const User& Character) {
    BaseCalls.Record<void>(TEXT("InsertSelectCharacterInfo"), std::forward_as_tuple(Slot, Character));
    if (Slot < 0 || Slot >= LobbyCharacterCount) return;
    LobbyCharacters[Slot] = Character;
    // The scene marks the character's pawn as one of the lobby's, with its slot, and stands it
    // at the slot's place.
    if (APawn* pawn = Character.Pawn) {
        pawn->CharacterFlags |= 1;
        pawn->CharacterIndex = Slot;
        pawn->Location = LobbyPlace(Slot);
        pawn->Location.Z += pawn->CollisionHeight;
    }
}

FVector UQxConsoleWnd::LobbyPlace(INT Slot) {
    const INT row = Slot / 4, column = Slot % 4;
    return FVector(row * 120.f, (column - 1.5f) * 90.f, 0.f);
}

void UQxConsoleWnd::ResetSelectCharacterInfo() {
    BaseCalls.Record<void>(TEXT("ResetSelectCharacterInfo"), std::forward_as_tuple());
    for (User& character : LobbyCharacters) character = User();
}

// The default character gets a pawn in the level of the first viewport's actor, once.
void UQxConsoleWnd::SpawnDefaultCharacter(INT Index) {
    BaseCalls.Record<void>(TEXT("SpawnDefaultCharacter"), std::forward_as_tuple(Index));
    if (Index < 0 || Index >= DefaultCharacterCount || DefaultCharacters[Index].Pawn) return;
    UViewport* viewport = m_Engine && m_Engine->Client && m_Engine->Client->Viewports.Num() ? m_Engine->Client->Viewports(0) : nullptr;
    ULevel* level = viewport && viewport->Actor ? viewport->Actor->GetLevel() : nullptr;
    if (!level) return;
    DefaultCharacters[Index].Pawn = Cast<APawn>(level->SpawnActor(APawn::StaticClass(), FVector(), FRotator()));
}

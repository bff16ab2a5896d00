// The engine's console base class. The engine creates one console (the module's subclass),
// keeps it as GQxConsole and calls its virtual operations: the slots of ConsoleSlots.def, in
// slot order. Slots the module overrides have empty bodies here that answer 0, false or null;
// the operations the engine base implements itself (lobby characters, camera moves, intro music)
// keep a record of calls that tests read, and the base frame tick is counted. The console state
// (1 waiting, 2 login, 3 character creation, 4 lobby, 5 in game, 7 pawn viewer) is set with
// SetState.
#pragma once

#include "ConsoleSlotRecords.h"
#include "Core.h"
#include "EngineApi.h"
#include "FCallRecorder.h"
#include "FClanRecord.h"
#include "ItemPacketData.h"
#include "QxParamStack.h"
#include "UObject.h"
#include "User.h"
#include "Win32Types.h"

class UEngine;
class UCanvas;
class KtWnd;
class KtHtmlViewer;

class ENGINE_API UQxConsoleWnd : public UObject {
    DECLARE_CLASS(UQxConsoleWnd, UObject, 0, Engine)
public:
    UQxConsoleWnd() = default;

#define CONSOLE_SLOT(Ret, Name, Params, Args) virtual Ret Name Params;
#define CONSOLE_BASE(Ret, Name, Params, Args) virtual Ret Name Params;
#include "ConsoleSlots.def"
#undef CONSOLE_SLOT
#undef CONSOLE_BASE

    // The engine's console state.
    void SetState(INT state);
    INT GetState() const { return m_State; }

    // The lobby scene: the account's characters as the lobby handed them over
    // (InsertSelectCharacterInfo; ResetSelectCharacterInfo empties them) and the default
    // characters that the character creation previews, each with its pawn once spawned
    // (SpawnDefaultCharacter).
    enum : INT { LobbyCharacterCount = 8, DefaultCharacterCount = 18 };
    // Where the lobby scene stands the character of a slot (the centre of its pawn): four to a
    // row across the stage, the second row behind the first, on the floor at height 0.
    static FVector LobbyPlace(INT Slot);
    User LobbyCharacters[LobbyCharacterCount];
    User DefaultCharacters[DefaultCharacterCount];

    // The engine object, set by Init.
    UEngine* m_Engine = nullptr;
    // The calls of the operations the engine base implements (and SetState), in order.
    FCallRecorder BaseCalls;
    // The base frame ticks so far and the last frame time.
    INT TickCount = 0;
    FLOAT LastDeltaTime = 0;

protected:
    INT m_State = 0;
};

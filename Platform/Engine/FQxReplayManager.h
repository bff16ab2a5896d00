// The engine's replay manager, as a recorder: calls are noted in Log; answers are fields.
#pragma once

#include "Core.h"
#include "EngineApi.h"
#include "FEngineCallLog.h"

// Keeps replay state in public fields that a caller can preset and the getters return unchanged.
// The notifying methods log themselves and update State, Saving or BMScore, while no method here
// writes PublicMode, ChatData or PublicLoadAnswer. Every method is virtual, so a subclass can
// replace it.
class ENGINE_API FQxReplayManager {
public:
    FEngineCallLog Log;

    INT State = 0;
    UBOOL PublicMode = 0;
    UBOOL ChatData = 0;
    UBOOL Saving = 0;
    FString BMScore;
    UBOOL PublicLoadAnswer = 1;

    virtual ~FQxReplayManager() = default;
    virtual void SetState(INT state);
    virtual INT GetState() const { return State; }
    virtual UBOOL IsPublicMode() const { return PublicMode; }
    virtual UBOOL UseChatData() const { return ChatData; }
    virtual void OnSaveStart();
    virtual void OnSaveStop();
    virtual void OnSaveStartStop();
    virtual UBOOL OnPublicLoad(const FString& file, INT first, INT second);
    virtual void ResetBMData();
    virtual FString GetBMScore() const { return BMScore; }
};

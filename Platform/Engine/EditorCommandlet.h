// The engine's editor commandlet as the module uses it to rebuild its script package: the
// commandlet base, the text buffer that a failing compiler throws, and the make commandlet
// "Editor.MakeCommandlet", whose outcome tests and the host set beforehand.
#pragma once

#include "EngineApi.h"
#include "Core.h"
#include "UObject.h"

class ENGINE_API UCommandlet : public UObject {
    DECLARE_CLASS(UCommandlet, UObject, 0, Core)
public:
    // Prepares the commandlet to run.
    virtual void InitExecution() {}
    // Runs with the parameter text in a buffer of bufferSize characters, which the commandlet
    // may overwrite with its messages. 0 skipped, -1 failed, anything else succeeded.
    virtual INT Main(TCHAR* parms, INT bufferSize) { return 0; }
};

// A text of the engine, thrown by a compiler that stops with an error.
class ENGINE_API UTextBuffer : public UObject {
    DECLARE_CLASS(UTextBuffer, UObject, 0, Core)
public:
    FString Text;
};

class ENGINE_API UMakeCommandlet : public UCommandlet {
    DECLARE_CLASS(UMakeCommandlet, UCommandlet, 0, Editor)
public:
    void InitExecution() override;
    INT Main(TCHAR* parms, INT bufferSize) override;

    // What the next runs do: answer result after writing message into the parameter buffer
    // (when it is not empty), or, with throwText, throw a text buffer holding message.
    struct FOutcome {
        INT Result = 1;
        FString Message;
        UBOOL ThrowText = 0;
    };
    static void SetOutcome(const FOutcome& outcome);
    // The runs so far, and the parameter text of the last one.
    static INT GetRunCount();
    static FString GetLastParms();
    static void ResetOutcome();
};

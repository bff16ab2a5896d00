// One macro as the server described it (up to twelve steps: use a skill, do an action, run a
// command line, use a quick slot, wait) and its run: each frame while it runs, Tick measures how
// long the current step has lasted and starts the next one when the step's wait has passed or
// when the step may be left at once. The client game data store keeps the macros, starts and
// stops them and sets the waits of steps that wait for the server.
#pragma once

#include "FString.h"
#include "KWindowApi.h"
#include "TooltipInfo.h"

class KConsoleCmdParser;
class UTexture;
struct FMacroRecord;

// One step.
struct KWINDOW_API KtMacroItem {
    enum : INT { KIND_Skill = 1, KIND_Action = 2, KIND_Command = 3, KIND_Shortcut = 4, KIND_Item = 5, KIND_Wait = 6 };
    enum : INT { CommandSize = 33 };

    INT Kind = 0;
    INT ItemID = 0;
    INT Value1 = 0;
    INT Value2 = 0;
    INT Value3 = 0;
    FLOAT Wait = 0.f;       // seconds; 0 = none yet
    FLOAT StartMark = 0.f;  // the step's elapsed time is Clock - StartMark
    FLOAT Clock = 0.f;
    FString Command;

    void Clear() { *this = KtMacroItem(); }
    // A quick-slot step's slot, page (second value) x 12 + position (first value), or -1 when
    // that is no slot from 0 to 119; worked out in 64 bits, as the values come from the server.
    INT ShortcutSlot() const {
        const SQWORD slot = (SQWORD)Value2 * 12 + Value1;
        return slot >= 0 && slot < 120 ? (INT)slot : -1;
    }
};

class KWINDOW_API KtMacro {
public:
    enum : INT { StepCount = 12, NameSize = 13, DescriptionSize = 33, IconNameSize = 5 };
    // The system message that tells the player a macro may not run another macro.
    enum : INT { MSG_MacroInMacro = 1339 };

    KtMacro();
    ~KtMacro();
    KtMacro(const KtMacro&) = delete;
    KtMacro& operator=(const KtMacro&) = delete;

    // Takes the server's 1020-byte record apart. Step numbers and the step count are bounded to
    // the twelve steps: a step numbered above 12 is dropped, a count above 12 reads 12 steps.
    void SetMacro(const FMacroRecord& record);

    INT GetMacroID() const { return m_nMacroID; }
    const TCHAR* GetMacroName() const { return TextOrNull(m_Name); }
    const TCHAR* GetIconName() const { return TextOrNull(m_IconName); }
    const TCHAR* GetIconTextureName() const { return TextOrNull(m_IconTextureName); }
    const TCHAR* GetMacroDescription() const { return TextOrNull(m_Description); }
    void SetIconTextureName(const FString& name) { m_IconTextureName = name.Left(49); }
    UTexture* GetIconTexture() const { return m_pIconTexture; }
    void SetIconTexture(UTexture* texture) { m_pIconTexture = texture; }
    INT GetIconNum() const { return m_nIconNum; }
    INT GetStepCount() const { return m_nStepCount; }
    INT GetCurrentStep() const { return m_nCurrentStep; }
    KtMacroItem* GetStep(INT n) { return (DWORD)n < (DWORD)StepCount ? &m_Steps[n] : nullptr; }
    KConsoleCmdParser* GetCmdParser() const { return m_pParser; }
    // The macro's tooltip record, empty until its owner has a tooltip built into it.
    TooltipInfo& GetTooltipInfo() { return m_Tooltip; }
    const TooltipInfo& GetTooltipInfo() const { return m_Tooltip; }

    INT IsUsed() const { return m_bUsed; }
    void SetUsed(INT used) { m_bUsed = used; }

    // Starts step `step`: -1 when it is not below the step count or cannot start, else 1.
    INT ExecuteMacro(INT step);
    // Advances a running macro by the frame's seconds.
    void Tick(FLOAT seconds);
    void StopMacroExecution();

private:
    static const TCHAR* TextOrNull(const FString& text) { return text.Len() ? *text : nullptr; }
    // Stops this macro and tells the player that a macro may not run another one.
    void StopForMacroInMacro();
    // Whether the current step may be left as soon as it has no wait (Tick step 3); may stop
    // the macro, then answers -1.
    INT MayLeaveAtOnce(KtMacroItem& step);
    // The slot that a quick-slot command line names (page 1-10, position 1-12), or -1.
    INT CommandSlot(const FString& line, INT& commandType);

    TooltipInfo m_Tooltip;
    KtMacroItem m_Steps[StepCount];
    KConsoleCmdParser* m_pParser = nullptr;
    INT m_bUsed = 0;
    INT m_nMacroID = 0;
    INT m_nIconNum = 0;
    INT m_nStepCount = 0;
    INT m_nCurrentStep = 0;
    FString m_Name;
    FString m_Description;
    FString m_IconName;
    FString m_IconTextureName;
    UTexture* m_pIconTexture = nullptr;
};

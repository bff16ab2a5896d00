// One input context: what the input method holds for a window (composition and result with
// their attributes, clauses and cursor; candidate lists; open and conversion status), the
// record and private data that ImmLockIMC/ImmLockIMCC lend, and their lock counts.
#pragma once

#include "Imm.h"
#include "FString.h"
#include "TArray.h"

#include <memory>

// One candidate list as the input method shows it.
struct WIN32_API FImeCandidateList {
    TArray<FString> Candidates;
    DWORD Style = IME_CAND_READ;
    DWORD Selection = 0;
    DWORD PageStart = 0;
    DWORD PageSize = 9;
    // When not empty, the record that ImmGetCandidateListW hands out as it stands (an input
    // method's damaged record: counts and offsets that do not fit its size).
    TArray<BYTE> Raw;
};

class WIN32_API FInputContext {
public:
    FInputContext();

    // The window it is associated with (or was last).
    HWND Window = nullptr;

    FString CompStr;
    TArray<BYTE> CompAttr;
    TArray<DWORD> CompClause;
    LONG CursorPos = 0;
    LONG DeltaStart = 0;
    FString CompReadStr;
    TArray<BYTE> CompReadAttr;
    TArray<DWORD> CompReadClause;
    FString ResultStr;
    TArray<DWORD> ResultClause;
    FString ResultReadStr;
    TArray<DWORD> ResultReadClause;
    // 1 between WM_IME_STARTCOMPOSITION and WM_IME_ENDCOMPOSITION.
    BOOL Composing = FALSE;

    // Open lists by index (at most 4, as the system keeps).
    enum { MaxCandidateLists = 4 };
    std::unique_ptr<FImeCandidateList> CandidateLists[MaxCandidateLists];

    BOOL Open = FALSE;
    DWORD Conversion = IME_CMODE_ALPHANUMERIC;
    DWORD Sentence = IME_SMODE_NONE;

    // Lent by ImmLockIMC; fOpen and the modes are copied in at each lock.
    INPUTCONTEXT Record{};
    INT LockCount = 0;
    TArray<BYTE> PrivateData;
    INT PrivateLockCount = 0;

    // Clears the composition and result items (not the status).
    void ClearComposition();
    // The item of one GCS_ flag as bytes (strings without NUL); false for an unknown flag.
    UBOOL ItemBytes(DWORD flag, TArray<BYTE>& out) const;
    // The candidate list record of list index, laid out as ImmGetCandidateListW writes it;
    // empty when the list is not open.
    TArray<BYTE> CandidateListBytes(DWORD index) const;
};

// Contexts by handle.
WIN32_API HIMC Win32NewInputContext();
WIN32_API FInputContext* Win32FindInputContext(HIMC himc);
WIN32_API void Win32DeleteInputContext(HIMC himc);
// The context whose private-data handle is himcc, or null.
FInputContext* Win32FindInputContextByPrivate(HIMCC himcc);
void Win32ResetInputContexts();

// The reading strings of the phonetic Chinese input methods (the keys typed so far, before any
// candidate exists), asked of the input method through its exported "GetReadingString".
// Each Chinese IME class keeps its own export and its own lists of the input methods that need
// this work: the keyboard layouts, the file names accepted without the export, the versions.
#pragma once

#include "KWindowApi.h"
#include "CoreTypes.h"
#include "Imm.h"

struct KWINDOW_API FReadingStringKind {
    const UPTRINT* Layouts;
    INT LayoutCount;
    const char* const* FileNames;
    INT FileNameCount;
    const DWORD* Versions;
    INT VersionCount;
    // The class's export (module-wide, changed by every load).
    FGetReadingStringFunc* Function;
};

class KWINDOW_API KReadingString {
public:
    // Clears the class's export, then takes "GetReadingString" from the active layout's input
    // method file when it has one.
    static void LoadReadingStringAPI(const FReadingStringKind& kind);
    // The version of the active input method (major in the high half, minor in the low half)
    // when it is one that needs the reading work, else 0.
    static DWORD GetIMEVersion(const FReadingStringKind& kind);
    // Reads the reading through the export into buffer (StrSize units, cut at 1023); answers
    // its length (0: none, the buffer untouched) and the error index.
    static INT Read(const FReadingStringKind& kind, HIMC context, TCHAR* buffer, INT bufferSize, INT& errorIndex);
    // The ANSI code page of the active layout's locale into codePage; unchanged on failure.
    static void UpdateCodePage(INT& codePage);
};

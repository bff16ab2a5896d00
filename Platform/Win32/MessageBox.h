// The system's message box as a recorder: each call is kept with its texts and style, and
// answers the button that the test chose (IDOK unless set).
#pragma once

#include "Win32Types.h"
#include "FString.h"

#include <vector>

#define MB_OK 0x00000000
#define MB_OKCANCEL 0x00000001
#define MB_ABORTRETRYIGNORE 0x00000002
#define MB_YESNOCANCEL 0x00000003
#define MB_YESNO 0x00000004
#define MB_RETRYCANCEL 0x00000005
#define MB_ICONHAND 0x00000010
#define MB_ICONERROR MB_ICONHAND
#define MB_ICONQUESTION 0x00000020
#define MB_ICONEXCLAMATION 0x00000030
#define MB_ICONWARNING MB_ICONEXCLAMATION
#define MB_ICONASTERISK 0x00000040
#define MB_ICONINFORMATION MB_ICONASTERISK
#define MB_SYSTEMMODAL 0x00001000
#define MB_TASKMODAL 0x00002000
#define MB_SETFOREGROUND 0x00010000
#define MB_TOPMOST 0x00040000

#define IDOK 1
#define IDCANCEL 2
#define IDABORT 3
#define IDRETRY 4
#define IDIGNORE 5
#define IDYES 6
#define IDNO 7

struct FMessageBoxCall {
    HWND Owner;
    FString Text;
    FString Caption;
    UINT Type;
};

WIN32_API INT MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type);

WIN32_API const std::vector<FMessageBoxCall>& Win32MessageBoxCalls();
WIN32_API void Win32SetMessageBoxAnswer(INT answer);
void Win32ResetMessageBoxes();

/*
 * Records each message box call instead of showing it and returns the preset answer at once; the
 * reset empties the record and restores IDOK.
 */
#include "MessageBox.h"

namespace {
std::vector<FMessageBoxCall> GCalls;
INT GAnswer = IDOK;
}

INT MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type)
{
    GCalls.push_back(FMessageBoxCall{owner, FString(text), FString(caption), type});
    return GAnswer;
}

const std::vector<FMessageBoxCall>& Win32MessageBoxCalls()
{
    return GCalls;
}

void Win32SetMessageBoxAnswer(INT answer)
{
    GAnswer = answer;
}

void Win32ResetMessageBoxes()
{
    GCalls.clear();
    GAnswer = IDOK;
}

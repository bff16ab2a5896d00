/*
 * Appends each formatted call as a line and searches or joins the lines in call order.
 */
#include "FEngineCallLog.h"

#include <cstdarg>

void FEngineCallLog::Note(const TCHAR* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    Lines.AddItem(FString::VPrintf(fmt, args));
    va_end(args);
}

INT FEngineCallLog::Count(const TCHAR* prefix) const
{
    INT n = 0;
    const INT len = appStrlen(prefix);
    // Only the prefix's length is compared, so "SetRes" counts "SetRes 1024x768".
    for (const FString& l : Lines) n += appStrncmp(*l, prefix, len) == 0;
    return n;
}

FString FEngineCallLog::Joined() const {
    FString text;
    for (const FString& line : Lines) text += (text.IsEmpty() ? FString() : FString(u"; ")) + line;
    return text;
}

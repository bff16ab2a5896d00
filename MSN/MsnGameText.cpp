#include "MsnGameText.h"

#include "EngineGlobals.h"
#include "FQxGameData.h"
#include "MsnUtil.h"

FString MsnGameText::SystemMessage(INT number) {
    const FQxSystemMsgData* data = GQxGameData ? GQxGameData->GetSystemMsgData(number) : nullptr;
    return data ? data->Text : FString();
}

FString MsnGameText::SystemString(INT number) {
    const TCHAR* text = GQxGameData ? GQxGameData->GetSystemString(number) : nullptr;
    return text ? FString(text) : FString();
}

FString MsnGameText::Fit(const FString& text, INT size) {
    return text.Len() < size ? text : text.Left(size - 1);
}

bool MsnGameText::Substitute(FString& text, const TCHAR* parameter, const FString& value) {
    if (text.InStr(parameter) < 0) return false;
    Util::ReplaceString(text, parameter, value);
    return true;
}

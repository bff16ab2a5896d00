// The natives of UUIScript that format numbers, amounts and times, measure texts and do 64-bit
// arithmetic on the scripts' FINT64 values.
#include "UUIScript.h"

#include "AppTime.h"
#include "KConsoleWnd.h"
#include "KModuleState.h"
#include "FINT64.h"
#include "KWndUtil.h"
#include "KtGDevice.h"
#include "KtSize.h"
#include "ScriptBinding.h"
#include "WindowTwinNatives.h"

KW_UISCRIPT_NUMBER_NATIVES(KW_EXPORT_NATIVE, UUIScript)

namespace {

// The texts that the amount natives compose fit in 128 characters, terminator included.
constexpr INT AmountBufferSize = 128;

FString AmountInWords(const FString& digits, INT noUnit) {
    // The words are made from a copy: the utility removes leading zeros in place.
    TArray<TCHAR> in;
    for (INT i = 0; i <= digits.Len(); ++i) in.AddItem(digits[i]);
    TCHAR out[AmountBufferSize] = {};
    KWndUtil::ConvertNumToText(out, AmountBufferSize, in.GetData(), noUnit);
    return out;
}

FINT64 ToStruct(SQWORD value) {
    FINT64 out;
    KWndUtil::Int64ToStruct(value, out);
    return out;
}

} // namespace

// native function string MakeBuffTimeStr(int Seconds)
void UUIScript::execMakeBuffTimeStr(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(Seconds);
    P_FINISH;
    *(FString*)Result = KWndUtil::MakeTimeStr((DWORD)Seconds);
}

// native function string GetTimeString(): the system time as "hh:mm:ss".
void UUIScript::execGetTimeString(FFrame& Stack, RESULT_DECL) {
    P_FINISH;
    INT year, month, dayOfWeek, day, hour, minute, second, msec;
    appSystemTime(year, month, dayOfWeek, day, hour, minute, second, msec);
    *(FString*)Result = FString::Printf(u"%02d:%02d:%02d", hour, minute, second);
}

// The size of a text on the module's canvas, with every measuring value 0 but the sixth (the
// font slot): written into the two out parameters.
static void MeasureText(FFrame& Stack, INT font) {
    P_GET_STR(Text);
    P_GET_INT_REF(Width);
    P_GET_INT_REF(Height);
    P_FINISH;
    KtSize size;
    KtGDevice::GetTextSize(size, *Text, 0, 0, 0, 0, 0, font);
    Width = size.width;
    Height = size.height;
}

// native function GetTextSize(string Text, out int Width, out int Height)
void UUIScript::execGetTextSize(FFrame& Stack, RESULT_DECL) { MeasureText(Stack, 0); }

// native function GetZoneNameTextSize(string Text, out int Width, out int Height): in the zone
// title's font slot (4).
void UUIScript::execGetZoneNameTextSize(FFrame& Stack, RESULT_DECL) { MeasureText(Stack, 4); }

// native function string MakeCostString(string Amount): read as a 32-bit integer.
void UUIScript::execMakeCostString(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(Amount);
    P_FINISH;
    *(FString*)Result = KWndUtil::MakeStackableNumStr((SQWORD)appAtoi(*Amount));
}

// native function string MakeCostStringInt64(INT64 Amount)
void UUIScript::execMakeCostStringInt64(FFrame& Stack, RESULT_DECL) {
    P_GET_STRUCT(FINT64, Amount);
    P_FINISH;
    *(FString*)Result = KWndUtil::MakeStackableNumStr(KWndUtil::StructToInt64(Amount));
}

// native function string ConvertNumToText(string Digits): with the money word.
void UUIScript::execConvertNumToText(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(Digits);
    P_FINISH;
    *(FString*)Result = AmountInWords(Digits, 0);
}

// native function string ConvertNumToTextNoAdena(string Digits): without the money word.
void UUIScript::execConvertNumToTextNoAdena(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(Digits);
    P_FINISH;
    *(FString*)Result = AmountInWords(Digits, 1);
}

// native function string ConvertTimetoStr(int Time): the time as the text of system message 713.
void UUIScript::execConvertTimetoStr(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(Time);
    P_FINISH;
    TCHAR text[KConsoleWnd::TIME_TEXT_SIZE] = {};
    if (KConsoleWnd* console = KModule().Console) console->ConvertTimetoStr(Time, text);
    *(FString*)Result = FString(text);
}

// native function Color GetNumericColor(string Amount)
void UUIScript::execGetNumericColor(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(Amount);
    P_FINISH;
    *(FColor*)Result = FColor(KWndUtil::GetNumericColor(*Amount));
}

// native function string Int64ToString(out INT64 Value)
void UUIScript::execInt64ToString(FFrame& Stack, RESULT_DECL) {
    P_GET_STRUCT_REF(FINT64, Value);
    P_FINISH;
    *(FString*)Result = appI64toa(KWndUtil::StructToInt64(Value));
}

// native function INT64 Int64Add(out INT64 A, out INT64 B): wraps on overflow.
void UUIScript::execInt64Add(FFrame& Stack, RESULT_DECL) {
    P_GET_STRUCT_REF(FINT64, A);
    P_GET_STRUCT_REF(FINT64, B);
    P_FINISH;
    *(FINT64*)Result = ToStruct((SQWORD)((QWORD)KWndUtil::StructToInt64(A) + (QWORD)KWndUtil::StructToInt64(B)));
}

// native function INT64 Int64SubtractBfromA(out INT64 A, out INT64 B): wraps on overflow.
void UUIScript::execInt64SubtractBfromA(FFrame& Stack, RESULT_DECL) {
    P_GET_STRUCT_REF(FINT64, A);
    P_GET_STRUCT_REF(FINT64, B);
    P_FINISH;
    *(FINT64*)Result = ToStruct((SQWORD)((QWORD)KWndUtil::StructToInt64(A) - (QWORD)KWndUtil::StructToInt64(B)));
}

// native function INT64 Int64Mul(int A, int B): the full product.
void UUIScript::execInt64Mul(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(A);
    P_GET_INT(B);
    P_FINISH;
    *(FINT64*)Result = ToStruct((SQWORD)A * (SQWORD)B);
}

// native function INT64 Int2Int64(int A)
void UUIScript::execInt2Int64(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(A);
    P_FINISH;
    *(FINT64*)Result = ToStruct((SQWORD)A);
}

// native function float GetExpRate(INT64 Exp, optional int Level): 0 without a level or for
// one outside 1 to 99.
void UUIScript::execGetExpRate(FFrame& Stack, RESULT_DECL) {
    P_GET_STRUCT(FINT64, Exp);
    P_GET_INT_OPTX(Level, -1);
    P_FINISH;
    *(FLOAT*)Result = KWndUtil::GetExpRate(Exp.high, Exp.low, Level);
}

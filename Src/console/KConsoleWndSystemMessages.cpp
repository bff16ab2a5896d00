// The console's system-message operations: wrappers of the system-message manager, and the one
// message without parameters that a caller shows by its number.
#include "KConsoleWnd.h"

#include "AppTime.h"
#include "FQxGameData.h"
#include "KSystemMessageManager.h"
#include "KtParam.h"
#include "XMLUIManager.h"

void KConsoleWnd::AddSystemMessage(INT number, DWORD /*colour: the record's own is used*/) {
    // A missing table, a number below 0 and a number at or past MAX_MESSAGES all end as a null
    // record, so the look-up is reached only with a number in range and the message is otherwise
    // dropped without a trace.
    const FQxSystemMsgData* msg = GQxGameData && number >= 0 && number < KSystemMessageManager::MAX_MESSAGES
                                      ? GQxGameData->GetSystemMsgData(number)
                                      : nullptr;
    if (!msg || !msg->Defined) return;
    // Display type 4 shows the dialog alone: the early return skips the text line, event 580 and
    // both sounds.
    if (msg->DisplayType == 4) {
        ShowSystemMessageDialog(31, *msg->Text, number, 0, 0);
        return;
    }
    // A record with an empty text shows nothing and raises no event, but its sounds below still
    // play.
    if (msg->Text.Len() > 0) {
        ShowSystemMessageText(*msg->Text, 0, msg->Color);
        KtParam keys;
        keys.AddParam(u"Index", number);
        XMLUIManager::RaiseUIEvent(580, keys.GetString());
    }
    // Neither name needs a check here, since both calls ignore an empty name and the exact text
    // "None".
    PlayConsoleSound(*msg->Sound);
    PlaySystemMsgSound(*msg->Sound2);
}

const TCHAR* KConsoleWnd::MakeFullSystemMsg(TCHAR* out, const TCHAR* format, const TCHAR* p1, const TCHAR* p2,
                                            const TCHAR* p3) {
    return KSystemMessageManager::MakeFullSystemMsg(out, format, p1, p2, p3);
}

void KConsoleWnd::SetSystemMessageParam(TCHAR* out, QxParamStack& stack) {
    KSystemMessageManager::GetInstance()->SetSystemMessageParam(stack, out);
}

// The caller's buffer must have room for TIME_TEXT_SIZE characters.
void KConsoleWnd::ConvertTimetoStr(INT time, TCHAR* out) {
    guard(KConsoleWnd::ConvertTimetoStr);
    INT parts[5] = {};
    appConvertIntToTime(time, parts[0], parts[1], parts[2], parts[3], parts[4]);
    // After 713 and 5 come five pairs of a tag and a value: tag 1 with the integer parts[0], then
    // tag 0 with a text for each of the other four parts. A changed number of pairs has to keep
    // the 5 in step.
    QxParamStack stack(11);
    stack.PushBack(713);
    stack.PushBack(5);
    stack.PushBack(1);
    stack.PushBack(parts[0]);
    // Declared outside the loop so that the texts still exist when the stack is read further down.
    // The format pads to two places with a blank, so 7 becomes " 7".
    TCHAR texts[4][16];
    for (INT i = 0; i < 4; ++i) {
        appSnprintf(texts[i], 16, u"%2d", parts[i + 1]);
        stack.PushBack(0);
        stack.PushBack(texts[i]);
    }
    // The composition may run to a full message; the answer keeps what fits the time text.
    TCHAR composed[KSystemMessageManager::MSG_BUFFER] = {};
    SetSystemMessageParam(composed, stack);
    appStrncpy(out, composed, TIME_TEXT_SIZE);
    unguard;
}

void KConsoleWnd::AddSystemMessageParam(const FString& Param) {
    KSystemMessageManager::GetInstance()->AddSystemMessageParam(Param);
}

void KConsoleWnd::AddSystemMessageParam(QxParamStack& Stack) {
    KSystemMessageManager::GetInstance()->AddSystemMessageParam(Stack);
}

void KConsoleWnd::EndSystemMessageParam(QxParamStack& Stack, BYTE ReturnText, TCHAR* Out, UBOOL AsDialog) {
    KSystemMessageManager::GetInstance()->EndSystemMessageParam(Stack, ReturnText, Out, AsDialog);
}

// Ends the message as a dialog; no text is asked back, hence the null buffer.
void KConsoleWnd::ConfirmDlg(QxParamStack& Stack) { EndSystemMessageParam(Stack, 0, nullptr, 1); }

void KConsoleWnd::GetSystemMsgWithParamNumber(INT number, INT value, TCHAR* out) {
    KSystemMessageManager::GetInstance()->GetSystemMsgWithParamNumber(number, value, out);
}

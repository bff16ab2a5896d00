/*
 * Fills the request for the system dialog box, turning null texts into empty strings and looking
 * numbered messages up in the game data.
 */
#include "KtDialogBoxInfo.h"

#include "FQxGameData.h"

namespace {
// The null test stands first, so a missing text is never read; the caller's field is emptied, not
// left at its old value.
FString TextOrEmpty(const TCHAR* text) { return text && *text ? FString(text) : FString(); }
}  // namespace

void KtDialogBoxInfo::SetMessage(const TCHAR* text) { Message = TextOrEmpty(text); }

void KtDialogBoxInfo::SetSystemMessage(INT id) {
    // No game data counts as no message.
    const FQxSystemMsgData* msg = GQxGameData ? GQxGameData->GetSystemMsgData(id) : nullptr;
    if (!msg || msg->Text.IsEmpty()) {
        Message = FString();
        return;
    }
    Message = msg->Text;
    Sound1 = msg->Sound;
    Sound2 = msg->Sound2;
}

void KtDialogBoxInfo::SetMessageParams(const TCHAR* p1, const TCHAR* p2, const TCHAR* p3) {
    Params[0] = TextOrEmpty(p1);
    Params[1] = TextOrEmpty(p2);
    Params[2] = TextOrEmpty(p3);
}

void KtDialogBoxInfo::SetReserved(const TCHAR* text) { ReservedText = TextOrEmpty(text); }

void KtDialogBoxInfo::SetReserved(INT r1, INT r2, INT r3) {
    Reserved[0] = r1;
    Reserved[1] = r2;
    Reserved[2] = r3;
}

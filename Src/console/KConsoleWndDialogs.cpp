// The console's dialogs and message boxes: showing a description in one of the two system dialog
// boxes of the native root window, the shorthand openers, the engine's entries for log-out, exit,
// confirmations and the operating-system message box, the item-limit check and the name checks.
#include "KConsoleWnd.h"

#include "EngineGlobals.h"
#include "FQxGameData.h"
#include "GameDataItemRecord.h"
#include "KSystemMessageManager.h"
#include "KtChatWnd.h"
#include "KtConsole.h"
#include "KtDialogBoxInfo.h"
#include "KtGaraDialogBox.h"
#include "KtLobbyWnd.h"
#include "KModuleState.h"
#include "KtParam.h"
#include "MessageBox.h"
#include "UCanvas.h"
#include "UQxFont.h"
#include "XMLUIManager.h"

#include <cstdarg>

// Dialogs are described in a KtDialogBoxInfo and all go through ShowDialogBox, which composes the
// text, picks one of the two system boxes and shows it. ShowNotice fills that description for the
// plain one-question dialogs, and the other openers set reserved values, an edit field or a
// progress time first. The name and text checks stand apart: IsAllowedName relies on
// FilterBadWords, which first cleans the text with RemoveInvalidCharacters. Windows that do not
// exist are passed over silently.
void KConsoleWnd::AddChatWindowLine(const TCHAR* text, DWORD colour, INT chatType, INT systemType) {
    if (KtChatWnd* chat = GetChatWnd()) chat->AddChatMessage(text, colour, chatType, systemType);
}

KtGaraDialogBox* KConsoleWnd::GetSystemDialogBox(INT first) const {
    return m_pConsole ? m_pConsole->GetDialogBox(first) : nullptr;
}

// The composed text is written back into info, so the caller's description is changed. Nothing is
// shown when both the message and its composed form are empty, or when the root window has no such
// box.
void KConsoleWnd::ShowDialogBox(KtDialogBoxInfo& info) {
    guard(KConsoleWnd::ShowDialogBox);
    TCHAR formatted[KSystemMessageManager::MSG_BUFFER] = {};
    MakeFullSystemMsg(formatted, *info.Message, *info.Params[0], *info.Params[1], *info.Params[2]);
    info.FormattedMessage = formatted;
    if (info.FormattedMessage.IsEmpty() && info.Message.IsEmpty()) return;
    KtGaraDialogBox* box = GetSystemDialogBox(info.FirstBox ? 1 : 0);
    if (!box) return;
    box->SetDialogBox(info);
    box->ShowWindow();
    box->SetFocus();
    unguard;
}

namespace {
// A one-question dialog of the first box without edit field: the text, or the text of system
// message number when no text is given.
void ShowNotice(KConsoleWnd& console, INT kind, const TCHAR* text, INT number) {
    // The number counts only when text is null, so a caller with a text can pass 0 for it.
    KtDialogBoxInfo info;
    info.Kind = kind;
    info.FirstBox = 1;
    info.EditShown = 0;
    if (text)
        info.SetMessage(text);
    else
        info.SetSystemMessage(number);
    console.ShowDialogBox(info);
}
}  // namespace

void KConsoleWnd::ShowSystemMsgDialog(INT number) { ShowNotice(*this, 31, nullptr, number); }

void KConsoleWnd::ShowScriptMessageBox(const FString& text) { ShowNotice(*this, 31, *text, 0); }

void KConsoleWnd::ShowLogOutDialog() {
    guard(KConsoleWnd::ShowLogOutDialog);
    XMLUIManager::RaiseUIEvent(310, FString());
    if (m_pConsole)
        if (KtWnd* chat = m_pConsole->GetChatWnd()) chat->HideWindow();
    XMLUIManager::RaiseUIEvent(2460, FString());
    ShowNotice(*this, 28, nullptr, 1337);
    unguard;
}

// A null Text is replaced before the call, because ShowNotice would take null as a request for
// system message 0.
void KConsoleWnd::ShowExitMessageDialog(const TCHAR* Text) { ShowNotice(*this, 80, Text ? Text : u"", 0); }

void KConsoleWnd::ShowExitDialog() { ShowNotice(*this, 28, nullptr, 125); }

void KConsoleWnd::ShowMessageBox(const TCHAR* Caption, const TCHAR* Format, ...) {
    if (!Caption || !Format) return;
    TCHAR text[MESSAGE_BOX_BUFFER] = {};
    va_list args;
    va_start(args, Format);
    appVsnprintf(text, MESSAGE_BOX_BUFFER, Format, args);
    va_end(args);
    // A formatted text that fills the buffer may come back without a terminator, so the last place
    // is set by hand.
    text[MESSAGE_BOX_BUFFER - 1] = 0;
    MessageBoxW(nullptr, text, Caption, MB_OK);
}

// Only items of KIND_Other report their ConsumeType. Everything else, an unknown class included,
// gives 0, which CheckItemLimit treats as unlimited.
INT KConsoleWnd::GetItemLimitType(INT classID) {
    const GameDataItemRecord* record = GQxGameData ? GQxGameData->GetItemRecord(classID) : nullptr;
    return record && record->Kind == GameDataItemRecord::KIND_Other ? record->ConsumeType : 0;
}

UBOOL KConsoleWnd::IsMagicalArmor(INT classID) {
    const GameDataItemRecord* record = GQxGameData ? GQxGameData->GetItemRecord(classID) : nullptr;
    return record && record->ArmorType == 3;
}

UBOOL KConsoleWnd::CheckItemLimit(INT classID, INT amount) {
    const INT type = GetItemLimitType(classID);
    // Serves as both flag and message number, with 0 for no refusal. The limits themselves are
    // allowed: for type 2, 1000000 passes and 1000001 is refused with a dialog.
    INT refusal = 0;
    if (type == 2 && amount > 1000000) refusal = KtGaraDialogBox::MSG_LimitSmall;
    if (type == 3 && amount > 2000000000) refusal = KtGaraDialogBox::MSG_LimitLarge;
    if (!refusal) return 1;
    ShowSystemMsgDialog(refusal);
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Name and text checks

namespace {
// Whether the interface font draws the character; without a canvas font only control
// characters (other than line breaks, which callers treat apart) count as undrawable.
bool CanDraw(TCHAR c) {
    if (c < 0x20 || c == 0x7F) return false;
    UCanvas* canvas = KModule().Canvas;
    UQxFont* font = canvas ? canvas->GetFont(0) : nullptr;
    return !font || font->LookupGlyph(c) != nullptr;
}
}  // namespace

// Null and empty text count as invalid. Line breaks do too, since CanDraw refuses them, although
// RemoveInvalidCharacters keeps them.
UBOOL KConsoleWnd::HasInvalidCharacter(const TCHAR* text) {
    if (!text || !*text) return 1;
    for (const TCHAR* p = text; *p; ++p)
        if (!CanDraw(*p)) return 1;
    return 0;
}

UBOOL KConsoleWnd::IsAmpersandFree(const TCHAR* text) {
    if (!text) return 1;
    for (const TCHAR* p = text; *p; ++p)
        if (*p == u'&') return 0;
    return 1;
}

// Works in place: out never gets ahead of p, so no unread character is overwritten, and the text
// can only become shorter.
void KConsoleWnd::RemoveInvalidCharacters(TCHAR* text) {
    if (!text) return;
    TCHAR* out = text;
    for (const TCHAR* p = text; *p; ++p)
        if (*p == u'\r' || *p == u'\n' || CanDraw(*p)) *out++ = *p;
    *out = 0;
}

// Changes text even when it returns 0, because undrawable characters are removed first. The result
// tells only whether a listed word was masked; without game data the cleaning is all that happens.
UBOOL KConsoleWnd::FilterBadWords(TCHAR* text, INT size) {
    if (!text || size <= 0) return 0;
    RemoveInvalidCharacters(text);
    if (!GQxGameData) return 0;
    FString written(text);
    auto lower = [](const FString& s) {
        FString out = s;
        for (INT i = 0; i < out.Len(); ++i)
            if (out[i] >= u'A' && out[i] <= u'Z') out.Std()[(size_t)i] = (TCHAR)(out[i] - u'A' + u'a');
        return out;
    };
    // The search runs on a lower-case copy, while the player's own capitals stay in written.
    // Lowering changes only A to Z and keeps the length, so a position found in copy fits written
    // as well.
    FString copy = lower(written);
    const FString& mask = GQxGameData->BadWordMask;
    UBOOL found = 0;
    for (const FString& word : GQxGameData->BadWords) {
        if (word.IsEmpty()) continue;
        // The search goes on after each mask, so a mask that holds a listed word ends too.
        INT from = 0;
        for (;;) {
            // The position is relative to the cut text, so from is added back to get the place in
            // the whole.
            const INT at = copy.Mid(from).InStr(word);
            if (at == INDEX_NONE) break;
            const INT start = from + at;
            // Both strings get the same replacement to stay aligned. With the word "bad" and the
            // mask "***", "aBADb" matches at 1, becomes "a***b", and the search goes on from 4.
            written = written.Left(start) + mask + written.Mid(start + word.Len());
            copy = copy.Left(start) + lower(mask) + copy.Mid(start + word.Len());
            from = start + mask.Len();
            found = 1;
        }
    }
    // A mask longer than its word makes the text grow, so size bounds the copy back.
    appStrncpy(text, *written, size);
    return found;
}

// The name is filtered in its own buffer, which must hold NAME_BUFFER characters, and may come
// back changed. The comparison with the NPC names uses the cleaned form.
UBOOL KConsoleWnd::IsAllowedName(TCHAR* name) {
    if (!name || !*name) return 0;
    if (FilterBadWords(name, NAME_BUFFER)) return 0;
    if (GQxGameData)
        for (const auto& npc : GQxGameData->Npcs)
            if (npc.Value.Name == name) return 0;
    return 1;
}

UBOOL KConsoleWnd::IsCommandArgument(const TCHAR* text) {
    if (!text || !*text) return 0;
    for (const TCHAR* p = text; *p; ++p) {
        const TCHAR c = *p;
        // Refuses what could split, quote or end an argument: control characters, the space, the
        // ideographic space 0x3000, both quotes, the semicolon and the backslash.
        if (c <= 0x20 || c == 0x7F || c == 0x3000 || c == u'"' || c == u'\'' || c == u';' || c == u'\\') return 0;
    }
    return 1;
}

// ---------------------------------------------------------------------------------------------
// Engine entries and small operations

void KConsoleWnd::SetQuestOn(INT on) { XMLUIManager::RaiseUIEvent(on ? 1820 : 1830, FString()); }

void KConsoleWnd::OnExNeedToChangeName(QxParamStack& Stack) {
    guard(KConsoleWnd::OnExNeedToChangeName);
    // The in-game flag, the reason and the name are read in this fixed order, and all are taken
    // before the lobby case branches off.
    const INT inGame = Stack.TopInt();
    const INT reason = Stack.TopInt();
    const TCHAR* popped = Stack.TopString();
    const FString name = popped ? FString(popped) : FString();
    // The lobby's own rename (in-game flag 0) is the lobby window's question.
    if (!inGame) {
        if (KtLobbyWnd* lobby = GetLobbyWnd()) lobby->NeedToChangeName(reason, name);
        return;
    }
    KtDialogBoxInfo info;
    info.Kind = 91;
    info.EditType = 0;
    info.FirstBox = 1;
    info.EditShown = 1;
    // The reason and the name travel with the dialog, so they are at hand when it is answered.
    info.SetReserved(1, 0, reason);
    if (!name.IsEmpty()) info.SetReserved(*name);
    if (reason == 0) {
        const FQxSystemMsgData* msg = GQxGameData ? GQxGameData->GetSystemMsgData(2124) : nullptr;
        TCHAR text[KSystemMessageManager::MSG_BUFFER] = {};
        // Message 2124 takes the refused name as its first parameter; other reasons use 2125 as it
        // stands.
        if (msg) MakeFullSystemMsg(text, *msg->Text, *name, nullptr, nullptr);
        info.SetMessage(text);
    } else {
        info.SetSystemMessage(2125);
    }
    ShowDialogBox(info);
    unguard;
}

// ---------------------------------------------------------------------------------------------
// Where composed system messages are shown

void KConsoleWnd::ShowSystemMessageText(const TCHAR* text, INT displayType, FColor colour) {
    if (m_pConsole) m_pConsole->AddSystemMessage(text, displayType, colour);
}

void KConsoleWnd::ShowSystemMessageDialog(INT dialogID, const TCHAR* text, INT number, INT timeLimit,
                                          INT requestValue) {
    KtDialogBoxInfo info;
    info.Kind = dialogID;
    info.FirstBox = 1;
    info.EditShown = 0;
    info.SetMessage(text);
    // Dialog 70 alone carries the request's values. Its progress display appears only for a time
    // limit above 0.
    if (dialogID == 70) {
        info.SetReserved(number, -1, requestValue);
        if (timeLimit > 0) {
            info.ProgressShown = 1;
            info.ProgressTime = timeLimit;
        }
    }
    ShowDialogBox(info);
}

void KConsoleWnd::HideSystemDialogBox() {
    // Box 1 is the one ShowDialogBox picks when FirstBox is set, as the openers here do.
    if (KtGaraDialogBox* box = GetSystemDialogBox(1)) box->HideWindow();
}

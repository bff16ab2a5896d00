// The native root window's message output: received chat lines routed by chat type, speech
// balloons over the speakers with their five-second clock, system lines, and the two HTML page
// commands that are not bypass commands ("Link" and "Write").
#include "KtConsole.h"

#include "AActor.h"
#include "Parse.h"
#include "FQxGameData.h"
#include "KConsoleWnd.h"
#include "KModuleState.h"
#include "KtGMPetitionWnd.h"
#include "KtGaraDialogBox.h"
#include "MessengerWnd.h"
#include "KtHtmlViewer.h"
#include "KtParam.h"
#include "User.h"
#include "XMLUIManager.h"

namespace {
const INT BalloonChars = 19;
const INT BalloonSeconds = 5;

KConsoleWnd* Console() { return KModule().Console; }

void AddColourKeys(KtParam& param, DWORD colour) {
    param.AddParam(u"ColorR", (INT)((colour >> 16) & 0xFF));
    param.AddParam(u"ColorG", (INT)((colour >> 8) & 0xFF));
    param.AddParam(u"ColorB", (INT)(colour & 0xFF));
    param.AddParam(u"ColorA", (INT)((colour >> 24) & 0xFF));
}

// The screen-message scripts: 1920 (empty), then 1930 with the colour and the text. The text may
// be another player's petition line or hold a server's values: it goes last, as an outside text.
void RaiseScreenMessage(const TCHAR* text, DWORD colour) {
    XMLUIManager::RaiseUIEvent(1920, FString());
    KtParam param;
    AddColourKeys(param, colour);
    param.AddOutsideText(u"Message", text);
    XMLUIManager::RaiseUIEvent(1930, param.GetString());
}

// The speaker's actor, when the engine knows the speaker and its pawn.
AActor* SpeakerActor(const User* user) { return user ? (AActor*)user->Pawn : nullptr; }

void SetBalloon(AActor* actor, const FString& text) {
    if (!actor) return;
    if (actor->BalloonText.IsEmpty() != text.IsEmpty()) ++actor->BalloonChanges;
    actor->BalloonText = text;
}
}  // namespace

KtGaraDialogBox* KtConsole::GetDialogBox(INT first) const {
    return Cast<KtGaraDialogBox>(first ? m_pDialogBox : m_pDialogBox2);
}

FString KtConsole::MakeBalloonText(const TCHAR* text) {
    FString line = text ? FString(text) : FString();
    if (line.Len() < BalloonChars) return line;
    return line.Left(BalloonChars) + u"...";
}

void KtConsole::AddChatMessage(INT creatureID, const TCHAR* name, const TCHAR* text, DWORD colour, INT chatType) {
    guard(KtConsole::AddChatMessage);
    KConsoleWnd* console = Console();
    const FString body = text ? FString(text) : FString();
    const FString line = chatType == 18 ? body : FString::Printf(u"%s: %s", name ? name : u"", *body);
    if (chatType == 6 || chatType == 7) {
        // The petition window keeps every petition line; while it is closed the line also goes
        // to the screen-message scripts.
        KtGMPetitionWnd* petition = Cast<KtGMPetitionWnd>(m_pGMPetitionWnd);
        if (petition) petition->AddChatMessage(*line, colour, chatType, 0);
        if (petition && petition->IsShowWindow(0)) return;
        RaiseScreenMessage(*line, chatType == 6 ? 0xFFDCDCDCu : colour);
        return;
    }
    if (chatType == 14) {
        // Another player's line, so after the colour keys, as an outside text.
        KtParam param;
        AddColourKeys(param, colour);
        param.AddOutsideText(u"Msg", line);
        XMLUIManager::RaiseUIEvent(1600, param.GetString());
    } else if (console) {
        console->AddChatWindowLine(*line, colour, chatType, 0);
    }

    const User* speaker = console ? console->GetUserInfo(creatureID) : nullptr;
    if (speaker && speaker->PrivateStoreState != 0) return;
    const FString balloon = MakeBalloonText(*body);
    KtChatMsgInfo* info = nullptr;
    for (KtChatMsgInfo* record : m_ChatMsgInfos)
        if (record->GetCreatureID() == creatureID) info = record;
    if (!info) {
        info = new KtChatMsgInfo();
        m_ChatMsgInfos.AddItem(info);
    }
    info->SetCreatureID(creatureID);
    info->SetTimeStamp(m_nElapsedSeconds);
    info->SetMsg(balloon);
    SetBalloon(SpeakerActor(speaker), balloon);
    unguard;
}

INT KtConsole::OnTimer(INT timerId) {
    guard(KtConsole::OnTimer);
    if (timerId != BalloonTimerID) return 1;
    ++m_nElapsedSeconds;
    KConsoleWnd* console = Console();
    for (INT i = 0; i < m_ChatMsgInfos.Num();) {
        KtChatMsgInfo* record = m_ChatMsgInfos(i);
        if (record->GetTimeStamp() + BalloonSeconds >= m_nElapsedSeconds) {
            ++i;
            continue;
        }
        const User* speaker = console ? console->GetUserInfo(record->GetCreatureID()) : nullptr;
        SetBalloon(SpeakerActor(speaker), FString());
        delete record;
        m_ChatMsgInfos.Remove(i);
    }
    return 1;
    unguard;
}

void KtConsole::AddSystemMessage(INT index, DWORD colour) {
    const FQxSystemMsgData* msg = GQxGameData ? GQxGameData->GetSystemMsgData(index) : nullptr;
    if (!msg || msg->Text.IsEmpty()) return;
    if (KConsoleWnd* console = Console()) console->AddChatWindowLine(*msg->Text, colour, 5, 0);
    KtParam param;
    param.AddParam(u"Index", index);
    XMLUIManager::RaiseUIEvent(580, param.GetString());
}

void KtConsole::AddSystemMessage(const TCHAR* text, INT displayType, FColor colour) {
    if (displayType == 6) {
        RaiseScreenMessage(text ? text : u"", 0xFF80FFFFu);
        return;
    }
    if (!text || !*text) return;
    if (KConsoleWnd* console = Console()) console->AddChatWindowLine(text, colour.DWColor(), 5, displayType);
}

void KtConsole::ResetMessenger() {
    if (MessengerWnd* messenger = Cast<MessengerWnd>(m_pMessengerWnd)) messenger->ResetMsnWnd();
}

INT KtConsole::ExecuteHtmlCommand(const TCHAR* command, KtHtmlViewer* viewer) {
    guard(KtConsole::ExecuteHtmlCommand);
    KConsoleWnd* console = Console();
    if (!command || !console) return 0;
    const TCHAR* stream = command;
    FString token;
    if (ParseCommand(&stream, u"Link")) {
        if (!ParseToken(stream, token, 0)) return 1;
        QxParamStack stack(10);
        stack.PushBack(*token);
        if (viewer && viewer->m_bTutorial)
            console->RequestHtmlCtrlLinkHtml(stack);
        else
            console->RequestLinkHtml(stack);
        return 1;
    }
    if (!ParseCommand(&stream, u"Write")) return 0;
    // kind, a, b, field1 and, by kind, field2 and field3; the texts live until the request returns.
    FString words[3], fields[3];
    for (FString& word : words)
        if (!ParseToken(stream, word, 0)) return 0;
    if (!viewer) return 0;
    // A field's value is copied at once: the viewer's controls answer from a buffer that their
    // next answer replaces, and the stack keeps the texts it is given until the request.
    FString values[3];
    auto value = [&](INT i) -> bool {
        if (!ParseToken(stream, fields[i], 0)) return false;
        const TCHAR* text = viewer->GetData(*fields[i]);
        if (!text) return false;
        values[i] = text;
        return true;
    };
    if (!value(0)) return 0;
    const FString& kind = words[0];
    const bool noField2 = kind.Equals(u"4") || kind.Equals(u"5") || kind.Equals(u"7");
    const bool noField3 = kind.Equals(u"4") || kind.Equals(u"7");
    if (noField2) values[1] = u"-";
    else if (!value(1)) return 0;
    QxParamStack stack(10);
    for (const FString& word : words) stack.PushBack(*word);
    stack.PushBack(*values[0]);
    stack.PushBack(*values[1]);
    if (noField3) {
        stack.PushBack(u"-");
    } else if (ParseToken(stream, fields[2], 0)) {
        const TCHAR* text = viewer->GetData(*fields[2]);
        if (!text) return 0;
        values[2] = text;
        stack.PushBack(*values[2]);
    }
    console->RequestBBSWrite(stack);
    return 1;
    unguard;
}

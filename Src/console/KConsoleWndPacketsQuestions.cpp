// Packet operations that put another player's question to the player in the second game dialog
// box: invitations to a clan, a party or a command channel, the questions of a clan war
// declared or withdrawn, and further questions known by their dialog ids. The dialog's buttons
// send the answer later, by the dialog id. Where what a question needs is missing, it is
// answered "no" at once; such an answer carries an empty text, never a null one, in place of a
// missing text.
#include "KConsoleWnd.h"

#include "FQxGameData.h"
#include "KPacketFields.h"
#include "KtDialogBoxInfo.h"
#include "NetworkInterface.h"
#include "QxParamStack.h"
#include "User.h"

namespace {
// Capacity of the stack of an answer at once.
const INT GAnswerCapacity = 10;

// A question of the second dialog box, with its timer, from a system message (none for -1) and
// its parameters.
KtDialogBoxInfo Question(INT dialogID, INT message, const TCHAR* p1, const TCHAR* p2, const TCHAR* p3) {
    KtDialogBoxInfo info;
    info.Kind = dialogID;
    info.FirstBox = 0;
    info.ProgressShown = 1;
    if (message >= 0) info.SetSystemMessage(message);
    info.SetMessageParams(p1, p2, p3);
    return info;
}

// The text of an answer: empty for a missing one.
const TCHAR* AnswerText(const TCHAR* text) { return text ? text : u""; }

// The system message of a party invitation by looting type 0 to 4.
const INT GPartyInvitationMessages[] = {572, 573, 967, 968, 969};
}  // namespace

void KConsoleWnd::ReceiveAskJoinPledge(QxParamStack& Stack) {
    guard(KConsoleWnd::ReceiveAskJoinPledge);
    const INT inviterID = Stack.TopInt();
    const FString clanName = KPacketFields::PopText(Stack);
    const INT subUnitType = Stack.TopInt();
    const FString subUnitName = subUnitType != 0 ? KPacketFields::PopText(Stack) : FString();
    User* inviter = GetUserInfo(inviterID);
    if (!inviter) {
        QxParamStack answer(GAnswerCapacity);
        answer.PushBack(0);
        RequestAnswerJoinPledge(answer);
        return;
    }
    const TCHAR* name = inviter->GetName();
    const INT message = subUnitType == 0 ? 67 : subUnitType == -1 ? 1768 : subUnitType == 100 || subUnitType == 200 ? 1837 : 1769;
    const TCHAR* subUnit = subUnitType == 0 || subUnitType == -1 ? nullptr : *subUnitName;
    KtDialogBoxInfo info = Question(14, message, name, *clanName, subUnit);
    ShowDialogBox(info);
    unguard;
}

namespace {
// A clan war question: either text missing is answered "no" at once with the second text.
template <class Answer>
void AskClanWar(KConsoleWnd& console, QxParamStack& stack, INT dialogID, INT message, Answer answer) {
    const TCHAR* first = stack.TopString();
    const TCHAR* second = stack.TopString();
    if (!first || !second) {
        QxParamStack reply(GAnswerCapacity);
        reply.PushBack(AnswerText(second));
        reply.PushBack(0);
        (console.*answer)(reply);
        return;
    }
    KtDialogBoxInfo info = Question(dialogID, message, first, second, nullptr);
    info.SetReserved(second);
    console.ShowDialogBox(info);
}

// A question of two plain texts (dialogs 52 and 53): answered -1 at once when either is missing.
template <class Answer>
void AskTwoTexts(KConsoleWnd& console, const TCHAR* first, const TCHAR* second, INT dialogID, INT message, INT timer,
                 Answer answer) {
    if (!first || !second) {
        QxParamStack reply(GAnswerCapacity);
        reply.PushBack(AnswerText(second));
        reply.PushBack(-1);
        (console.*answer)(reply);
        return;
    }
    KtDialogBoxInfo info = Question(dialogID, message, first, second, nullptr);
    info.SetReserved(second);
    info.ProgressShown = timer;
    console.ShowDialogBox(info);
}
}  // namespace

void KConsoleWnd::ReceiveAskClanDeclareWar(QxParamStack& Stack) {
    AskClanWar(*this, Stack, 19, 207, &KConsoleWnd::RequestAnswerClanDeclareWar);
}

void KConsoleWnd::ReceiveAskClanWithdrawWar(QxParamStack& Stack) {
    AskClanWar(*this, Stack, 21, 255, &KConsoleWnd::RequestAnswerClanWithdrawWar);
}

// The invitation's text depends on the looting type; another type gives an empty text, and the
// invitation is still shown.
void KConsoleWnd::ReceiveAskJoinParty(QxParamStack& Stack) {
    guard(KConsoleWnd::ReceiveAskJoinParty);
    const TCHAR* name = Stack.TopString();
    const INT looting = Stack.TopInt();
    if (!name) {
        QxParamStack answer(GAnswerCapacity);
        answer.PushBack(0);
        RequestAnswerJoinParty(answer);
        return;
    }
    KtDialogBoxInfo info = Question(10, -1, name, nullptr, nullptr);
    const FQxSystemMsgData* msg =
        looting >= 0 && looting < 5 && GQxGameData ? GQxGameData->GetSystemMsgData(GPartyInvitationMessages[looting]) : nullptr;
    info.SetMessage(msg ? *msg->Text : u"");
    ShowDialogBox(info);
    unguard;
}

void KConsoleWnd::ReceiveQuestion51(QxParamStack& Stack) {
    guard(KConsoleWnd::ReceiveQuestion51);
    const INT creatureID = Stack.TopInt();
    const FString first = KPacketFields::PopText(Stack);
    Stack.Top();
    const FString second = KPacketFields::PopText(Stack);
    if (!GetUserInfo(creatureID)) {
        QxParamStack answer(GAnswerCapacity);
        answer.PushBack(0);
        RequestFromDialog51(answer);
        return;
    }
    KtDialogBoxInfo info = Question(51, 527, *first, *second, nullptr);
    ShowDialogBox(info);
    unguard;
}

void KConsoleWnd::ReceiveQuestion59(QxParamStack& Stack) {
    const FString text = KPacketFields::PopText(Stack);
    KtDialogBoxInfo info = Question(59, 516, *text, nullptr, nullptr);
    ShowDialogBox(info);
}

void KConsoleWnd::OnExAskJoinMPCC(QxParamStack& Stack) {
    guard(KConsoleWnd::OnExAskJoinMPCC);
    const TCHAR* name = Stack.TopString();
    const INT number = Stack.TopInt();
    if (!name) return;
    KtDialogBoxInfo info = Question(82, 1529, name, nullptr, nullptr);
    info.SetReserved(number, -1, -1);
    ShowDialogBox(info);
    unguard;
}

void KConsoleWnd::ReceiveQuestion52(const TCHAR* FirstText, const TCHAR* SecondText) {
    AskTwoTexts(*this, FirstText, SecondText, 52, 665, 1, &KConsoleWnd::RequestFromDialog52);
}

void KConsoleWnd::ReceiveQuestion53(const TCHAR* FirstText, const TCHAR* SecondText) {
    AskTwoTexts(*this, FirstText, SecondText, 53, 666, 0, &KConsoleWnd::RequestFromDialog53);
}

// The general script class's requests of clans, parties, coupons and pets, and the skill and
// duel requests, that have rules of their own; the forwarding ones are rows of
// FeatureForwards.def. Eight clan natives only open the confirmation dialog whose OK sends.
#include "UUIScript.h"

#include "EngineGlobals.h"
#include "FClanRecord.h"
#include "FeatureNatives.h"
#include "KConsoleWnd.h"
#include "CodePage.h"
#include "KWndUtil.h"
#include "KtDialogBoxInfo.h"
#include "KtParam.h"
#include "ScriptBinding.h"
#include "User.h"
#include "WindowTwinNatives.h"
#include "XMLUIManager.h"

#include <memory>

KW_UISCRIPT_CLAN_NATIVES(KW_EXPORT_NATIVE, UUIScript)

using namespace FeatureNatives;

namespace {
enum : INT { MSG_BadWord = 204, MSG_TooLong = 80, MSG_ClanMaster = 239, MSG_BadPetName = 591 };
constexpr INT NickNameWidth = 16;
constexpr INT PetNameBytes = 16;
constexpr INT NickNameBuffer = 1024;
constexpr INT PetNameBuffer = 800;
constexpr INT AuthFlagCount = 32;

// A confirmation dialog in the first system dialog box; with an edit box of the default kind
// when asked for.
void OpenDialog(INT kind, INT message, bool edit, const FString& param = FString(), const FString& reserved = FString()) {
    KConsoleWnd* console = Console();
    if (!console) return;
    KtDialogBoxInfo info;
    info.Kind = kind;
    info.SetSystemMessage(message);
    if (edit) {
        info.EditType = 0;
        info.EditShown = 1;
    }
    if (!param.IsEmpty()) info.SetMessageParams(*param, nullptr, nullptr);
    if (!reserved.IsEmpty()) info.SetReserved(*reserved);
    console->ShowDialogBox(info);
}

// The dialogs without parameters: (native, dialog kind, message, edit box).
struct FClanDialog {
    INT Kind;
    INT Message;
    bool Edit;
};
constexpr FClanDialog DeclareWar = {18, 1531, true}, WithdrawWar = {20, 1532, true}, RegisterCrest = {17, 208, true},
                      UnregisterCrest = {73, 1182, false}, RegisterEmblem = {84, 208, true},
                      UnregisterEmblem = {85, 1182, false};

void OpenClanDialog(FFrame& Stack, const FClanDialog& dialog) {
    P_FINISH;
    OpenDialog(dialog.Kind, dialog.Message, dialog.Edit);
}
}  // namespace

void UUIScript::execRequestClanMemberInfo(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(Value);
    P_GET_STR(Name);
    P_FINISH;
    if (KConsoleWnd* console = Console()) console->RequestClanMemberInfo(Value, *Name);
}

void UUIScript::execRequestClanChangeGrade(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(Name);
    P_GET_INT(Grade);
    P_FINISH;
    if (KConsoleWnd* console = Console()) console->RequestClanChangeGrade(*Name, Grade);
}

void UUIScript::execRequestClanAssignPupil(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(First);
    P_GET_STR(Second);
    P_FINISH;
    if (KConsoleWnd* console = Console()) console->RequestClanAssignPupil(1, *First, *Second);
}

void UUIScript::execRequestClanDeletePupil(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(First);
    P_GET_STR(Second);
    P_FINISH;
    if (KConsoleWnd* console = Console()) console->RequestClanAssignPupil(0, *First, *Second);
}

void UUIScript::execRequestClanAuth(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(Value);
    P_FINISH;
    if (KConsoleWnd* console = Console()) console->RequestClanAuth(Value, 1, nullptr);
}

// Flag byte i is 1 for a non-zero element i; elements past the array's end count as 0. The
// array is left as it came.
void UUIScript::execRequestEditClanAuth(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(Value);
    P_GET_TARRAY_REF(INT, Authority);
    P_FINISH;
    KConsoleWnd* console = Console();
    if (!console) return;
    BYTE flags[AuthFlagCount] = {};
    for (INT i = 0; i < AuthFlagCount && i < Authority.Num(); ++i) flags[i] = Authority(i) != 0 ? 1 : 0;
    console->RequestClanAuth(Value, 2, flags);
}

void UUIScript::execRequestClanMemberAuth(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(Value);
    P_GET_STR(Name);
    P_FINISH;
    if (KConsoleWnd* console = Console()) console->RequestClanMemberAuth(Value, *Name);
}

void UUIScript::execRequestClanReorganizeMember(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(First);
    P_GET_STR(FirstName);
    P_GET_INT(Second);
    P_GET_STR(SecondName);
    P_FINISH;
    KConsoleWnd* console = Console();
    if (!console) return;
    QxParamStack stack(10);
    stack.PushBack(First);
    stack.PushBack(*FirstName);
    stack.PushBack(Second);
    stack.PushBack(*SecondName);
    console->RequestClanReorganizeMember(stack);
}

// A nickname with a listed bad word (message 204) or wider than 16 half-width units (message 80)
// is refused; an empty one is sent unchecked. What is sent is the script's own text. A nickname
// that does not fit the working text counts as too wide instead of being written past it.
void UUIScript::execRequestClanChangeNickName(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(MemberName);
    P_GET_STR(NickName);
    P_FINISH;
    KConsoleWnd* console = Console();
    if (!console) return;
    if (!NickName.IsEmpty()) {
        if (NickName.Len() >= NickNameBuffer) {
            console->AddSystemMessage(MSG_TooLong, MessageColour);
            return;
        }
        auto work = std::make_unique<TCHAR[]>(NickNameBuffer);
        appStrncpy(work.get(), *NickName, NickNameBuffer);
        if (KConsoleWnd::FilterBadWords(work.get(), NickNameBuffer)) {
            console->AddSystemMessage(MSG_BadWord, MessageColour);
            return;
        }
        if (KWndUtil::GetNativeStrLen(NickName) > NickNameWidth) {
            console->AddSystemMessage(MSG_TooLong, MessageColour);
            return;
        }
    }
    QxParamStack stack(10);
    stack.PushBack(*MemberName);
    stack.PushBack(*NickName);
    console->RequestClanChangeNickName(stack);
}

// The war is declared on the clan of a creature the network interface knows; otherwise nothing.
void UUIScript::execRequestClanDeclareWarWithUserID(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(ObjectID);
    P_FINISH;
    KConsoleWnd* console = Console();
    const User* user = console ? console->GetUserInfo(ObjectID) : nullptr;
    if (!user || user->PledgeId <= 0) return;
    const FClanRecord* clan = console->GetClanInfo(user->PledgeId);
    if (!clan) return;
    QxParamStack stack(10);
    stack.PushBack(*clan->ClanName);
    console->RequestClanDeclareWar(stack);
}

void UUIScript::execRequestClanDeclareWar(FFrame& Stack, RESULT_DECL) { OpenClanDialog(Stack, DeclareWar); }
void UUIScript::execRequestClanWithdrawWar(FFrame& Stack, RESULT_DECL) { OpenClanDialog(Stack, WithdrawWar); }
void UUIScript::execRequestClanRegisterCrest(FFrame& Stack, RESULT_DECL) { OpenClanDialog(Stack, RegisterCrest); }
void UUIScript::execRequestClanUnregisterCrest(FFrame& Stack, RESULT_DECL) { OpenClanDialog(Stack, UnregisterCrest); }
void UUIScript::execRequestClanRegisterEmblem(FFrame& Stack, RESULT_DECL) { OpenClanDialog(Stack, RegisterEmblem); }
void UUIScript::execRequestClanUnregisterEmblem(FFrame& Stack, RESULT_DECL) { OpenClanDialog(Stack, UnregisterEmblem); }

// Without a player record, or for a clan master, message 239 and no dialog.
void UUIScript::execRequestClanLeave(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(Name);
    P_GET_INT(Value);
    P_FINISH;
    KConsoleWnd* console = Console();
    if (!console) return;
    const User* player = console->GetPlayerInfo();
    if (!player || player->IsPledgeMaster()) {
        console->AddSystemMessage(MSG_ClanMaster, MessageColour);
        return;
    }
    OpenDialog(26, Value == -1 ? 1876 : 68, false, Name);
}

void UUIScript::execRequestClanExpelMember(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(Value);
    P_GET_STR(MemberName);
    P_FINISH;
    OpenDialog(24, Value == -1 ? 1871 : 69, false, MemberName, MemberName);
}

// The looting method chosen at the time of the call goes with the name.
void UUIScript::execRequestInviteParty(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(Name);
    P_FINISH;
    KConsoleWnd* console = Console();
    if (!console) return;
    QxParamStack stack(10);
    stack.PushBack(*Name);
    stack.PushBack(GQxPartyLooting);
    console->RequestInviteParty(stack);
}

void UUIScript::execRequestPCCafeCouponUse(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(Code);
    P_FINISH;
    if (KConsoleWnd* console = Console()) console->RequestPCCafeCouponUse(FString(Code));
}

// Error 591 for a name the font cannot show or that is not allowed (empty, a bad word, an NPC's
// name), then 80 for more than 16 bytes in the ANSI code page; an error goes to the scripts as
// UI event 1030 with "ErrMsgNo" and nothing is sent.
void UUIScript::execRequestChangePetName(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(Name);
    P_FINISH;
    KConsoleWnd* console = Console();
    if (!console) return;
    INT error = 0;
    if (Name.Len() >= PetNameBuffer) {
        error = MSG_TooLong;
    } else {
        auto work = std::make_unique<TCHAR[]>(PetNameBuffer);
        appStrncpy(work.get(), *Name, PetNameBuffer);
        if (KConsoleWnd::HasInvalidCharacter(*Name) || !console->IsAllowedName(work.get())) error = MSG_BadPetName;
        else if (appAnsiByteCount(Name) > PetNameBytes) error = MSG_TooLong;
    }
    if (!error) {
        console->RequestChangePetName(*Name);
        return;
    }
    KtParam param;
    param.AddParam(u"ErrMsgNo", error);
    XMLUIManager::RaiseUIEvent(1030, param.GetString());
}

void UUIScript::execRequestDuelStart(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(Name);
    P_GET_INT(PartyFlag);
    P_FINISH;
    if (KConsoleWnd* console = Console()) console->RequestDuelStart(FString(Name), PartyFlag);
}

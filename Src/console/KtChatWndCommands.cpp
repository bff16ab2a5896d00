// The chat commands by number: the request, event, dialog or notice each one stands for. The
// words after the command word come from the chat window's tokenizer, positioned after it.
// Every number without a case of its own goes to the server unchanged.
#include "KtChatWnd.h"

#include "AActor.h"
#include "EngineGlobals.h"
#include "FQxGameData.h"
#include "FQxReplayManager.h"
#include "KConsoleWnd.h"
#include "KWndUtil.h"
#include "KtDialogBoxInfo.h"
#include "KModuleState.h"
#include "KtParam.h"
#include "NetworkInterface.h"
#include "QxParamStack.h"
#include "UEngine.h"
#include "User.h"
#include "XMLUIManager.h"

namespace {
KConsoleWnd* Console() { return KModule().Console; }

const DWORD GNotice = KtChatWnd::NoticeColour;

// The commands that call one request of the console without arguments.
struct FPlainCommand {
    INT ID;
    INT (KConsoleWnd::*Request)();
};
const FPlainCommand GPlainCommands[] = {
    {2, &KConsoleWnd::RequestPetitionCancel},
    {3, &KConsoleWnd::RequestFromChatCommand3},
    {19, &KConsoleWnd::RequestPrivateShopSellManage},
    {35, &KConsoleWnd::RequestFromChatCommand35},
    {37, &KConsoleWnd::RequestFromChatCommand37},
    {39, &KConsoleWnd::RequestPrivateShopBuyManage},
    {53, &KConsoleWnd::RequestFromChatCommand53},
    {91, &KConsoleWnd::RequestUnregisterAllianceCrest},
    {112, &KConsoleWnd::RequestDuelSurrender},
};

// The social-action commands and the action each sends.
const INT GSocialCommands[][2] = {{21, 2},  {22, 3},  {23, 4},  {46, 5},  {47, 6},  {48, 7},
                                  {49, 8},  {50, 9},  {51, 10}, {54, 11}, {55, 12}, {56, 13}};

// The commands whose case is a single stack to one request: the fixed values pushed first.
struct FStackCommand {
    INT ID;
    INT (KConsoleWnd::*Request)(QxParamStack&);
    INT Values[3];
    INT Count;
};
const FStackCommand GStackCommands[] = {
    {17, &KConsoleWnd::RequestFromChatCommand17, {0, 0, 0}, 0},
    {43, &KConsoleWnd::RequestFromChatCommand43, {2, 0, 0}, 1},
    {59, &KConsoleWnd::RequestActionUse, {37, 0, 0}, 3},
    {78, &KConsoleWnd::RequestFromChatCommand43, {3, 0, 0}, 1},
    {79, &KConsoleWnd::RequestFromChatCommand43, {4, 0, 0}, 1},
    {101, &KConsoleWnd::RequestActionUse, {51, 0, 0}, 3},
};

// Commands that do nothing.
const INT GQuietCommands[] = {40, 41, 42, 68, 97};

// The commands that hand one action to the console's action dispatcher, with the action each
// runs (without force or Shift).
const INT GActionCommands[][2] = {{15, 6},  {57, 0},  {58, 1},  {60, 38},  {63, 15},  {64, 16},  {65, 17}, {67, 19},
                                  {69, 21}, {70, 22}, {71, 23}, {75, 40}, {105, 55}, {106, 54}, {107, 53}, {108, 52}};

// The commands that use a skill by its name: the force and Shift values of the request.
const INT GSkillCommands[][3] = {{24, 0, 0}, {25, 1, 0}, {26, 0, 1}};

// The commands that use a quick slot: force and Shift.
const INT GQuickSlotCommands[][3] = {{27, 0, 0}, {28, 1, 0}, {29, 0, 1}};

// The pawn's action state in which no place choice may start.
const INT GPawnNoPlaceChoice = 5;

// The commands that open the system dialog box: id, dialog kind, system message, edit field.
const INT GDialogCommands[][4] = {{31, 49, 512, 0}, {32, 49, 513, 0}, {33, 49, 514, 0},
                                  {34, 49, 515, 0}, {86, 18, 1531, 1}, {87, 20, 1532, 1}};

template <class T, size_t N> bool Holds(const T (&list)[N], INT id) {
    for (const T& entry : list)
        if (entry == id) return true;
    return false;
}

// The name of the selected target when it is a player (its NPC flag clear), else empty.
FString PlayerTargetName(KConsoleWnd& console) {
    const User* target = console.GetSelectedActor();
    return target && !(target->IsNpc & 1) ? target->Name : FString();
}
}  // namespace

UBOOL KtChatWnd::HasWords() { return m_Parser.GetRemainStr() != nullptr; }

const TCHAR* KtChatWnd::NextToken() { return m_Parser.GetNextToken(); }

FString KtChatWnd::RestOfLine() {
    const TCHAR* rest = m_Parser.GetRemainStr();
    return rest ? FString(rest) : FString();
}

FString KtChatWnd::JoinedText() {
    // The buffer holds JoinedTextSize characters: the text stops growing once it is full, so a
    // long line of words never builds more than that.
    FString joined;
    INT count = 0;
    for (TCHAR* token = m_Parser.GetNextToken(); token && joined.Len() < JoinedTextSize - 1; token = m_Parser.GetNextToken()) {
        m_Parser.ReplacePredefinedVar(token);
        if (count++ > 0) joined += u" ";
        joined += token;
    }
    return joined.Left(JoinedTextSize - 1);
}

INT KtChatWnd::QuickSlotNumber() {
    INT values[2] = {0, 0};
    for (INT& value : values) {
        TCHAR* token = m_Parser.GetNextToken();
        if (!token) return -1;
        m_Parser.ReplacePredefinedVar(token);
        value = appAtoi(token);
    }
    const INT page = values[0], slot = values[1];
    if (page < 1 || page > 10 || slot < 1 || slot > 12) return -1;
    return (page - 1) * 12 + (slot - 1);
}

INT KtChatWnd::SkillByName() {
    if (!HasWords()) {
        ShowUsageNotice();
        return -1;
    }
    const FString name = JoinedText();
    const FQxMSCommandData* skill = GQxGameData && !name.IsEmpty() ? GQxGameData->GetMSCommandData(*name) : nullptr;
    return skill ? skill->SkillID : -1;
}

void KtChatWnd::ExecuteCommandWithoutWords(INT id) {
    m_Parser.SetString(u"");
    ExecuteCommand(id);
}

void KtChatWnd::ShowUsageNotice() {
    const FQxSystemMsgData* msg = GQxGameData ? GQxGameData->GetSystemMsgData(1256) : nullptr;
    if (msg) AddChatMessage(*msg->Text, GNotice, 5, 0);
}

struct KtChatWnd::FCommands {
    // What a command with rules of its own works with: the console, the command number, the
    // target's and the player's records and the pawn's place.
    struct FCall {
        KConsoleWnd& Console;
        INT ID;
        const User* Target;
        const User* Player;
        FLOAT Location[3];
    };

    static void RaiseChatEvent(KtChatWnd& chat, const FCall&) {
        KtParam param;
        if (const TCHAR* rest = chat.m_Parser.GetRemainStr()) param.AddParam(u"Message", rest);
        XMLUIManager::RaiseUIEvent(1921, param.GetString());
    }
    static void SwitchB(KtChatWnd&, const FCall& c) { c.Console.RequestSwitchCommandB(c.ID - 4); }
    static void SwitchA(KtChatWnd&, const FCall& c) { c.Console.RequestSwitchCommandA(c.ID - 6); }
    static void Attack(KtChatWnd&, const FCall& c) {
        if (c.Target && c.Player)
            c.Console.RequestAttack(c.Target->ObjectId, c.Location[0], c.Location[1], c.Location[2], 0, c.ID == 10);
    }
    static void ForceAttack(KtChatWnd&, const FCall& c) {
        if (c.Target && c.Player)
            c.Console.RequestForceAttack(c.Target->ObjectId, c.Location[0], c.Location[1], c.Location[2]);
    }
    static void Trade(KtChatWnd&, const FCall& c) {
        if (c.Target && c.Target->Pawn) c.Console.RequestTrade(c.Target->Pawn->ObjectId);
    }
    static void TargetUser(KtChatWnd& chat, const FCall& c) {
        if (!chat.HasWords()) return chat.ShowUsageNotice();
        const FString name = chat.JoinedText();
        const User* user = name.IsEmpty() ? nullptr : c.Console.GetUserInfoByName(*name);
        if (user && user->Pawn) c.Console.RequestTargetUser(user->ObjectId);
    }
    static void NextTarget(KtChatWnd&, const FCall& c) {
        c.Console.RequestNextTargetInRange(200, c.Target && c.Target->Pawn ? c.Target->Pawn->ObjectId : -1);
    }
    static void TargetInRange(KtChatWnd&, const FCall& c) { c.Console.RequestTargetInRange(200, -1); }
    static void InviteParty(KtChatWnd& chat, const FCall& c) {
        const TCHAR* token = chat.NextToken();
        const FString name = token && token[0] ? FString(token) : PlayerTargetName(c.Console);
        if (name.IsEmpty()) return c.Console.AddSystemMessage(185, GNotice);
        QxParamStack stack(10);
        stack.PushBack(*name);
        stack.PushBack(GQxPartyLooting);
        c.Console.RequestInviteParty(stack);
    }
    // 18 takes the joined words, 85, 94 and 95 one word; each falls back on the target's name.
    static void NamedRequest(KtChatWnd& chat, const FCall& c) {
        FString name;
        if (c.ID == 18) {
            name = chat.JoinedText();
        } else {
            const TCHAR* token = chat.NextToken();
            if (token) name = token;
        }
        if (name.IsEmpty()) name = PlayerTargetName(c.Console);
        const INT refusal = c.ID == 18 ? 187 : c.ID == 85 ? 1400 : 1530;
        if (name.IsEmpty()) return c.Console.AddSystemMessage(refusal, GNotice);
        QxParamStack stack(10);
        stack.PushBack(*name);
        if (c.ID == 18) c.Console.RequestFromChatCommand18(stack);
        else if (c.ID == 85) c.Console.RequestFromChatCommand85(stack);
        else if (c.ID == 94) c.Console.RequestCommandChannelAskJoin(stack);
        else c.Console.RequestCommandChannelBanParty(stack);
    }
    static void PartyRoomList(KtChatWnd&, const FCall& c) {
        QxParamStack stack(10);
        for (INT value : {1, -1, 1}) stack.PushBack(value);
        c.Console.RequestPartyRoomList(stack);
        XMLUIManager::RaiseUIEvent(1630, FString());
    }
    static void TargetCommand30(KtChatWnd&, const FCall& c) {
        if (c.Target && !(c.Target->IsNpc & 1)) {
            QxParamStack stack(10);
            stack.PushBack(c.Target->Pawn ? c.Target->Pawn->ObjectId : 0);
            c.Console.AddSystemMessage(510, GNotice);
            c.Console.RequestFromChatCommand30(stack);
        } else {
            c.Console.AddSystemMessage(511, GNotice);
        }
    }
    static void TextRequest(KtChatWnd& chat, const FCall& c) {
        if (!chat.HasWords()) return chat.ShowUsageNotice();
        const FString text = chat.JoinedText();
        QxParamStack stack(10);
        stack.PushBack(*text);
        if (c.ID == 36) c.Console.RequestFromChatCommand36(stack);
        else c.Console.RequestFromChatCommand38(stack);
    }
    // 44 falls back on the target's name; 45 needs words.
    static void NamedCommand43(KtChatWnd& chat, const FCall& c) {
        if (c.ID == 45 && !chat.HasWords()) return chat.ShowUsageNotice();
        FString name = chat.JoinedText();
        if (c.ID == 44 && name.IsEmpty()) name = PlayerTargetName(c.Console);
        if (name.IsEmpty()) return chat.ShowUsageNotice();
        QxParamStack stack(10);
        stack.PushBack(c.ID == 44 ? 0 : 1);
        stack.PushBack(*name);
        c.Console.RequestFromChatCommand43(stack);
    }
    static void PetOnNearest(KtChatWnd&, const FCall& c) { c.Console.RequestPetOnNearestObject(200, -1); }
    static void Equip(KtChatWnd& chat, const FCall& c) {
        const INT slot = chat.QuickSlotNumber();
        if (slot >= 0) c.Console.Equip(slot);
    }
    static void TextCommand(KtChatWnd& chat, const FCall& c) {
        const TCHAR* token = chat.NextToken();
        if (NetworkInterface* network = c.Console.GetNetwork()) network->SendTextCommand(token);
    }
    // The clan title: checked on a copy of at most 1023 characters, sent as typed.
    static void ClanTitle(KtChatWnd& chat, const FCall& c) {
        const FString rest = chat.RestOfLine();
        if (!rest.IsEmpty()) {
            TCHAR copy[KtChatWnd::LineBuffer] = {};
            appStrncpy(copy, *rest, KtChatWnd::LineBuffer);
            if (KConsoleWnd::FilterBadWords(copy, KtChatWnd::LineBuffer)) return c.Console.AddSystemMessage(204, GNotice);
            if (KWndUtil::GetNativeStrLen(FString(copy)) > 16) return c.Console.AddSystemMessage(80, GNotice);
        }
        if (!c.Player) return;
        QxParamStack stack(10);
        stack.PushBack(*c.Player->Name);
        stack.PushBack(*rest);
        c.Console.RequestClanChangeNickName(stack);
    }
    static void ReplaySave(KtChatWnd&, const FCall& c) {
        UEngine* engine = KConsoleWnd::ModuleEngine();
        FQxReplayManager* replay = engine ? engine->ReplayManager : nullptr;
        if (!replay) return;
        if (c.ID == 103) replay->OnSaveStart();
        else replay->OnSaveStop();
    }
    static void DuelStart(KtChatWnd& chat, const FCall& c) {
        FString name;
        if (const TCHAR* rest = chat.m_Parser.GetRemainStr()) {
            name = FString(rest).Left(11);
        } else if (c.Target && !(c.Target->IsNpc & 1) && !(c.Target->IsPet & 1)) {
            name = c.Target->Name;
        }
        if (name.IsEmpty()) return;
        c.Console.RequestDuelStart(name, c.ID == 113 ? 1 : 0);
    }
    // Every number without a row: to the server unchanged.
    static void SendToServer(KtChatWnd&, const FCall& c) {
        QxParamStack stack(10);
        stack.PushBack(c.ID);
        c.Console.SendCommandToServer(stack);
    }

    // The command numbers of each function (0 ends a row's list).
    struct FRow {
        INT IDs[4];
        void (*Run)(KtChatWnd& chat, const FCall& call);
    };
    static constexpr FRow Rows[] = {
        {{1}, &RaiseChatEvent},          {{4, 5}, &SwitchB},          {{6, 7}, &SwitchA},
        {{8, 10}, &Attack},              {{9}, &ForceAttack},         {{11}, &Trade},
        {{12}, &TargetUser},             {{13}, &NextTarget},         {{14}, &TargetInRange},
        {{16}, &InviteParty},            {{18, 85, 94, 95}, &NamedRequest},
        {{20}, &PartyRoomList},          {{30}, &TargetCommand30},    {{36, 38}, &TextRequest},
        {{44, 45}, &NamedCommand43},     {{66}, &PetOnNearest},       {{80}, &Equip},
        {{84}, &TextCommand},            {{98}, &ClanTitle},          {{103, 104}, &ReplaySave},
        {{111, 113}, &DuelStart},
    };

    static void Run(KtChatWnd& chat, KConsoleWnd& console, INT id) {
        FCall call{console, id, console.GetSelectedActor(), console.GetPlayerInfo(), {0.f, 0.f, 0.f}};
        console.GetPlayerPawnPosition(call.Location);
        for (const FRow& row : Rows)
            for (INT rowID : row.IDs)
                if (rowID != 0 && rowID == id) return row.Run(chat, call);
        SendToServer(chat, call);
    }
};

void KtChatWnd::ExecuteCommand(INT id) {
    guard(KtChatWnd::ExecuteCommand);
    KConsoleWnd* console = Console();
    if (!console) return;
    // Any chat command cancels a skill waiting for its place, and is itself dropped.
    if (APawn* pawn = console->GetPlayerPawn()) {
        if (pawn->ActionState == 6) {
            pawn->ActionState = 0;
            return;
        }
    }
    if (id < 0 || id > CMD_ServerBuilder) return;

    for (const FPlainCommand& c : GPlainCommands)
        if (c.ID == id) {
            (console->*c.Request)();
            return;
        }
    for (const auto& c : GSocialCommands)
        if (c[0] == id) {
            console->RequestSocialAction(c[1]);
            return;
        }
    for (const FStackCommand& c : GStackCommands)
        if (c.ID == id) {
            QxParamStack stack(10);
            for (INT i = 0; i < c.Count; ++i) stack.PushBack(c.Values[i]);
            (console->*c.Request)(stack);
            return;
        }
    if (Holds(GQuietCommands, id)) return;
    for (const auto& c : GActionCommands)
        if (c[0] == id) {
            console->DoAction(c[1], 0, 0);
            return;
        }
    for (const auto& c : GSkillCommands)
        if (c[0] == id) {
            const INT skill = SkillByName();
            if (skill < 0) return;
            // Only command 24 lets a skill aimed at a place (its level-1 record) start the place
            // choice, and only while the pawn may choose; every other case is a skill request.
            APawn* pawn = console->GetPlayerPawn();
            const FQxMagicSkillData* record =
                id == 24 && GQxGameData && pawn && pawn->ActionState != GPawnNoPlaceChoice ? GQxGameData->GetMSData(skill, 1) : nullptr;
            console->UsePlayerSkill(skill, record, c[1], c[2]);
            return;
        }
    for (const auto& c : GQuickSlotCommands)
        if (c[0] == id) {
            const INT slot = QuickSlotNumber();
            if (slot >= 0) console->UseShortcut(slot, c[1], c[2]);
            return;
        }
    for (const auto& c : GDialogCommands)
        if (c[0] == id) {
            KtDialogBoxInfo info;
            info.Kind = c[1];
            info.SetSystemMessage(c[2]);
            info.FirstBox = 1;
            info.EditShown = c[3];
            if (c[3]) info.EditType = 0;
            else info.Owner = GetHandle();
            console->ShowDialogBox(info);
            return;
        }

    KtChatWnd::FCommands::Run(*this, *console, id);
    unguard;
}

void KtChatWnd::ExecuteBuilderUnrealCommand(INT type, const TCHAR* line) {
    guard(KtChatWnd::ExecuteBuilderUnrealCommand);
    KConsoleWnd* console = Console();
    if (!console || !line || console->GetBuilderAuthority() == 0) return;
    if (type == CMD_ServerBuilder) {
        const INT length = appStrlen(line);
        QxParamStack stack(10);
        stack.PushBack(line + Min(2, length));
        console->RequestBuilderCommand(stack);
        return;
    }
    const FString command(line + Min(3, appStrlen(line)));
    KtShortcutCommand hotKey;
    hotKey.Command = command;
    console->ExecuteShortcutCommand(hotKey);
    if (console->ExecuteClientBuilderCommand(command)) console->AddToReCommandList(command);
    unguard;
}

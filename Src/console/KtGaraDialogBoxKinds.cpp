// What each kind of the system dialog box does when it is answered: one table of (kind, OK
// action, Cancel action, whether the kind reads the typed amount), walked by one function. An
// action is an owner message (with one of the three owner answers), a request that takes a
// parameter stack built from the listed values, a follow-up dialog, or a short body for the
// kinds with rules of their own (drops, names, the rename, the builder commands).
#include "KtGaraDialogBox.h"

#include "EngineGlobals.h"
#include "ItemPacketData.h"
#include "KConsoleWnd.h"
#include "KModuleState.h"
#include "KWndUtil.h"
#include "KtConsole.h"
#include "KtEditBox.h"
#include "KtVirtualWndMain.h"
#include "NetworkInterface.h"
#include "UEngine.h"
#include "UViewport.h"
#include "User.h"

namespace {

using EOutcome = KtGaraDialogBox::EOutcome;
using FAnswer = KtGaraDialogBox::FAnswer;

// Where a value of a stack or an owner message comes from.
enum EValue : BYTE {
    V_Zero,
    V_One,
    V_Twenty,
    V_Number,       // the typed amount (1 without a text)
    V_Kind,
    // The names count from one and the array from zero: V_R1 reads m_nReserved[0], V_R2 reads [1]
    // and V_R3 reads [2].
    V_R1,
    V_R2,
    V_R3,
    V_Reserved,     // the reserved text
    V_ReservedInt,  // the reserved text read as a decimal number
    V_Text,         // the edit field's text (an empty text when there is none)
    V_PK,           // the console's PK state
    V_Shift,        // whether Shift is held on the first viewport
};

// When an action runs; otherwise the dialog only closes.
enum ECond : BYTE {
    C_Always,
    C_WithText,    // the edit field holds text
    C_TextIfEdit,  // with a shown edit field it must hold text; without one the action runs
};

// A_None comes first and is the default, so an action that is left unset just closes the dialog.
enum EType : BYTE { A_None, A_Owner, A_Stack, A_FollowUp, A_Body };

using FStackRequest = void (*)(KConsoleWnd&, QxParamStack&);
using FBody = EOutcome (*)(KtGaraDialogBox&, const FAnswer&);

// One flat record serves all action types. RunKindAction reads Type and Cond first and then only
// the fields that belong to that type; the row builders below fill just those and leave the rest
// at their defaults.
struct FAction {
    EType Type = A_None;
    ECond Cond = C_Always;
    // Owner message: the message, its wParam and lParam, the answer mode with a shown edit
    // field and without one.
    DWORD Message = 0;
    // Both are read back as integers when the message is built, so an owner row must name numeric
    // sources here, not V_Reserved or V_Text.
    EValue W = V_Zero, L = V_Zero;
    KtGaraDialogBox::EOwnerAnswer ModeEdit = KtGaraDialogBox::OWNER_Plain;
    KtGaraDialogBox::EOwnerAnswer ModeNoEdit = KtGaraDialogBox::OWNER_Plain;
    // Stack request: the request and its values in push order.
    FStackRequest Request = nullptr;
    // Three is the most a row may list, as kind 58 does with V_Twenty, V_PK and V_Shift. Stack
    // copies its list without checking the length, so a request with four values needs a larger
    // array first.
    EValue Values[3] = {V_Zero, V_Zero, V_Zero};
    INT Count = 0;
    // Follow-up dialog: kind, system message, edit field and its type, the text as reserved.
    INT FollowKind = 0, FollowMessage = 0, FollowEdit = 0, FollowEditType = 3, FollowKeepsText = 0;
    FBody Body = nullptr;
};

// Each answer has its own action with its own condition, so a condition on the OK side does not
// restrain Cancel.
struct FKindRow {
    INT Kind;
    FAction Ok;
    FAction Cancel;
};

// ---- Row builders --------------------------------------------------------------------------

constexpr FAction Close() { return FAction{}; }

// Rows give only the low part of the message, such as 0x03; the common base is added here by a
// bitwise or. The two modes let one row answer its owner differently depending on whether the edit
// field is shown.
FAction Owner(DWORD message, EValue w, EValue l, KtGaraDialogBox::EOwnerAnswer modeEdit = KtGaraDialogBox::OWNER_Plain,
              KtGaraDialogBox::EOwnerAnswer modeNoEdit = KtGaraDialogBox::OWNER_Plain, ECond cond = C_Always) {
    FAction a;
    a.Type = A_Owner;
    a.Message = KtGaraDialogBox::OwnerMessageBase | message;
    a.W = w;
    a.L = l;
    a.ModeEdit = modeEdit;
    a.ModeNoEdit = modeNoEdit;
    a.Cond = cond;
    return a;
}

FAction Stack(FStackRequest request, std::initializer_list<EValue> values, ECond cond = C_Always) {
    FAction a;
    a.Type = A_Stack;
    a.Request = request;
    a.Cond = cond;
    // Copies the sources in push order and counts them on the way. An empty list leaves Count at
    // 0, which is what the rows built with CALL use.
    for (EValue v : values) a.Values[a.Count++] = v;
    return a;
}

// Chains one dialog to the next. Kind 23, for instance, opens kind 78 with system message 1252, no
// edit field and the typed text kept; kind 78 then sends that text as V_Reserved. Kind 16 opens
// kind 17 with an edit field and keeps nothing, because the text is typed there.
FAction FollowUp(INT kind, INT message, INT edit, INT editType, INT keepsText, ECond cond) {
    FAction a;
    a.Type = A_FollowUp;
    a.FollowKind = kind;
    a.FollowMessage = message;
    a.FollowEdit = edit;
    a.FollowEditType = editType;
    a.FollowKeepsText = keepsText;
    a.Cond = cond;
    return a;
}

FAction Body(FBody body) {
    FAction a;
    a.Type = A_Body;
    a.Body = body;
    return a;
}

// Wraps a console method in a lambda without captures, which converts to the plain function
// pointer FStackRequest. Whatever the method returns is dropped.
#define REQ(Name) [](KConsoleWnd& c, QxParamStack& s) { c.Name(s); }
// Takes a whole call expression, for requests without parameters; the stack it is handed is
// ignored.
#define CALL(...) [](KConsoleWnd& c, QxParamStack&) { c.__VA_ARGS__; }

// Looked up afresh at each use and possibly null, so a body has to test the result before using
// it.
KConsoleWnd* Console() { return KModule().Console; }

// ---- Bodies of the kinds with rules ----------------------------------------------------------

// The drop of kinds 4, 56 and 90: refused with message 179 while the player's state forbids it.
EOutcome Drop(KtGaraDialogBox& box, INT count, bool keptLocation) {
    // All three drop kinds end here and differ only in the count and the place: the typed amount
    // at the box's location, the typed amount at the engine's kept location, or the box's full
    // amount at the box's location.
    KConsoleWnd* console = Console();
    if (!console) return KtGaraDialogBox::OUT_Close;
    const User* player = console->GetPlayerInfo();
    // Tested when the player answers, not when the dialog was opened, as the state may have
    // changed in between. If there is no player record the drop goes ahead.
    if (player && (player->StateFlags & 1)) {
        if (KtConsole* root = console->GetConsoleWnd()) root->AddSystemMessage(179, 0xFFDCDCDCu);
        return KtGaraDialogBox::OUT_Close;
    }
    ItemPacketData item;
    // For the drop, destroy and crystallize kinds the first reserved number identifies the item,
    // so whoever opens the box must have set it.
    item.ServerId = box.GetReserved(0);
    item.Count = count;
    FLOAT x = (FLOAT)box.GetLocation().x, y = (FLOAT)box.GetLocation().y, z = (FLOAT)box.GetLocation().z;
    if (keptLocation) {
        // The kept location belongs to the engine object, not to the box. Without an engine the
        // three coordinates are 0.
        const UEngine* engine = KConsoleWnd::ModuleEngine();
        x = engine ? (FLOAT)engine->ItemDropLocation[0] : 0.f;
        y = engine ? (FLOAT)engine->ItemDropLocation[1] : 0.f;
        z = engine ? (FLOAT)engine->ItemDropLocation[2] : 0.f;
    }
    console->RequestDropItem(item, x, y, z);
    return KtGaraDialogBox::OUT_Close;
}

EOutcome DropTyped(KtGaraDialogBox& box, const FAnswer& a) { return Drop(box, a.Number, false); }
EOutcome DropAtKeptLocation(KtGaraDialogBox& box, const FAnswer& a) { return Drop(box, a.Number, true); }
// Ignores the typed amount and takes the count that the box was given.
EOutcome DropAll(KtGaraDialogBox& box, const FAnswer&) { return Drop(box, box.GetAllAmount(), false); }

EOutcome DestroyItem(KtGaraDialogBox& box, const FAnswer& a) {
    // Without a console neither the request nor the sound happens, but the dialog still closes.
    if (KConsoleWnd* console = Console()) {
        ItemPacketData item;
        item.ServerId = box.GetReserved(0);
        item.Count = a.Number;
        console->RequestDestroyItem(item);
        console->PlayInterfaceSound(4);
    }
    return KtGaraDialogBox::OUT_Close;
}

EOutcome Crystallize(KtGaraDialogBox& box, const FAnswer& a) {
    if (KConsoleWnd* console = Console()) {
        // Passes the item and the amount as two plain numbers, where the destroy request above
        // takes a filled ItemPacketData.
        console->RequestCrystallizeItem(box.GetReserved(0), a.Number);
        console->PlayInterfaceSound(4);
    }
    return KtGaraDialogBox::OUT_Close;
}

// The name rules of kinds 15 and 57: a refused name keeps the dialog open.
EOutcome CheckName(KtGaraDialogBox& box, const FAnswer& a, INT refusal) {
    KConsoleWnd* console = Console();
    // May be null. A refused name then still shows its message and keeps the dialog open; only the
    // clearing and the focus are skipped.
    KtEditBox* edit = box.GetEditBox();
    if (!console) return KtGaraDialogBox::OUT_Close;
    // Zeroed first, so a missing text goes through the rules as an empty name.
    TCHAR name[KConsoleWnd::NAME_BUFFER] = {};
    if (a.Text) appStrncpy(name, a.Text, KConsoleWnd::NAME_BUFFER);
    // The character rules come before the length rule. The caller supplies the message for this
    // refusal, 204 for a clan nickname and 591 for a pet's name, and the field is emptied for a
    // new attempt.
    if (KConsoleWnd::HasInvalidCharacter(name) || !console->IsAllowedName(name)) {
        console->AddSystemMessage(refusal, 0xFFB09B79u);
        if (edit) {
            edit->Clear();
            edit->SetFocus();
        }
        return KtGaraDialogBox::OUT_Stay;
    }
    // The limit applies to the byte count, not to the number of characters: 16 passes and 17 is
    // refused. Unlike above, the text stays in the field so that the player can shorten it.
    if (KWndUtil::GetAnsiByteCount(name) > 16) {
        console->AddSystemMessage(80, 0xFFB09B79u);
        if (edit) edit->SetFocus();
        return KtGaraDialogBox::OUT_Stay;
    }
    return KtGaraDialogBox::OUT_Close;
}

// The selected target when it is a player (the record's first flag word 0), else null.
const User* PlayerTarget() {
    KConsoleWnd* console = Console();
    const User* target = console ? console->GetSelectedActor() : nullptr;
    // A result other than null also proves that the console exists, which is why the two nickname
    // bodies call Console() afterwards without testing it.
    return target && target->IsNpc == 0 ? target : nullptr;
}

EOutcome ClanNickname(KtGaraDialogBox& box, const FAnswer& a) {
    // The target is looked up when the dialog is answered. If the player has meanwhile deselected
    // it or picked something that is not a player, the dialog closes and nothing is sent.
    const User* target = PlayerTarget();
    if (!target) return KtGaraDialogBox::OUT_Close;
    if (CheckName(box, a, 204) == KtGaraDialogBox::OUT_Stay) return KtGaraDialogBox::OUT_Stay;
    // The stack points at the text it is given, so this copy has to live until the request
    // returns. The order is fixed too: the target's name first, then the nickname.
    FString name = target->Name;
    QxParamStack stack(10);
    stack.PushBack(*name);
    stack.PushBack(a.Text ? a.Text : u"");
    Console()->RequestClanChangeNickName(stack);
    return KtGaraDialogBox::OUT_Close;
}

EOutcome ClearClanNickname(KtGaraDialogBox&, const FAnswer&) {
    // Uses the same request and the same order as ClanNickname, but skips CheckName because
    // nothing was typed.
    const User* target = PlayerTarget();
    if (!target) return KtGaraDialogBox::OUT_Close;
    FString name = target->Name;
    QxParamStack stack(10);
    stack.PushBack(*name);
    stack.PushBack(u"");
    Console()->RequestClanChangeNickName(stack);
    return KtGaraDialogBox::OUT_Close;
}

EOutcome PetName(KtGaraDialogBox& box, const FAnswer& a) {
    if (CheckName(box, a, 591) == KtGaraDialogBox::OUT_Stay) return KtGaraDialogBox::OUT_Stay;
    Console()->RequestChangePetName(a.Text ? a.Text : u"");
    return KtGaraDialogBox::OUT_Close;
}

EOutcome Restart(KtGaraDialogBox&, const FAnswer&) {
    KConsoleWnd* console = Console();
    if (!console) return KtGaraDialogBox::OUT_Close;
    console->RestartGame();
    // The menu is looked up by name and may not exist; the restart has been requested by then
    // either way.
    if (KtWnd* menu = console->FindXMLControl(u"SystemMenuWnd")) menu->HideWindow();
    return KtGaraDialogBox::OUT_Close;
}

EOutcome LogOut(KtGaraDialogBox&, const FAnswer&) {
    // In these two modes the program itself exits; otherwise the console sends a logout request.
    // ExitProgram, below, makes no such distinction.
    if (GIsOnlyQxConsole || GQxReplayMode)
        appRequestExit(0);
    else if (KConsoleWnd* console = Console())
        console->RequestLogOut();
    return KtGaraDialogBox::OUT_Close;
}

EOutcome ExitProgram(KtGaraDialogBox&, const FAnswer&) {
    appRequestExit(0);
    return KtGaraDialogBox::OUT_Close;
}

EOutcome DestroyQuest(KtGaraDialogBox& box, const FAnswer&) {
    if (KConsoleWnd* console = Console()) {
        // The first reserved number is the quest here. The quest state is switched off right after
        // the request, without waiting for an answer.
        console->RequestDestroyQuest(box.GetReserved(0));
        console->SetQuestOn(0);
    }
    return KtGaraDialogBox::OUT_Close;
}

// Kinds 74 and 75: a builder command with a character's name as its one argument.
EOutcome BuilderCommand(KtGaraDialogBox& box, const TCHAR* word) {
    KConsoleWnd* console = Console();
    if (!console) return KtGaraDialogBox::OUT_Close;
    const FString& name = box.GetReservedText();
    // The command is one line of text whose parts are separated by spaces, so a name with a space
    // in it would turn into further arguments. Such a name is logged and dropped, and the dialog
    // closes.
    if (!KConsoleWnd::IsCommandArgument(*name)) {
        debugf(u"KtGaraDialogBox: refused the %s command for \"%s\" (not one name)", word, *name);
        return KtGaraDialogBox::OUT_Close;
    }
    // Joins word and name with one space, so the word recall and the name Abc give "recall Abc".
    // The result is a named local because the stack needs it until the request returns.
    const FString command = FString(word) + u" " + name;
    QxParamStack stack(10);
    stack.PushBack(*command);
    console->RequestBuilderCommand(stack);
    return KtGaraDialogBox::OUT_Close;
}

EOutcome SendHome(KtGaraDialogBox& box, const FAnswer&) { return BuilderCommand(box, u"sendhome"); }
EOutcome Recall(KtGaraDialogBox& box, const FAnswer&) { return BuilderCommand(box, u"recall"); }

EOutcome TextCommand(KtGaraDialogBox&, const FAnswer& a) {
    KConsoleWnd* console = Console();
    // Goes straight to the network object instead of through a console request; if there is none,
    // the text is dropped and the dialog closes.
    if (NetworkInterface* network = console ? console->GetNetwork() : nullptr)
        network->SendTextCommand(a.Text ? a.Text : u"");
    return KtGaraDialogBox::OUT_Close;
}

EOutcome Rename(KtGaraDialogBox& box, const FAnswer& a) {
    KConsoleWnd* console = Console();
    if (!console || !a.Text) return KtGaraDialogBox::OUT_Close;
    const FString name(a.Text);
    // The first reserved number picks the rule: 0 checks a character name, any other value a clan
    // name. It is also sent with the request, so the rule and the request agree on what is being
    // renamed.
    const bool passed = box.GetReserved(0) != 0 ? KWndUtil::CheckClanName(name) : KWndUtil::CheckCharacterName(name);
    if (passed) {
        QxParamStack stack(10);
        // Push order matters: the kind of name, the new name, then the second reserved number.
        stack.PushBack(box.GetReserved(0));
        stack.PushBack(*name);
        stack.PushBack(box.GetReserved(1));
        console->RequestChangeName(stack);
        return KtGaraDialogBox::OUT_Close;
    }
    // Copied so that the stack's text does not depend on the box while the handler below runs.
    const FString reserved = box.GetReservedText();
    QxParamStack stack(10);
    stack.PushBack(box.GetReserved(0));
    stack.PushBack(1);
    stack.PushBack(*reserved);
    // A failed check sends nothing. The console's own handler is called instead with the kind of
    // name, 1 and the reserved text, and the box stays open for another try.
    console->OnExNeedToChangeName(stack);
    return KtGaraDialogBox::OUT_Stay;
}

EOutcome HideOwner(KtGaraDialogBox& box, const FAnswer&) {
    KConsoleWnd* console = Console();
    KtVirtualWndMain* root = console ? console->GetWndMain() : nullptr;
    // The owner may have left the window tree while the box was open, so the tree is asked about
    // the pointer before anything is read through it. The order of these tests must not change.
    if (box.GetOwner() && root && root->IsRegistered(box.GetOwner()) && box.GetOwner()->window)
        box.GetOwner()->window->HideWindow();
    return KtGaraDialogBox::OUT_Close;
}

// ---- The table ----------------------------------------------------------------------------

using K = KtGaraDialogBox;

const FKindRow* KindRows(INT& count) {
    // Built once, on the first call, since the rows come from ordinary functions. Being static,
    // the array outlives the call, so the pointers that FindRow hands out stay valid.
    static const FKindRow rows[] = {
        {0, Owner(0x03, V_One, V_Zero), Owner(0x03, V_Zero, V_Zero)},
        {1, Owner(0x03, V_One, V_Zero), Owner(0x03, V_Zero, V_Zero)},
        {2, Owner(0x03, V_Number, V_Kind, K::OWNER_Plain, K::OWNER_Plain, C_TextIfEdit), Close()},
        {3, Owner(0x03, V_Number, V_Kind, K::OWNER_Plain, K::OWNER_Plain, C_TextIfEdit), Close()},
        {4, Body(DropTyped), Close()},
        {5, Body(DestroyItem), Close()},
        {6, Body(Crystallize), Close()},
        {7, Stack(REQ(AnswerTradeRequest), {V_One}), Stack(REQ(AnswerTradeRequest), {V_Zero})},
        {8, Owner(0x03, V_Number, V_Kind, K::OWNER_Plain, K::OWNER_Plain, C_TextIfEdit), Close()},
        {9, Close(), Close()},
        {10, Stack(REQ(RequestAnswerJoinParty), {V_One}), Stack(REQ(RequestAnswerJoinParty), {V_Zero})},
        {11, Stack(REQ(RequestFromDialog11), {V_Text}), Close()},
        {12, Stack(CALL(RequestFromDialog12()), {}), Close()},
        {13, Close(), Close()},
        {14, Stack(REQ(RequestAnswerJoinPledge), {V_One}), Stack(REQ(RequestAnswerJoinPledge), {V_Zero})},
        {15, Body(ClanNickname), Close()},
        {16, FollowUp(17, 208, 1, 0, 0, C_Always), Close()},
        {17, Stack(REQ(RequestClanRegisterCrest), {V_Text, V_Zero}), Close()},
        {18, Stack(REQ(RequestClanDeclareWar), {V_Text}), Close()},
        {19, Stack(REQ(RequestAnswerClanDeclareWar), {V_Reserved, V_One}),
         Stack(REQ(RequestAnswerClanDeclareWar), {V_Reserved, V_Zero})},
        {20, Stack(REQ(RequestClanWithdrawWar), {V_Text}), Close()},
        {21, Stack(REQ(RequestAnswerClanWithdrawWar), {V_Reserved, V_One}),
         Stack(REQ(RequestAnswerClanWithdrawWar), {V_Reserved, V_Zero})},
        {22, Close(), Close()},
        {23, FollowUp(78, 1252, 0, 3, 1, C_WithText), Close()},
        {24, Stack(REQ(RequestClanExpelMember), {V_Reserved}), Close()},
        {25, FollowUp(79, 1253, 0, 3, 1, C_WithText), Close()},
        {26, Stack(CALL(RequestClanLeave()), {}), Close()},
        {27, Body(Restart), Close()},
        {28, Body(LogOut), Close()},
        {29, Stack(CALL(ContinueServerClose()), {}), Close()},
        {30, Body(DestroyQuest), Close()},
        {31, Close(), Close()},
        {32, Close(), Close()},
        {33, Stack([](KConsoleWnd& c, QxParamStack& s) { c.RequestUseItem(s.TopInt()); }, {V_R1}), Close()},
        {34, Stack([](KConsoleWnd& c, QxParamStack& s) { c.RequestRecipeItemDelete(s.TopInt()); }, {V_R1}), Close()},
        {35, Owner(0x03, V_Number, V_Kind, K::OWNER_Plain, K::OWNER_Plain, C_TextIfEdit), Close()},
        {36, Stack([](KConsoleWnd& c, QxParamStack& s) { c.RequestRecipeShopMessageSet(s.TopString()); }, {V_Text},
                   C_WithText),
         Close()},
        {37, Owner(0x06, V_Number, V_Zero, K::OWNER_A, K::OWNER_Plain, C_TextIfEdit), Close()},
        {38, Owner(0x07, V_Number, V_Zero, K::OWNER_B, K::OWNER_B, C_TextIfEdit), Close()},
        {39, Stack([](KConsoleWnd& c, QxParamStack& s) { c.SetPrivateShopSellMessage(s.TopString()); }, {V_Text},
                   C_WithText),
         Close()},
        {40, Owner(0x08, V_Zero, V_Zero, K::OWNER_A, K::OWNER_A), Owner(0x09, V_Zero, V_Zero)},
        {41, Owner(0x0A, V_Zero, V_Zero, K::OWNER_B, K::OWNER_B), Body(HideOwner)},
        {42, Owner(0x0B, V_Number, V_Zero, K::OWNER_C, K::OWNER_Plain, C_TextIfEdit), Close()},
        {43, Owner(0x0C, V_Number, V_Zero, K::OWNER_B, K::OWNER_Plain, C_TextIfEdit), Close()},
        {44, Stack([](KConsoleWnd& c, QxParamStack& s) { c.SetPrivateShopBuyMessage(s.TopString()); }, {V_Text},
                   C_WithText),
         Close()},
        {45, Owner(0x0D, V_Zero, V_Zero, K::OWNER_C, K::OWNER_C), Close()},
        {46, Owner(0x0F, V_Zero, V_Zero, K::OWNER_B, K::OWNER_B), Close()},
        {47, Stack(REQ(RequestRegisterAllianceCrest), {V_Text, V_Zero}, C_WithText), Close()},
        {48, Stack(CALL(RequestFromDialog48()), {}), Close()},
        {49, Stack(CALL(RequestFromDialog49()), {}), Close()},
        {50, FollowUp(77, 1251, 0, 3, 1, C_WithText), Close()},
        {51, Stack(REQ(RequestFromDialog51), {V_One}), Stack(REQ(RequestFromDialog51), {V_Zero})},
        {52, Stack(REQ(RequestFromDialog52), {V_Reserved, V_One}), Stack(REQ(RequestFromDialog52), {V_Reserved, V_Zero})},
        {53, Stack(REQ(RequestFromDialog53), {V_Reserved, V_One}), Stack(REQ(RequestFromDialog53), {V_Reserved, V_Zero})},
        {54, Stack(REQ(RequestGiveItemToPet), {V_R1, V_Number}), Close()},
        {55, Stack(REQ(RequestGetItemFromPet), {V_R1, V_Number, V_Zero}), Close()},
        {56, Body(DropAtKeptLocation), Close()},
        {57, Body(PetName), Close()},
        {58, Stack(REQ(RequestActionUse), {V_Twenty, V_PK, V_Shift}), Close()},
        {59, Stack(REQ(RequestFromDialog59), {V_One}), Stack(REQ(RequestFromDialog59), {V_Zero})},
        {60, Owner(0x10, V_Zero, V_Zero), Close()},
        {61, Owner(0x11, V_Zero, V_Zero), Close()},
        {62, Stack(REQ(RequestJoinCastleSiege), {V_R1, V_One, V_One}), Close()},
        {63, Stack(REQ(RequestJoinCastleSiege), {V_R1, V_One, V_Zero}), Close()},
        {64, Stack(REQ(RequestJoinCastleSiege), {V_R1, V_Zero, V_One}), Close()},
        {65, Stack(REQ(RequestJoinCastleSiege), {V_R1, V_Zero, V_Zero}), Close()},
        {66, Stack(REQ(RequestConfirmCastleSiegeWaitingList), {V_R1, V_R2, V_One}), Close()},
        {67, Stack(REQ(RequestConfirmCastleSiegeWaitingList), {V_R1, V_R2, V_Zero}), Close()},
        {68, Owner(0x03, V_Zero, V_Zero), Close()},
        {69, Stack([](KConsoleWnd& c, QxParamStack& s) { c.RequestUseItem(s.TopInt()); }, {V_R1}), Close()},
        {70, Stack(REQ(SendConfirmDlg), {V_R1, V_One, V_R3}), Stack(REQ(SendConfirmDlg), {V_R1, V_Zero, V_R3})},
        {71, Owner(0x03, V_Zero, V_Zero), Close()},
        {72, Body(ClearClanNickname), Close()},
        {73, Stack(CALL(RequestClanUnregisterCrest()), {}), Close()},
        {74, Body(SendHome), Close()},
        {75, Body(Recall), Close()},
        {76, Stack(REQ(RequestFromDialog76), {V_Reserved}), Close()},
        {77, Stack(REQ(RequestFromDialog77), {V_Reserved}), Close()},
        {78, Stack(REQ(RequestFromDialog78), {V_Reserved}), Close()},
        {79, Stack(REQ(RequestFromDialog79), {V_Reserved}), Close()},
        {80, Body(ExitProgram), Close()},
        {81, Stack(REQ(RequestMultiSellChoose), {V_R1, V_R2, V_ReservedInt}), Close()},
        {82, Stack(REQ(RequestAnswerJoinMPCC), {V_One, V_R1}), Stack(REQ(RequestAnswerJoinMPCC), {V_Zero, V_R1})},
        {83, FollowUp(84, 208, 1, 0, 0, C_Always), Close()},
        {84, Stack(REQ(RequestClanRegisterEmblem), {V_Text, V_Zero}), Close()},
        {85, Stack(CALL(RequestClanUnregisterEmblem()), {}), Close()},
        {86, Owner(0x1C, V_Zero, V_Zero), Close()},
        {87, Owner(0x1D, V_Zero, V_Zero), Close()},
        {88, Body(TextCommand), Close()},
        {89, Stack(REQ(RequestAnswerJoinPartyRoom), {V_One}), Stack(REQ(RequestAnswerJoinPartyRoom), {V_Zero})},
        {90, Body(DropAll), Close()},
        {91, Body(Rename), Close()},
    };
    // Derived from the array, so a new row needs no count to be adjusted.
    count = (INT)(sizeof(rows) / sizeof(rows[0]));
    return rows;
}

#undef REQ
#undef CALL

const FKindRow* FindRow(INT kind) {
    INT count = 0;
    const FKindRow* rows = KindRows(count);
    // Matches on the Kind field and not on the position, so rows may be moved or left out. Of two
    // rows with the same kind, the first would win.
    for (INT i = 0; i < count; ++i)
        if (rows[i].Kind == kind) return &rows[i];
    return nullptr;
}

}  // namespace

// Finds the row, picks the OK or Cancel action, applies its condition and then runs it by type.
// The result tells whether the dialog closes or stays open.
KtGaraDialogBox::EOutcome KtGaraDialogBox::RunKindAction(const FAnswer& answer) {
    guard(KtGaraDialogBox::RunKindAction);
    const FKindRow* row = FindRow(m_nKind);
    // A kind without a row simply closes, whichever button was pressed.
    if (!row) return OUT_Close;
    const FAction& action = answer.Ok ? row->Ok : row->Cancel;
    // A null text and an empty one count alike as no text.
    const bool hasText = answer.Text && *answer.Text;
    if (action.Cond == C_WithText && !hasText) return OUT_Close;
    // Kind 2 shows the difference: with its edit field shown but empty the dialog closes and the
    // owner hears nothing, while without an edit field the owner message goes out with the default
    // amount of 1.
    if (action.Cond == C_TextIfEdit && m_bEditShown && !hasText) return OUT_Close;

    // The texts a stack points at live until the request returns.
    const FString reserved = m_strReserved;
    // Resolves one source and pushes it as a number or a text. Owner messages and stack requests
    // share it, so a new EValue needs its case only here.
    auto value = [&](EValue v, QxParamStack& stack) {
        switch (v) {
        case V_Zero: stack.PushBack(0); break;
        case V_One: stack.PushBack(1); break;
        case V_Twenty: stack.PushBack(20); break;
        case V_Number: stack.PushBack(answer.Number); break;
        case V_Kind: stack.PushBack(m_nKind); break;
        case V_R1: stack.PushBack(m_nReserved[0]); break;
        case V_R2: stack.PushBack(m_nReserved[1]); break;
        case V_R3: stack.PushBack(m_nReserved[2]); break;
        case V_Reserved: stack.PushBack(*reserved); break;
        case V_ReservedInt: stack.PushBack(appAtoi(*reserved)); break;
        case V_Text: stack.PushBack(answer.Text ? answer.Text : u""); break;
        case V_PK: stack.PushBack(KModule().Console ? KModule().Console->IsPKMode() : 0); break;
        case V_Shift: {
            // Each link from the console to the input object may be missing, and Shift then counts
            // as not held. The key is read at the moment of the answer.
            UViewport* viewport = KModule().Console ? KModule().Console->GetFirstViewport() : nullptr;
            stack.PushBack(viewport && viewport->Input && viewport->Input->KeyDown(VK_SHIFT) ? 1 : 0);
            break;
        }
        }
    };
    switch (action.Type) {
    case A_None: return OUT_Close;
    case A_Owner: {
        // Kind 2 with a typed 5 pushes 5 and then 2, the amount followed by the kind.
        QxParamStack values(2);
        value(action.W, values);
        value(action.L, values);
        // The two reads stand in separate statements to fix their order; as arguments of a single
        // call, C++ would leave it open which one runs first.
        const WPARAM w = (WPARAM)values.TopInt();
        const LPARAM l = (LPARAM)values.TopInt();
        // The mode follows the edit field actually shown, so kind 37 answers as OWNER_A with one
        // and as OWNER_Plain without. OwnerAnswer's result is passed on and decides what happens
        // to the dialog.
        return OwnerAnswer(m_bEditShown ? action.ModeEdit : action.ModeNoEdit, action.Message, w, l);
    }
    case A_Stack: {
        KConsoleWnd* console = KModule().Console;
        if (!console) return OUT_Close;
        QxParamStack stack(10);
        // Fills the stack in the row's order. With reserved numbers 7, 8 and 9, kind 70 sends 7,
        // 1, 9 for OK and 7, 0, 9 for Cancel.
        for (INT i = 0; i < action.Count; ++i) value(action.Values[i], stack);
        // The stack and the copied reserved text are both locals that outlast this call, so the
        // request can read them throughout. The dialog closes whatever the request did.
        action.Request(*console, stack);
        return OUT_Close;
    }
    case A_FollowUp:
        // The typed text is handed over only when the row keeps it; otherwise the next dialog gets
        // null.
        return OpenFollowUp(action.FollowKind, action.FollowMessage, action.FollowEdit, action.FollowEditType,
                            action.FollowKeepsText ? answer.Text : nullptr);
    // A body decides for itself whether the dialog closes, which is how a refused name can keep it
    // open.
    case A_Body: return action.Body(*this, answer);
    }
    return OUT_Close;
    unguard;
}


/*
 * Runs the character lobby: it lays out four child windows, paints names and deletion countdowns
 * over the pawns, and turns clicks into console requests. Characters come in through
 * AddCharacterInfo, which fills the select panel and the counter together; ClearCharacterInfo
 * resets both. Starting, deleting and renaming all read the slot selected in the select panel.
 * Deletion takes two steps: DelCharacter opens the question box, and the answer comes back as a
 * window message to OnDelCharacterAnswer.
 */
#include "KtLobbyWnd.h"

#include "AActor.h"
#include "KConsoleServices.h"
#include "KConsoleWnd.h"
#include "KtButton.h"
#include "KModuleState.h"
#include "KWndUtil.h"
#include "KtChild.h"
#include "KtComboBox.h"
#include "KtDialogBoxInfo.h"
#include "KtGDevice.h"
#include "KtGaraDialogBox.h"
#include "KtLobbyCommon.h"
#include "KtLobbyFunctionWnd.h"
#include "KtLobbyStartWnd.h"
#include "KtPawnSelectWnd.h"
#include "KtRouteTable.h"
#include "UAudioSubsystem.h"
#include "UEngine.h"

IMPLEMENT_CLASS(KtLobbyWnd)

namespace {
KConsoleWnd* Console() { return KModule().Console; }

// Anchor points of the lobby's panels.
enum : INT { TopLeft = 1, CenterCenter = 5, BottomCenter = 8, BottomRight = 9 };
}  // namespace

INT KtLobbyWnd::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    if (KtWnd::DispatchWndMsg(message, wParam, lParam)) return 1;
    // The question box answers with a message of its own and not with a control notification, so
    // it is caught before the route table.
    if (message == DialogAnswerMessage) return OnDelCharacterAnswer((INT)wParam, (INT)lParam) > 0 ? 1 : 0;
    using W = KtLobbyWnd;
    static const KtRoute<W> routes[] = {
        // control id  event                 handler
        {IdleNotifyID, KtRoute<W>::AnyEvent, &W::OnIdleNotify},
    };
    return KtRouteNotification(*this, routes, message, wParam, lParam);
}

INT KtLobbyWnd::OnCreate() {
    guard(KtLobbyWnd::OnCreate);
    KtWnd::OnCreate();
    using W = KtLobbyWnd;
    // x and y are offsets from the anchor in the values column, so the menu's -34, -10 moves it
    // left and up from the bottom right corner.
    static const KtChildRow children[] = {
        // kind                                  id  x    y    w    h    textures caption                keep                       values          event                style
        {KtChild::Anchored<KtPawnSelectWnd>,    0,  24,  27,  256, 108, {},      KtChildRow::NoCaption, KtKeep<&W::m_pSelectWnd>,   {TopLeft},      KtChildRow::NoEvent, 0x4002},
        {KtChild::Anchored<KtGaraDialogBox>,    0,  0,   0,   KtGaraDialogBox::DialogWidth, KtGaraDialogBox::DialogHeight, {}, KtChildRow::NoCaption, KtKeep<&W::m_pDialogBox>, {CenterCenter}, KtChildRow::NoEvent, 0x22},
        {KtChild::Anchored<KtLobbyStartWnd>,    0,  0,   -10, 140, 49,  {},      KtChildRow::NoCaption, KtKeep<&W::m_pStartWnd>,    {BottomCenter}, KtChildRow::NoEvent, 2},
        {KtChild::Anchored<KtLobbyFunctionWnd>, 0,  -34, -10, 120, 138, {},      KtChildRow::NoCaption, KtKeep<&W::m_pFunctionWnd>, {BottomRight},  KtChildRow::NoEvent, 2},
    };
    KtMakeChildren(*this, children);
    // The box is made once and kept hidden; DelCharacter and NeedToChangeName fill it and show it.
    if (m_pDialogBox) {
        m_pDialogBox->SetButtonName(184, 185);
        m_pDialogBox->HideWindow();
    }
    return 1;
    unguard;
}

INT KtLobbyWnd::OnDestroy() {
    // The other methods test these pointers, so a call that comes after this leaves the children
    // alone.
    m_pSelectWnd = nullptr;
    m_pDialogBox = nullptr;
    m_pStartWnd = nullptr;
    m_pFunctionWnd = nullptr;
    return KtWnd::OnDestroy();
}

void KtLobbyWnd::ShowWindow() {
    guard(KtLobbyWnd::ShowWindow);
    KtWnd::ShowWindow();
    // The console and the select panel each hold the selection, so both are reset whenever the
    // lobby is shown.
    if (KConsoleWnd* console = Console()) console->SelectedCharacterNum(-1);
    if (m_pSelectWnd) m_pSelectWnd->ClearSelection();
    // This enables start and delete although nothing is selected; GameStart and DelCharacter leave
    // early when the select panel gives no record.
    EnableAllButtons();
    if (m_pDialogBox) m_pDialogBox->HideWindow();
    unguard;
}

// Lowers green and blue together as the rate rises, with red and alpha kept full. A floor of rate
// / 16 + 100 makes even a small rate visible: 1 gives a = 100 and 0xFFFF9B9B. A rate of 200 is
// above its floor of 112, stays 200 and gives 0xFFFF3737. From 255 up the colour is pure red; zero
// and negative rates stay white.
DWORD KtLobbyWnd::NameColor(INT criminalRate) {
    INT a = 0;
    if (criminalRate > 0) {
        const INT low = criminalRate / 16 + 100;
        a = criminalRate < low ? low : (criminalRate < 255 ? criminalRate : 255);
    }
    const DWORD gb = (DWORD)(255 - a);
    return 0xFFFF0000u | (gb << 8) | gb;
}

INT KtLobbyWnd::OnPaint(KtGDevice* device) {
    guard(KtLobbyWnd::OnPaint);
    KConsoleWnd* console = Console();
    if (!device) return 0;
    device->SetClip(m_rect.X(), m_rect.Y(), m_rect.width, m_rect.height);
    device->SetOrigin(m_rect.X(), m_rect.Y());
    // The console is tested in the loop condition, not by an early return, so the origin reset and
    // EndPaint below still run without it.
    for (INT i = 0; console && i < UQxConsoleWnd::LobbyCharacterCount; ++i) {
        const User& record = console->LobbyCharacters[i];
        if (!record.Pawn) continue;
        FVector position = record.Pawn->Location;
        // The name floats above the pawn: a collision height of 50 raises it 25 + 7 = 32 units, or
        // 36 for mesh type 0.
        position.Z += record.Pawn->CollisionHeight * 0.5f + 7.f;
        if (record.GetMeshType() == 0) position.Z += 4.f;
        device->Draw3DCoordText(position, NameColor(record.GetCriminalRate()), record.GetName() ? record.GetName() : u"", 0, 2, 0, 1);
        // The countdown appears only while a deletion is pending and the character is not blocked.
        // It sits 9 units above the name, since position already holds the name's height.
        if (record.DeleteSeconds > 0 && record.Blocked == 0) {
            position.Z += 9.f;
            const FString countdown = FString::Printf(u"%s : %s", *KtLobbyCommon::SystemString(1108),
                                                      *KWndUtil::MakeTimeStr(record.DeleteSeconds));
            device->DrawChatting(position, 0xFFDCDCDC, *countdown, 2, 0, 0, 0, 1, 0);
        }
    }
    device->SetOrigin(0, 0);
    device->EndPaint();
    return 1;
    unguard;
}

INT KtLobbyWnd::OnKeyDown(WPARAM wParam, LPARAM lParam) {
    // GameStart checks the selection itself and does not look at whether the start button is
    // enabled.
    if (wParam == 13) GameStart();
    KtWnd::OnKeyDown(wParam, lParam);
    return 1;
}

INT KtLobbyWnd::OnIdleNotify() { return 1; }

INT KtLobbyWnd::OnGameStart() {
    GameStart();
    return 1;
}

void KtLobbyWnd::StopLobbySound() {
    UEngine* engine = KConsoleServices::ModuleEngine();
    if (UAudioSubsystem* audio = engine ? engine->Audio : nullptr) audio->StopVoice(1.5f, 0);
}

INT KtLobbyWnd::GameCancel() {
    guard(KtLobbyWnd::GameCancel);
    StopLobbySound();
    if (KConsoleWnd* console = Console()) console->GotoLogin();
    // Emptying the list here keeps these characters from counting against the slot limit at the
    // next login.
    ClearCharacterInfo();
    return 1;
    unguard;
}

INT KtLobbyWnd::NewCharacter() {
    guard(KtLobbyWnd::NewCharacter);
    // With all slots taken no request goes out; the player gets a message instead.
    if (m_nCharacterCount == KtPawnSelectWnd::SlotCount)
        KtLobbyCommon::ShowMessage(MSG_TooManyCharacters);
    else if (m_nCharacterCount < KtPawnSelectWnd::SlotCount)
        if (KConsoleWnd* console = Console()) console->RequestNewCharacter();
    return 1;
    unguard;
}

INT KtLobbyWnd::DelCharacter() {
    guard(KtLobbyWnd::DelCharacter);
    const INT slot = m_pSelectWnd ? m_pSelectWnd->GetSelectedIndex() : -1;
    const User* record = m_pSelectWnd ? m_pSelectWnd->GetSlot(slot) : nullptr;
    // A character that is blocked or already waiting for deletion raises no question. The click
    // still counts as handled, so the answer is 1.
    if (!record || record->DeleteSeconds > 0 || record->Blocked || !m_pDialogBox) return 1;
    const FString name = FString::Printf(u"%s", *m_pSelectWnd->GetCharacterName(slot));
    KtDialogBoxInfo info;
    info.Kind = DeleteDialogKind;
    // The box sends its answer to this handle. Nothing is requested from the server until that
    // answer arrives.
    info.Owner = GetHandle();
    info.EditShown = 0;
    info.SetMessage(*KtLobbyCommon::SystemMessageWith(MSG_Delete, *name));
    m_pDialogBox->SetDialogBox(info);
    m_pDialogBox->ShowWindow();
    return 1;
    unguard;
}

// A nonzero answer requests the deletion of the slot selected at that moment. Zero drops the
// selection in the console and the panel and enables the buttons, as ShowWindow does.
INT KtLobbyWnd::OnDelCharacterAnswer(INT answer, INT) {
    guard(KtLobbyWnd::OnDelCharacterAnswer);
    KConsoleWnd* console = Console();
    const INT slot = m_pSelectWnd ? m_pSelectWnd->GetSelectedIndex() : -1;
    if (answer) {
        if (slot >= 0 && console) console->RequestCharacterDelete(slot);
        return 1;
    }
    if (console) console->SelectedCharacterNum(-1);
    if (m_pSelectWnd) m_pSelectWnd->ClearSelection();
    EnableAllButtons();
    return 1;
    unguard;
}

INT KtLobbyWnd::AddCharacterInfo(User record) {
    guard(KtLobbyWnd::AddCharacterInfo);
    if (m_nCharacterCount >= KtPawnSelectWnd::SlotCount || !m_pSelectWnd) return 0;
    if (!m_pSelectWnd->AddPawn(record)) return 0;
    // Counted only after the panel has taken the record, so a refused character does not use up a
    // slot.
    ++m_nCharacterCount;
    return 1;
    unguard;
}

// Panel and counter must be reset together, because NewCharacter and GameStart judge by the
// counter while the records live in the panel.
void KtLobbyWnd::ClearCharacterInfo() {
    if (m_pSelectWnd) m_pSelectWnd->Clear();
    m_nCharacterCount = 0;
}

void KtLobbyWnd::ReceiveCharacterSelectedPacket() {
    guard(KtLobbyWnd::ReceiveCharacterSelectedPacket);
    StopLobbySound();
    if (KConsoleWnd* console = Console()) console->StopIntroMusic();
    ClearCharacterInfo();
    unguard;
}

void KtLobbyWnd::NeedToChangeName(INT reason, const FString& name) {
    guard(KtLobbyWnd::NeedToChangeName);
    if (!m_pDialogBox) return;
    KtDialogBoxInfo info;
    info.Kind = RenameDialogKind;
    info.EditType = 0;
    info.EditShown = 1;
    // A handle here would bring the OK to OnDelCharacterAnswer, which takes any nonzero answer as
    // consent to delete.
    info.Owner = nullptr;
    // The slot, or -1 without a select panel, travels with the question together with the reason
    // and the name.
    info.SetReserved(0, m_pSelectWnd ? m_pSelectWnd->GetSelectedIndex() : -1, reason);
    info.SetReserved(*name);
    // Reason 0 asks with the name in the text; any other reason uses a message without a
    // parameter.
    info.SetMessage(reason == 0 ? *KtLobbyCommon::SystemMessageWith(MSG_Rename, *name)
                                : *KtLobbyCommon::SystemMessage(MSG_RenameAgain));
    m_pDialogBox->SetDialogBox(info);
    m_pDialogBox->ShowWindow();
    m_pDialogBox->SetFocus();
    unguard;
}

void KtLobbyWnd::GameStart() {
    guard(KtLobbyWnd::GameStart);
    KConsoleWnd* console = Console();
    const INT slot = m_pSelectWnd ? m_pSelectWnd->GetSelectedIndex() : -1;
    const User* record = m_pSelectWnd ? m_pSelectWnd->GetSlot(slot) : nullptr;
    if (!record || record->DeleteSeconds > 0 || record->Blocked) return;
    // A slot at or past the counter belongs to no added character: with 3 characters, slot 3 is
    // refused.
    if (m_nCharacterCount == 0 || slot >= m_nCharacterCount) return;
    KtComboBox* names = m_pSelectWnd->GetNameBox();
    const TCHAR* name = names ? names->GetString(slot) : nullptr;
    // Only a name that HasInvalidCharacter reports stops the start; a missing or empty one passes.
    if (name && *name && KConsoleWnd::HasInvalidCharacter(name)) {
        KtLobbyCommon::ShowMessage(MSG_UnshownName);
        return;
    }
    if (!console) return;
    // The record is saved before the request because the lobby's list is emptied once the server
    // accepts the start.
    console->SaveLobbySelectedCharacterInfo(*record);
    console->RequestGameStart(slot);
    unguard;
}

// The panels are tested separately, so one that is missing does not keep the other's button from
// changing.
void KtLobbyWnd::EnableSelectButtons(INT enable) {
    if (m_pFunctionWnd && m_pFunctionWnd->GetDeleteButton()) m_pFunctionWnd->GetDeleteButton()->SetEnable(enable);
    if (m_pStartWnd && m_pStartWnd->GetStartButton()) m_pStartWnd->GetStartButton()->SetEnable(enable);
}

void KtLobbyWnd::EnableAllButtons() {
    EnableSelectButtons(1);
    if (m_pFunctionWnd && m_pFunctionWnd->GetNewCharacterButton()) m_pFunctionWnd->GetNewCharacterButton()->SetEnable(1);
}

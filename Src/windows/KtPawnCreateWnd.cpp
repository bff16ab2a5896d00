/*
 * Runs the character creation screen: it builds the setup, info and function panels and four
 * camera buttons, and turns clicks into console calls. The setup panel holds the player's choices;
 * this window asks it for the preview index, the zoom tag and the creation data at the moment they
 * are needed. The camera buttons stay hidden until ShowCameraButtons gets a non-zero value, and
 * each ShowWindow hides them again. A creation request passes the name checks, gains its remaining
 * fields and then goes to the console.
 */
#include "KtPawnCreateWnd.h"

#include "KConsoleWnd.h"
#include "KModuleState.h"
#include "KtButton.h"
#include "KtChild.h"
#include "KtEditBox.h"
#include "KtExButton.h"
#include "KtLobbyCommon.h"
#include "KtLobbyWnd.h"
#include "KtPawnCreateFunctionWnd.h"
#include "KtPawnInfoWnd.h"
#include "KtPawnSetupWnd.h"
#include "KtRouteTable.h"
#include "NetworkRecords.h"

IMPLEMENT_CLASS(KtPawnCreateWnd)

namespace {
// Fetched anew at each use and may be null, so callers test the result before using it.
KConsoleWnd* Console() { return KModule().Console; }

enum : INT { TopLeft = 1, BottomCenter = 8, BottomRight = 9 };
// The turn speed of the preview character while a turn button is held.
const FLOAT TurnSpeed = 2.0f;
// The recommended data entries that go into the creation request, in order.
const INT RecommendedEntries[6] = {3, 6, 9, 12, 15, 18};
}  // namespace

INT KtPawnCreateWnd::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    if (KtWnd::DispatchWndMsg(message, wParam, lParam)) return 1;
    using W = KtPawnCreateWnd;
    // Both zoom buttons carry ZoomButtonID, so one route serves whichever of them is visible.
    static const KtRoute<W> routes[] = {
        // control id       event                 handler
        {TurnLeftButtonID,  KtRoute<W>::AnyEvent, &W::OnTurnLeft},
        {TurnRightButtonID, KtRoute<W>::AnyEvent, &W::OnTurnRight},
        {ZoomButtonID,      KtRoute<W>::AnyEvent, &W::ToggleZoom},
    };
    return KtRouteNotification(*this, routes, message, wParam, lParam);
}

INT KtPawnCreateWnd::OnCreate() {
    guard(KtPawnCreateWnd::OnCreate);
    KtWnd::OnCreate();
    using W = KtPawnCreateWnd;
    static const KtChildRow children[] = {
        // kind                                       id                 x    y    w    h    textures                                                caption                keep                              values         event                style
        {KtChild::Anchored<KtPawnSetupWnd>,          0,                 24,  27,  256, 205, {},                                                     KtChildRow::NoCaption, KtKeep<&W::m_pSetupWnd>,          {TopLeft},     KtChildRow::NoEvent, 0x4002},
        {KtChild::Anchored<KtPawnInfoWnd>,           0,                 24,  249, 256, 205, {},                                                     KtChildRow::NoCaption, KtKeep<&W::m_pInfoWnd>,           {TopLeft}},
        {KtChild::ExButton,                          TurnLeftButtonID,  0,   0,   44,  44,  {u"qxui.LobbyWnd.left", u"qxui.LobbyWnd.left_click"},     KtChildRow::NoCaption, KtKeep<&W::m_pTurnLeftButton>,    {2}},
        {KtChild::ExButton,                          TurnRightButtonID, 0,   0,   44,  44,  {u"qxui.LobbyWnd.right", u"qxui.LobbyWnd.right_click"},   KtChildRow::NoCaption, KtKeep<&W::m_pTurnRightButton>,   {2}},
        {KtChild::Button,                            ZoomButtonID,      0,   0,   44,  44,  {u"qxui.LobbyWnd.zoomin", u"qxui.LobbyWnd.zoomin_click"}, KtChildRow::NoCaption, KtKeep<&W::m_pZoomInButton>,      {2}},
        {KtChild::Button,                            ZoomButtonID,      0,   0,   44,  44,  {u"qxui.LobbyWnd.zoomout", u"qxui.LobbyWnd.zoomout_click"}, KtChildRow::NoCaption, KtKeep<&W::m_pZoomOutButton>,   {2}},
        {KtChild::Anchored<KtPawnCreateFunctionWnd>, 0,                 -34, -10, 120, 138, {},                                                     KtChildRow::NoCaption, KtKeep<&W::m_pFunctionWnd>,       {BottomRight}},
    };
    KtMakeChildren(*this, children);
    // The camera buttons stand at the bottom centre, hidden until race, class type and sex are
    // chosen.
    KtButton* const buttons[] = {m_pTurnLeftButton, m_pTurnRightButton, m_pZoomInButton, m_pZoomOutButton};
    // Paired with buttons by index, so keep both arrays in the same order. The turn buttons stand
    // 66 to either side of the centre; the zoom buttons share offset 0 and overlap, which is why
    // only one of them is shown at a time.
    const INT offsetX[] = {-66, 66, 0, 0};
    for (INT i = 0; i < 4; ++i) {
        if (!buttons[i]) continue;
        buttons[i]->SetAnchor(BottomCenter, offsetX[i], -56);
        buttons[i]->HideWindow();
    }
    return 1;
    unguard;
}

void KtPawnCreateWnd::ShowWindow() {
    KtWnd::ShowWindow();
    // Besides hiding the buttons this zeroes m_bZoomed, so each showing of the screen starts
    // unzoomed.
    ShowCameraButtons(0);
}

void KtPawnCreateWnd::HideWindow() {
    KtWnd::HideWindow();
    if (m_pSetupWnd) m_pSetupWnd->ResetDefaultCharacters();
}

void KtPawnCreateWnd::Clear() {
    if (m_pSetupWnd) m_pSetupWnd->Clear();
    if (m_pInfoWnd) m_pInfoWnd->Clear();
}

// Hiding also resets the zoom state. Showing keeps it and uses it to pick one zoom button:
// zoom-out when m_bZoomed is set, zoom-in otherwise. It also has the console show just the preview
// character that the setup panel currently selects.
void KtPawnCreateWnd::ShowCameraButtons(UBOOL show) {
    guard(KtPawnCreateWnd::ShowCameraButtons);
    auto shown = [](KtWnd* button, bool on) {
        if (!button) return;
        if (on) button->ShowWindow();
        else button->HideWindow();
    };
    if (!show) {
        for (KtWnd* button : {(KtWnd*)m_pTurnLeftButton, (KtWnd*)m_pTurnRightButton, (KtWnd*)m_pZoomInButton, (KtWnd*)m_pZoomOutButton})
            shown(button, false);
        m_bZoomed = 0;
        return;
    }
    shown(m_pTurnLeftButton, true);
    shown(m_pTurnRightButton, true);
    shown(m_pZoomOutButton, m_bZoomed != 0);
    shown(m_pZoomInButton, m_bZoomed == 0);
    if (KConsoleWnd* console = Console())
        if (m_pSetupWnd) console->ShowOnlyOneDefaultCharacter(m_pSetupWnd->GetDefaultCharacterIndex());
    unguard;
}

// A non-zero pressed starts the preview character turning and zero stops it, so the turn buttons
// must report both press and release. The sign of speed sets the direction: left passes 2.0 and
// right -2.0.
INT KtPawnCreateWnd::Turn(INT pressed, FLOAT speed) {
    KConsoleWnd* console = Console();
    if (!console || !m_pSetupWnd) return 1;
    const INT index = m_pSetupWnd->GetDefaultCharacterIndex();
    if (pressed) console->DefaultCharacterTurn(index, speed);
    else console->DefaultCharacterStop(index);
    return 1;
}

INT KtPawnCreateWnd::OnTurnLeft(INT pressed) { return Turn(pressed, TurnSpeed); }
INT KtPawnCreateWnd::OnTurnRight(INT pressed) { return Turn(pressed, -TurnSpeed); }

INT KtPawnCreateWnd::ToggleZoom() {
    guard(KtPawnCreateWnd::ToggleZoom);
    // Flips between 0 and 1, which works only while m_bZoomed holds no other value.
    m_bZoomed = 1 - m_bZoomed;
    const FString tag = m_pSetupWnd ? m_pSetupWnd->ZoomTag() : FString();
    if (m_pZoomOutButton) {
        if (m_bZoomed) m_pZoomOutButton->ShowWindow();
        else m_pZoomOutButton->HideWindow();
    }
    if (m_pZoomInButton) {
        if (m_bZoomed) m_pZoomInButton->HideWindow();
        else m_pZoomInButton->ShowWindow();
    }
    // The flag sent is the inverse of the new state: going from 0 to 1 sends 0, and going back
    // sends 1.
    if (KConsoleWnd* console = Console()) console->ExecLobbyEvent(*tag, m_bZoomed ? 0 : 1);
    return 1;
    unguard;
}

INT KtPawnCreateWnd::CancelCreate() {
    guard(KtPawnCreateWnd::CancelCreate);
    // Runs before the console test, so the lobby sound stops even when there is no console to
    // change screens.
    KtLobbyWnd::StopLobbySound();
    if (KConsoleWnd* console = Console()) console->GotoCharacterSelect();
    return 1;
    unguard;
}

void KtPawnCreateWnd::ClearChoices() {
    // Resets the setup panel alone, whereas Clear resets the info panel too.
    if (m_pSetupWnd) m_pSetupWnd->Clear();
}

void KtPawnCreateWnd::ResetName() {
    KtEditBox* name = m_pSetupWnd ? m_pSetupWnd->GetNameBox() : nullptr;
    if (!name) return;
    name->Clear();
    // Focus returns to the emptied box so that the player can type another name at once.
    name->SetFocus();
}

INT KtPawnCreateWnd::RequestCreate() {
    guard(KtPawnCreateWnd::RequestCreate);
    KConsoleWnd* console = Console();
    CharacterCreateInfo info;
    // GetCreateInfo fills info; a zero result ends the request here with nothing sent.
    if (!m_pSetupWnd || !m_pSetupWnd->GetCreateInfo(info)) return 1;
    // A name the font cannot show, a listed bad word or an NPC's name is refused before sending.
    if (info.Name[0]) {
        // The zeroed local buffer gives IsAllowedName its own copy, limited to NAME_BUFFER, and
        // leaves info.Name as it was.
        TCHAR name[KConsoleServices::NAME_BUFFER] = {};
        appStrncpy(name, info.Name, KConsoleServices::NAME_BUFFER);
            // The character test needs no console instance and comes first. Without a console the
            // name cannot be checked, so it is refused as well.
            if (KConsoleWnd::HasInvalidCharacter(info.Name) || !console || !console->IsAllowedName(name)) {
            KtLobbyCommon::ShowMessage(MSG_RefusedName);
            ResetName();
            return 1;
        }
    }
    // Slot 0 takes entry 3 and slot 5 takes entry 18, so m_Recommended.Values must hold at least
    // 19 entries.
    for (INT i = 0; i < 6; ++i) info.Recommended[i] = m_Recommended.Values[RecommendedEntries[i]];
    // Hair style, hair colour and face are read from the setup panel here, after GetCreateInfo, so
    // these values are the ones sent.
    info.HairStyle = m_pSetupWnd->GetChoice(KtPawnSetupWnd::HairStyle);
    info.HairColor = m_pSetupWnd->GetChoice(KtPawnSetupWnd::HairColor);
    info.Face = m_pSetupWnd->GetChoice(KtPawnSetupWnd::Face);
    if (console) console->RequestCharacterCreate(info);
    return 1;
    unguard;
}

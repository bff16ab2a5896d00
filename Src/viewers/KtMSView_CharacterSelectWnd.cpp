/*
 * Turns the player's pawn into a chosen character model and plays animations on it. Notifications
 * from the two combo boxes arrive in DispatchWndMsg and are routed to OnNameComboBox and
 * OnAniNameComboBox with the chosen index. The first takes the class name from the KtMSViewerWnd
 * record of that index, spawns a pawn and refills the animation list; the second reads that list,
 * so it depends on the pawn the first one left. m_nChosen ties the window to the viewer's records
 * and tells the skill grids whether a character exists yet.
 */
#include "KtMSView_CharacterSelectWnd.h"

#include "KGameText.h"
#include "KtChild.h"
#include "KtComboBox.h"
#include "KtGDevice.h"
#include "KtMSViewerWnd.h"
#include "KtRouteTable.h"
#include "KtViewerShared.h"
#include "KtViewerWorld.h"
#include "ULevel.h"
#include "UMaterial.h"

IMPLEMENT_CLASS(KtMSView_CharacterSelectWnd)

namespace {
constexpr DWORD GTitleColor = 0xFFDCDCDC;
constexpr DWORD GLabelColor = 0xFFA3A3A3;
}  // namespace

KtMSView_CharacterSelectWnd::KtMSView_CharacterSelectWnd() {}

INT KtMSView_CharacterSelectWnd::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    if (KtWnd::DispatchWndMsg(message, wParam, lParam)) return 1;
    using W = KtMSView_CharacterSelectWnd;
    constexpr INT Any = KtRoute<W>::AnyEvent;
    static const KtRoute<W> routes[] = {
        {CharacterListID, Any, &W::OnNameComboBox},
        {AniNameListID, Any, &W::OnAniNameComboBox},
    };
    return KtRouteNotification(*this, routes, message, wParam, lParam);
}

INT KtMSView_CharacterSelectWnd::OnCreate() {
    guard(KtMSView_CharacterSelectWnd::OnCreate);
    KtWnd::OnCreate();
    using W = KtMSView_CharacterSelectWnd;
    constexpr INT No = KtChildRow::NoCaption;
    // Built on each call rather than kept static, because the frame's width comes from m_rect: a
    // window 208 wide gets a frame of 202.
    const KtChildRow rows[] = {
        // kind              id               x   y   w                          h   textures caption keep                            values
        {KtChild::FrameCtrl, FrameID,         2,  3,  appTrunc(m_rect.width) - 6, 20, {},      No,     nullptr,                        {0, 0, 0}},
        {KtChild::ComboBox,  CharacterListID, 41, 28, 129,                        18, {},      No,     KtKeep<&W::m_pCharacterList>},
        {KtChild::ComboBox,  AniNameListID,   41, 52, 129,                        18, {},      No,     KtKeep<&W::m_pAniNameList>},
    };
    m_pTitleTex = LoadTexture(u"jov.cbui168", 1);
    m_pBackTex = LoadTexture(u"jov.cbui144", 1);
    KtMakeChildren(*this, rows);
    return 1;
    unguard;
}

INT KtMSView_CharacterSelectWnd::OnDestroy() {
    // The lists are child windows, so the pointers are dropped before the base class tears the
    // window down; GetCharacterList and GetAniNameList then answer null.
    m_pCharacterList = m_pAniNameList = nullptr;
    return KtWnd::OnDestroy();
}

INT KtMSView_CharacterSelectWnd::OnPaint(KtGDevice* device) {
    guard(KtMSView_CharacterSelectWnd::OnPaint);
    if (!device) return 0;
    const INT x = m_rect.X(), y = m_rect.Y();
    const INT w = appTrunc(m_rect.width), h = appTrunc(m_rect.height);
    device->SetOrigin(x, y);
    device->SetClip(x, y, m_rect.width, m_rect.height);
    if (m_pBackTex) device->DrawTexture(0, 0, w, h, 0, 0, w, h, m_pBackTex, 255, 0);
    if (m_pTitleTex) device->DrawTexture(2, 3, w - 4, 20, 0, 0, w - 4, 20, m_pTitleTex, 255, 0);
    struct FLabel {
        INT String, X, Y;
        DWORD Color;
    };
    static const FLabel labels[] = {
        {157, 23, 8, GTitleColor},   {50, 8, 32, GLabelColor},  {88, 8, 72, GLabelColor},  {90, 8, 100, GLabelColor},
        {91, 107, 100, GLabelColor}, {92, 8, 114, GLabelColor}, {101, 6, 128, GLabelColor},
    };
    for (const FLabel& label : labels)
        if (const TCHAR* text = KGameText::SystemString(label.String)) device->DrawTextW(label.X, label.Y, label.Color, text);
    device->EndPaint();
    device->SetOrigin(0, 0);
    return 1;
    unguard;
}

INT KtMSView_CharacterSelectWnd::OnNameComboBox(INT index) {
    guard(KtMSView_CharacterSelectWnd::OnNameComboBox);
    KtMSViewerWnd* viewer = KtMSViewerWnd::Get();
    User* record = viewer ? viewer->GetRecord(index) : nullptr;
    // The new pawn takes the place of the player's: without a pawn to replace nothing is made.
    ULevel* level = KtViewerWorld::CurrentLevel();
    APlayerController* player = KtViewerWorld::PlayerController();
    APawn* old = KtViewerWorld::PlayerPawn();
    // Choosing the current entry again does nothing, so the pawn and its animation are kept.
    if (!record || index == m_nChosen || !level || !player || !old) return 1;
    AController* controller = KtViewerWorld::SpawnController(*level, FVector(), 0, 0);
    if (!controller) return 1;
    const User copy = *record;
    // The controller is made before the pawn because it holds the loaded class and is handed to
    // SpawnActor below.
    controller->PawnClass = KtViewerWorld::LoadPawnClass(copy.GetClassNamePointer());
    if (!controller->PawnClass) return 1;
    // An old pawn at Z 100 gives a spawn point at Z 130, with X and Y unchanged.
    const FVector at(old->Location.X, old->Location.Y, old->Location.Z + SpawnHeight);
    APawn* pawn = Cast<APawn>(
        level->SpawnActor(controller->PawnClass, NAME_None, at, FRotator(), nullptr, 1, 1, controller, nullptr));
    if (!pawn) return 1;
    // The old pawn goes only once the new one exists, so a failed spawn leaves the player with a
    // pawn and m_nChosen unchanged, and the same entry can be tried again.
    level->DestroyActor(old, 0);
    KtViewerWorld::Join(*player, *pawn, 0);
    m_nChosen = index;
    record->Pawn = pawn;
    record->SetPawnResource();
    pawn->PlayAnim(0, pawn->GetWaitAnimName(), 1.0f, 0.0f, 1, 0);
    // This must follow Join, since the list is filled from whatever pawn the player has at this
    // moment.
    KtFillAnimationList(m_pAniNameList, KtViewerWorld::PlayerPawn());
    return 1;
    unguard;
}

INT KtMSView_CharacterSelectWnd::OnAniNameComboBox(INT index) {
    guard(KtMSView_CharacterSelectWnd::OnAniNameComboBox);
    APawn* pawn = KtViewerWorld::PlayerPawn();
    // A null name means the index matches no entry of the list, and nothing is played.
    const TCHAR* name = KtAnimationAt(m_pAniNameList, index);
    if (!pawn || !name) return 1;
    KtPlayChosenAnimation(*pawn, name, 1.0f);
    return 1;
    unguard;
}

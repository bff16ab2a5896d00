/*
 * Swaps the player's pawn for another character kind and plays the animations of its mesh. Control
 * notifications reach the handlers through the route table in DispatchWndMsg, while the list
 * handles its own mouse clicks. A new character is spawned, joined to the player controller and
 * noted in the viewer's record before the animation list is refilled, because the refill reads the
 * player's current pawn. The playing state is held by the pawn and its mesh instance, so the list,
 * the buttons and OnPaint each fetch the pawn afresh.
 */
#include "KtPawnView_CharacterSelectWnd.h"

#include "KtButton.h"
#include "KtCheckBox.h"
#include "KtChild.h"
#include "KtComboBox.h"
#include "KtEditBox.h"
#include "KtGDevice.h"
#include "KtPawnViewerWnd.h"
#include "KtPawnViewer_HairChangeWnd.h"
#include "KtRouteTable.h"
#include "KtViewerText.h"
#include "KtViewerWorld.h"
#include "ULevel.h"
#include "UMaterial.h"

IMPLEMENT_CLASS(KtPawnView_CharacterSelect_List)
IMPLEMENT_CLASS(KtPawnView_CharacterSelectWnd)

namespace {
constexpr DWORD GTextColor = 0xFFDCDCDC;
const TCHAR* const GPlayLabel = u"재생";
const TCHAR* const GWaitLabel = u"대기";
// AddAnimations tries these in order and lists a name under the first one it contains, so a name
// with both atk and wait goes under atk.
const TCHAR* const GKeywords[] = {u"run", u"walk", u"atk", u"wait", u"social"};

// The text of an edit box, empty for none.
FString EditText(KtEditBox* edit) {
    const TCHAR* text = edit ? edit->GetBuffer() : nullptr;
    return text ? FString(text) : FString();
}
}  // namespace

// ---- The animation list ----

// The animation list keeps up to 500 names and shows 18.
KtPawnView_CharacterSelect_List::KtPawnView_CharacterSelect_List() {
    SetMaxRow(MaxAnimRows);
    m_nShowRow = ShownAnimRows;
}

INT KtPawnView_CharacterSelect_List::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    return KtListBox::DispatchWndMsg(message, wParam, lParam);
}

INT KtPawnView_CharacterSelect_List::OnLButtonDblClick(WPARAM, LPARAM) {
    PlayAnim(1);
    return 1;
}

INT KtPawnView_CharacterSelect_List::OnRButtonDown(WPARAM, LPARAM) {
    PlayAnim(0);
    return 1;
}

FString KtPawnView_CharacterSelect_List::GetSelectedName() const {
    const KtLBData* row = GetRow(GetSelectedRow());
    return row ? FString(row->text.GetText()) : FString();
}

void KtPawnView_CharacterSelect_List::PlayAnim(INT loop) {
    const INT selected = GetSelectedRow();
    const FString name = GetSelectedName();
    APawn* pawn = KtViewerWorld::PlayerPawn();
    if (name.IsEmpty() || !pawn) return;
    // Both tests are needed, since the return to waiting clears the flag but keeps the row number.
    // Three clicks on row 4 with the same pawn play it, return to waiting, then play it again.
    if (selected == m_nLastPlayedRow && (pawn->PlayFlags & APawn::PLAY_ListAnim)) {
        // The same row again: back to waiting.
        pawn->WaitFlags |= APawn::WAIT_Return;
        pawn->PlayFlags &= ~(DWORD)APawn::PLAY_ListAnim;
        pawn->PlayAnim(0, pawn->GetWaitAnimName(), 1.0f, 0.0f, 1, 0);
        return;
    }
    pawn->WaitFlags &= ~(DWORD)APawn::WAIT_Return;
    pawn->PlayFlags |= APawn::PLAY_ListAnim;
    // The list plays at the pawn's own AnimRate; the speed box and the loop check count only for
    // the play button.
    pawn->PlayAnim(0, FName(*name), pawn->AnimRate, 0.0f, loop, 1);
    m_nLastPlayedRow = selected;
}

// ---- The panel ----

const TCHAR* const* KtPawnView_CharacterSelectWnd::ActionKeywords(INT& count) {
    count = (INT)(sizeof(GKeywords) / sizeof(GKeywords[0]));
    return GKeywords;
}

KtPawnView_CharacterSelectWnd::KtPawnView_CharacterSelectWnd() {}

INT KtPawnView_CharacterSelectWnd::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    if (KtWnd::DispatchWndMsg(message, wParam, lParam)) return 1;
    using W = KtPawnView_CharacterSelectWnd;
    constexpr INT Any = KtRoute<W>::AnyEvent;
    static const KtRoute<W> routes[] = {
        {NameComboID, Any, &W::OnNameComboBox}, {AniNameComboID, Any, &W::OnAniNameComboBox},
        {SortCheckID, Any, &W::OnSortByActionCheck}, {PlayBtnID, Any, &W::OnPlayBtnClick},
        {StopBtnID, Any, &W::OnStopBtnClick},
    };
    return KtRouteNotification(*this, routes, message, wParam, lParam);
}

INT KtPawnView_CharacterSelectWnd::OnCreate() {
    guard(KtPawnView_CharacterSelectWnd::OnCreate);
    KtWnd::OnCreate();
    const KtChildRow frame[] = {
        {KtChild::FrameCtrl, FrameID, 2, 3, appTrunc(m_rect.width - 6.f), 20, {}, KtChildRow::NoCaption, nullptr, {0, 0, 0}},
    };
    KtMakeChildren(*this, frame);
    m_pTitleTex = LoadTexture(u"jov.cbui168", 1);
    m_pBackTex = LoadTexture(u"jov.cbui144", 1);
    m_pNameCombo = MakeChild<KtComboBox>(KtChildPlace{NameComboID, 10, 28, 129, 17, KWS_VISIBLE});
    m_pAnimList = MakeChild<KtPawnView_CharacterSelect_List>(KtChildPlace{ListID, 10, 50, 185, 218, KWS_VISIBLE});
    using W = KtPawnView_CharacterSelectWnd;
    constexpr INT No = KtChildRow::NoCaption, NoEv = KtChildRow::NoEvent;
    constexpr DWORD V = KWS_VISIBLE;
    const TCHAR* up = u"QxUI_tz3.button.SmallButton2";
    const TCHAR* down = u"QxUI_tz3.button.SmallButton2_Down";
    // The keep column names the member that receives each control, and OnDestroy has to null that
    // member too.
    const KtChildRow rows[] = {
        // kind               id           x    y    w   h   textures    caption keep                        values            event style label
        {KtChild::CheckBox, SortCheckID, 145, 30,  50, 16, {},         No, KtKeep<&W::m_pSortCheck>,  {0},              NoEv, V, u"액션별"},
        {KtChild::Button,   PlayBtnID,   10,  275, 32, 16, {up, down}, No, KtKeep<&W::m_pPlayButton>, {0},              NoEv, V, GPlayLabel},
        {KtChild::Button,   StopBtnID,   52,  275, 32, 16, {up, down}, No, KtKeep<&W::m_pStopButton>, {0},              NoEv, V, u"정지"},
        {KtChild::CheckBox, LoopCheckID, 94,  275, 50, 16, {},         No, KtKeep<&W::m_pLoopCheck>,  {0},              NoEv, V, u"LOOP"},
        {KtChild::EditBox,  SpeedEditID, 40,  295, 40, 16, {},         No, KtKeep<&W::m_pSpeedEdit>,  {0, 1, 64, 0, 0}},
    };
    KtMakeChildren(*this, rows);
    return 1;
    unguard;
}

INT KtPawnView_CharacterSelectWnd::OnDestroy() {
    // The pointers are nulled before the base class takes the window down, so a handler called
    // late finds null and skips the control.
    m_pNameCombo = nullptr;
    m_pAnimList = nullptr;
    m_pSortCheck = m_pLoopCheck = nullptr;
    m_pPlayButton = m_pStopButton = nullptr;
    m_pSpeedEdit = nullptr;
    return KtWnd::OnDestroy();
}

INT KtPawnView_CharacterSelectWnd::OnPaint(KtGDevice* device) {
    guard(KtPawnView_CharacterSelectWnd::OnPaint);
    if (!device) return 0;
    const INT x = appTrunc(m_rect.position.x), y = appTrunc(m_rect.position.y);
    const INT w = appTrunc(m_rect.width), h = appTrunc(m_rect.height);
    device->SetClip(x, y, m_rect.width, m_rect.height);
    device->SetOrigin(x, y);
    if (m_pBackTex) device->DrawTextureRect(0, 0, w + 20, h, m_pBackTex, 1, 255);
    if (m_pTitleTex) device->DrawTexture(2, 3, w - 4, 20, 0, 0, w - 4, 20, m_pTitleTex, 255, 0);
    APawn* pawn = KtViewerWorld::PlayerPawn();
    FLOAT total = 0.f, position = 0.f;
    if (pawn) {
        // The label is corrected at paint time, which also covers a return to waiting through the
        // list or the stop button.
        if (m_pPlayButton && pawn->GetCurAnimName(0) == pawn->GetCurWaitAnimName())
            m_pPlayButton->SetButtonName(FString(GPlayLabel));
        if (pawn->MeshInstance) {
            total = pawn->MeshInstance->GetAnimFrameCount(pawn->GetCurAnimName(0));
            position = pawn->MeshInstance->GetChannelPosition(0);
        }
    }
    // The channel position is a fraction of the whole, so 40 frames at position 0.25 show as
    // 10.0/40.0; without a pawn or mesh instance the text is 0.0/0.0.
    const FString frame = FString::Printf(u"%2.1f/%2.1f", total * position, total);
    const INT textY = KtViewerRowTextY(295);
    device->DrawTextW(85, textY, GTextColor, u"Frame:");
    device->DrawTextW(125, textY, GTextColor, *frame);
    device->DrawTextW(10, textY, GTextColor, u"속도:");
    device->SetOrigin(0, 0);
    device->EndPaint();
    return 1;
    unguard;
}

// Makes the new pawn before giving up the old one, so a failed class load or spawn leaves the
// player's pawn, the record and the current index as they were. Choosing the current record again,
// or an index without a record, does nothing.
INT KtPawnView_CharacterSelectWnd::OnNameComboBox(INT index) {
    guard(KtPawnView_CharacterSelectWnd::OnNameComboBox);
    KtPawnViewerWnd* viewer = KtPawnViewerWnd::Get();
    User* record = viewer ? viewer->GetRecord(index) : nullptr;
    APlayerController* player = KtViewerWorld::PlayerController();
    APawn* oldPawn = KtViewerWorld::PlayerPawn();
    ULevel* level = KtViewerWorld::CurrentLevel();
    if (!record || index == m_nCurrentRecord || !oldPawn || !player || !level) return 1;
    // A controller of its own carries the new pawn's class while the pawn is made; it is not
    // needed afterwards and goes again whatever happens.
    AController* carrier = KtViewerWorld::SpawnController(*level, FVector(), 0, 0);
    if (!carrier) return 1;
    const User copy = *record;
    carrier->PawnClass = KtViewerWorld::LoadPawnClass(copy.GetClassNamePointer());
    // The old pawn still stands at this spot, so the new one starts 30 units higher: from Z 100 it
    // appears at 130.
    const FVector at(oldPawn->Location.X, oldPawn->Location.Y, oldPawn->Location.Z + 30.f);
    APawn* pawn = carrier->PawnClass ? Cast<APawn>(level->SpawnActor(carrier->PawnClass, NAME_None, at, FRotator(),
                                                                     nullptr, 1, 1, carrier, nullptr))
                                     : nullptr;
    if (!pawn) {
        level->DestroyActor(carrier);
        return 1;
    }
    level->DestroyActor(oldPawn, 0);
    KtViewerWorld::Join(*player, *pawn, 0);
    m_nCurrentRecord = index;
    // The pawn is replaced before SetPawnResource, since the record may still point at one
    // destroyed by an earlier change.
    record->Pawn = pawn;
    record->SetPawnResource();
    pawn->PostCharacterChange();
    if (m_pNameCombo) m_pNameCombo->SetSelectedNum(index);
    pawn->PlayAnim(0, pawn->GetCurWaitAnimName(), 1.0f, 0.0f, 1, 0);
    level->DestroyActor(carrier);
    AddAnimations();
    if (KtPawnViewer_HairChangeWnd* hair = viewer->GetHairChangeWnd()) hair->SyncWithPawn();
    return 1;
    unguard;
}

void KtPawnView_CharacterSelectWnd::AddAnimations() {
    APawn* pawn = KtViewerWorld::PlayerPawn();
    FMeshInstance* instance = pawn ? pawn->MeshInstance : nullptr;
    // Without a skeletal mesh instance and an animation set the old rows stay, because the list is
    // cleared only after this test.
    if (!m_pAnimList || !pawn || !pawn->Mesh || !instance || !instance->Skeletal || !instance->AnimSet) return;
    m_pAnimList->Clear();
    const TArray<FMeshAnimSeq>& seqs = instance->AnimSet->AnimSeqs;
    // One flag for each sequence keeps a name from being listed twice when it matches several
    // keywords or comes up again in the final pass.
    TArray<UBOOL> listed;
    for (INT i = 0; i < seqs.Num(); ++i) listed.AddItem(0);
    auto add = [&](INT i) {
        listed(i) = 1;
        m_pAnimList->AddString(*seqs(i).Name, GTextColor, i);
    };
    // With the check on, the sequences wait_a, atk_b, jump and run_c come out as run_c, atk_b,
    // wait_a, jump. Names without a keyword follow at the end in their own order.
    if (m_pSortCheck && m_pSortCheck->IsChecked()) {
        for (const TCHAR* keyword : GKeywords)
            for (INT i = 0; i < seqs.Num(); ++i)
                if (!listed(i) && FString(*seqs(i).Name).InStrNoCase(FString(keyword)) >= 0) add(i);
    }
    for (INT i = 0; i < seqs.Num(); ++i)
        if (!listed(i)) add(i);
}

INT KtPawnView_CharacterSelectWnd::OnSortByActionCheck() {
    AddAnimations();
    return 1;
}

INT KtPawnView_CharacterSelectWnd::OnPlayBtnClick() {
    const FString name = m_pAnimList ? m_pAnimList->GetSelectedName() : FString();
    APawn* pawn = KtViewerWorld::PlayerPawn();
    if (name.IsEmpty() || !pawn) return 1;
    const FString speed = EditText(m_pSpeedEdit);
    // The box is read only on a click, so a new speed takes effect at the next start or resume. An
    // empty box means the pawn's AnimRate.
    const FLOAT rate = speed.IsEmpty() ? pawn->AnimRate : (FLOAT)appAtof(*speed);
    const FName anim(*name);
    FMeshInstance* instance = pawn->MeshInstance;
    if (instance && pawn->GetCurAnimName(0) == anim) {
        // Pausing sets the channel rate to 0 without calling PlayAnim, so the animation is not
        // started over on resume. With 1.2 in the box, a click on the running animation sets 0 and
        // the next one sets 1.2. The label names what the next click will do.
        const UBOOL paused = instance->GetChannelRate(0) == 0.f;
        if (m_pPlayButton) m_pPlayButton->SetButtonName(FString(paused ? GWaitLabel : GPlayLabel));
        instance->SetChannelRate(0, paused ? rate : 0.f);
        return 1;
    }
    if (m_pPlayButton) m_pPlayButton->SetButtonName(FString(GWaitLabel));
    // The loop check is read only here, so changing it during play or a pause has no effect until
    // an animation is started anew.
    pawn->PlayAnim(0, anim, rate, 0.0f, m_pLoopCheck && m_pLoopCheck->IsChecked() ? 1 : 0, 1);
    return 1;
}

INT KtPawnView_CharacterSelectWnd::OnStopBtnClick() {
    if (APawn* pawn = KtViewerWorld::PlayerPawn()) pawn->PlayAnim(0, pawn->GetWaitAnimName(), 1.0f, 0.0f, 1, 0);
    return 1;
}

INT KtPawnView_CharacterSelectWnd::OnAniNameComboBox(INT) { return 1; }

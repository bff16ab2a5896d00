/*
 * Builds one skill-like action on the player's pawn from two or three animation names and a hit
 * time. The edit boxes themselves hold the input: Pick copies the name selected in the character
 * window's animation list into one of them, and OnPlayBtnClick reads all of them back as text.
 * After its checks, play fills the pawn's MagicInfo and lets InitSkillProcess decide whether the
 * action starts. SuggestHitTime works apart from the buttons, keeping a rate and frame count per
 * slot and writing their summed length into the hit time box.
 */
#include "KtPawnViewer_MixAnimWnd.h"

#include "KtButton.h"
#include "KtChild.h"
#include "KtEditBox.h"
#include "KtGDevice.h"
#include "KtPawnViewerWnd.h"
#include "KtPawnView_CharacterSelectWnd.h"
#include "KtRouteTable.h"
#include "KtViewerText.h"
#include "KtViewerWorld.h"

IMPLEMENT_CLASS(KtPawnViewer_MixAnimWnd)

namespace {
// A missing box and a null buffer both read as an empty string, so callers need only one IsEmpty
// test.
FString EditText(KtEditBox* edit) {
    const TCHAR* text = edit ? edit->GetBuffer() : nullptr;
    return text ? FString(text) : FString();
}
void SetEditText(KtEditBox* edit, const TCHAR* text) {
    if (!edit) return;
    edit->Clear();
    edit->AddString(text, 0);
}
}  // namespace

KtPawnViewer_MixAnimWnd::KtPawnViewer_MixAnimWnd() {}

INT KtPawnViewer_MixAnimWnd::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    // The base class sees the message first; a nonzero answer from it ends the dispatch before the
    // button routes are tried.
    if (KtWnd::DispatchWndMsg(message, wParam, lParam)) return 1;
    using W = KtPawnViewer_MixAnimWnd;
    constexpr INT Any = KtRoute<W>::AnyEvent;
    // The table holds member pointers, not an instance, so a single static copy serves every
    // window of this class.
    static const KtRoute<W> routes[] = {
        {Pick1BtnID, Any, &W::OnPick1BtnClick}, {Pick2BtnID, Any, &W::OnPick2BtnClick},
        {Pick3BtnID, Any, &W::OnPick3BtnClick}, {PlayBtnID, Any, &W::OnPlayBtnClick},
        {Clear3BtnID, Any, &W::OnClear3BtnClick},
    };
    return KtRouteNotification(*this, routes, message, wParam, lParam);
}

INT KtPawnViewer_MixAnimWnd::OnCreate() {
    guard(KtPawnViewer_MixAnimWnd::OnCreate);
    KtWnd::OnCreate();
    using W = KtPawnViewer_MixAnimWnd;
    constexpr INT No = KtChildRow::NoCaption;
    const TCHAR* down = u"QxUI_tz3.button.SmallButton2_Down";
    const TCHAR* up = u"QxUI_tz3.button.SmallButton2";
    const KtChildRow rows[] = {
        // kind              id                    x    y    w    h   textures    caption keep
        {KtChild::Button,  Pick1BtnID,           10,  25,  32,  16, {down, up}, 443, KtKeepAt<&W::m_pPickButtons, 0>},
        {KtChild::Button,  Pick2BtnID,           10,  55,  32,  16, {down, up}, 443, KtKeepAt<&W::m_pPickButtons, 1>},
        {KtChild::Button,  Pick3BtnID,           10,  85,  32,  16, {down, up}, 443, KtKeepAt<&W::m_pPickButtons, 2>},
        {KtChild::Button,  PlayBtnID,            120, 120, 38,  16, {down, up}, 428, KtKeep<&W::m_pPlayButton>},
        {KtChild::Button,  Clear3BtnID,          200, 85,  32,  16, {down, up}, 425, KtKeep<&W::m_pClear3Button>},
        {KtChild::EditBox, FirstAnimEditID + 0,  50,  25,  140, 16, {},         No,  KtKeepAt<&W::m_pAnimEdits, 0>},
        {KtChild::EditBox, FirstAnimEditID + 1,  50,  55,  140, 16, {},         No,  KtKeepAt<&W::m_pAnimEdits, 1>},
        {KtChild::EditBox, FirstAnimEditID + 2,  50,  85,  140, 16, {},         No,  KtKeepAt<&W::m_pAnimEdits, 2>},
        {KtChild::EditBox, HitTimeEditID,        65,  120, 35,  16, {},         No,  KtKeep<&W::m_pHitTimeEdit>},
    };
    KtMakeChildren(*this, rows);
    // The name boxes are disabled because their text is meant to come from Pick, not from typing.
    // This has to follow KtMakeChildren, which creates them.
    for (KtEditBox* edit : m_pAnimEdits)
        if (edit) edit->SetEnable(0);
    // The starting value already passes play's greater-than-zero test, so two picked names are
    // enough to play.
    SetEditText(m_pHitTimeEdit, u"1.8");
    return 1;
    unguard;
}

INT KtPawnViewer_MixAnimWnd::OnDestroy() {
    // Only the pointers are dropped here, nothing is deleted. A later handler call finds null,
    // which EditText reads as empty and SetEditText ignores.
    for (INT i = 0; i < SlotCount; ++i) m_pPickButtons[i] = nullptr, m_pAnimEdits[i] = nullptr;
    m_pPlayButton = m_pClear3Button = nullptr;
    m_pHitTimeEdit = nullptr;
    return KtWnd::OnDestroy();
}

INT KtPawnViewer_MixAnimWnd::OnPaint(KtGDevice* device) {
    if (!device) return 0;
    const INT x = appTrunc(m_rect.position.x), y = appTrunc(m_rect.position.y);
    device->SetOrigin(x, y);
    device->SetClip(x, y, m_rect.width, m_rect.height);
    KtViewerDrawCentered(device, 10, 120, 50, 16, 0xFFDCDCDC, u"HITTIME");
    device->EndPaint();
    // The origin goes back to the screen corner so that this window's offset does not shift what
    // is drawn next.
    device->SetOrigin(0, 0);
    return 1;
}

// Any missing link from viewer to list, or no selection, ends as an empty name and leaves the box
// unchanged. The slot is not range-checked here; the three callers pass 0 to 2.
INT KtPawnViewer_MixAnimWnd::Pick(INT slot) {
    KtPawnViewerWnd* viewer = KtPawnViewerWnd::Get();
    KtPawnView_CharacterSelectWnd* select = viewer ? viewer->GetCharacterSelectWnd() : nullptr;
    KtPawnView_CharacterSelect_List* list = select ? select->GetAnimList() : nullptr;
    const FString name = list ? list->GetSelectedName() : FString();
    if (name.IsEmpty()) return 1;
    SetEditText(m_pAnimEdits[slot], *name);
    return 1;
}

INT KtPawnViewer_MixAnimWnd::OnPick1BtnClick() { return Pick(0); }
INT KtPawnViewer_MixAnimWnd::OnPick2BtnClick() { return Pick(1); }
INT KtPawnViewer_MixAnimWnd::OnPick3BtnClick() { return Pick(2); }

// Only the third animation is optional; with its box empty, the next play uses two.
INT KtPawnViewer_MixAnimWnd::OnClear3BtnClick() {
    if (m_pAnimEdits[2]) m_pAnimEdits[2]->Clear();
    return 1;
}

INT KtPawnViewer_MixAnimWnd::OnPlayBtnClick() {
    guard(KtPawnViewer_MixAnimWnd::OnPlayBtnClick);
    const FString hitText = EditText(m_pHitTimeEdit);
    const FString names[SlotCount] = {EditText(m_pAnimEdits[0]), EditText(m_pAnimEdits[1]), EditText(m_pAnimEdits[2])};
    if (hitText.IsEmpty()) return 1;
    const FLOAT hitTime = appAtof(*hitText);
    if (names[0].IsEmpty() || names[1].IsEmpty() || hitTime <= 0.f) return 1;
    // Slots 0 and 1 are known to be filled here, so the used names sit at the front without gaps
    // and the copy loop below can run from 0 to count.
    const INT count = names[2].IsEmpty() ? 2 : 3;
    APlayerController* player = KtViewerWorld::PlayerController();
    APawn* pawn = KtViewerWorld::PlayerPawn();
    AActor* target = player ? player->GetTarget() : nullptr;
    // Without a pawn or a target there is nothing to aim the action at.
    if (!pawn || !target) return 1;
    if (pawn->Controller) pawn->Controller->PrepareAction();
    // A target that is not a pawn passes this test, since only pawns carry the flag.
    if (APawn* targetPawn = Cast<APawn>(target); targetPawn && (targetPawn->TargetFlags & APawn::TARGET_NoSkill)) return 0;
    FKMagicInfo& info = pawn->MagicInfo;
    // Clear has to come before the assignments below, or it would wipe them.
    info.Clear(1);
    pawn->TargetList.Empty();
    info.HitTime = hitTime;
    info.Rate = 1.0f;
    info.Time = 0.0f;
    info.Origin = pawn->Location;
    info.Kind = MixKind;
    info.Target = target;
    info.Rotation = FRotator(0, 327680, 0);
    info.AnimCount = count;
    for (INT i = 0; i < count; ++i) info.AnimNames[i] = FName(*names[i]);
    // The action state and target change only when the skill process accepts the filled MagicInfo.
    if (pawn->InitSkillProcess()) {
        pawn->ActionState = 5;
        pawn->ActionTarget = target;
    }
    return 1;
    unguard;
}

INT KtPawnViewer_MixAnimWnd::SuggestHitTime(const TCHAR* name, INT slot) {
    APawn* pawn = KtViewerWorld::PlayerPawn();
    if (slot < 0 || slot >= SlotCount) return 1;
    if (pawn && name)
        if (const FMeshAnimSeq* seq = pawn->FindSeq(FName(name))) {
            m_Rates[slot] = seq->Rate;
            m_FrameCounts[slot] = seq->NumFrames;
        }
    m_fSuggestedHitTime = 0.2f;
    for (INT i = 0; i < SlotCount; ++i)
        if (m_Rates[i] > 0.f) m_fSuggestedHitTime += m_FrameCounts[i] / m_Rates[i];
    SetEditText(m_pHitTimeEdit, *FString::Printf(u"%2.2f", m_fSuggestedHitTime));
    return 1;
}

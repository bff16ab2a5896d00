/*
 * Plays the skill under the mouse on the player's pawn, as a visual effect alone or as a full
 * cast. Both click handlers end in OnRButtonDown, which turns the mouse position into an item, the
 * item into its level-1 skill record, and the record's CastFlag into one of the two ways. It needs
 * a character chosen in KtMSView_CharacterSelectWnd first, and takes its target from the player
 * controller.
 */
#include "KtMSView_InvenItemWnd.h"

#include "FQxGameData.h"
#include "KtItem.h"
#include "KtMSViewerWnd.h"
#include "KtMSView_CharacterSelectWnd.h"
#include "KtViewerShared.h"
#include "KtViewerWorld.h"
#include "USkillVisualEffect.h"

IMPLEMENT_CLASS(KtMSView_InvenItemWnd)

namespace {
// The skill visual effect of that name: a loaded one, else one loaded now; null for none.
USkillVisualEffect* FindEffect(const FString& name) {
    // Names that stand for no effect are turned away first, so they never cause a search or a
    // load.
    if (KtIsEmptyEngineName(name) || name == FString(u"none")) return nullptr;
    // Objects already in memory are tried first; the load runs only when that finds nothing.
    UObject* found = UObject::StaticFindObject(USkillVisualEffect::StaticClass(), ANY_PACKAGE, *name);
    if (!found)
        found = UObject::StaticLoadObject(USkillVisualEffect::StaticClass(), nullptr, *name, nullptr,
                                          KtMSView_InvenItemWnd::EffectLoadFlags);
    return Cast<USkillVisualEffect>(found);
}
}  // namespace

KtMSView_InvenItemWnd::KtMSView_InvenItemWnd() : KtSkillItemWnd() { SetTooltipType(FString(u"Skill")); }

KtMSView_InvenItemWnd::KtMSView_InvenItemWnd(INT columns, INT rows, INT iconSize, INT gapX, INT gapY)
    : KtSkillItemWnd(columns, rows, iconSize, gapX, gapY) {
    SetTooltipType(FString(u"Skill"));
}

INT KtMSView_InvenItemWnd::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    if (KtSkillItemWnd::DispatchWndMsg(message, wParam, lParam)) return 1;
    if (message == WM_LBUTTONDBLCLK) return OnLButtonDblClick(wParam, lParam) != 0;
    return 0;
}

INT KtMSView_InvenItemWnd::OnMouseMove(WPARAM, LPARAM lParam) {
    SetHoverIndex(GetIndexAt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
    return 1;
}

INT KtMSView_InvenItemWnd::OnRButtonDown(WPARAM, LPARAM lParam) {
    guard(KtMSView_InvenItemWnd::OnRButtonDown);
    const INT index = GetIndexAt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    SetSelectedIndex(index);
    // The index can be negative or lie past the last item, so it is checked before GetItemAt. The
    // selection above takes the raw index either way.
    KtItem* item = index >= 0 && index < GetItemNum() ? GetItemAt(index) : nullptr;
    if (!item) return 1;
    KtMSViewerWnd* viewer = KtMSViewerWnd::Get();
    KtMSView_CharacterSelectWnd* select = viewer ? viewer->GetCharacterSelectWnd() : nullptr;
    if (!select || select->GetChosenCharacter() < 0) return 1;
    // The viewer always plays the first level of the skill.
    const INT skillId = item->ClassID;
    const FQxMagicSkillData* record = GQxGameData ? GQxGameData->GetMSData(skillId, 1) : nullptr;
    APlayerController* player = KtViewerWorld::PlayerController();
    APawn* pawn = KtViewerWorld::PlayerPawn();
    AActor* target = player ? player->GetTarget() : nullptr;
    // Without a target the pawn plays the skill on itself.
    if (!target) target = pawn;
    if (!record || !pawn || !target) return 1;
    APawn* targetPawn = Cast<APawn>(target);
    // Unlike the other early exits this answers 0, so the message counts as not handled.
    if (targetPawn && (targetPawn->TargetFlags & APawn::TARGET_NoSkill)) return 0;
    if (!record->CastFlag) {
        // The skill is shown: its visual effect, or the pawn's transient effect without one.
        if (USkillVisualEffect* effect = FindEffect(record->EffectName))
            effect->TriggerTransientEffect(pawn, target, skillId);
        else
            pawn->SpawnKTransientEffect(targetPawn, skillId);
        return 1;
    }
    // The skill is cast through the engine's skill process.
    if (pawn->Controller) pawn->Controller->PrepareAction();
    pawn->KActionStop();
    pawn->SetMagicInfo(skillId, 1, record->HitTime, record->HitTime, target, 1.0f, record);
    pawn->TargetList.AddItem(target);
    pawn->MagicTargetCount = 1;
    if (pawn->InitSkillProcess()) {
        pawn->ActionState = 5;
        pawn->ActionTarget = target;
    }
    return 1;
    unguard;
}

INT KtMSView_InvenItemWnd::OnLButtonDblClick(WPARAM wParam, LPARAM lParam) {
    guard(KtMSView_InvenItemWnd::OnLButtonDblClick);
    SetMouseDown(0);
    const INT index = GetIndexAt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    SetSelectedIndex(index);
    // The handler works out the index again from the same lParam, so both clicks act on the same
    // icon.
    if (index >= 0 && index < GetItemNum()) OnRButtonDown(wParam, lParam);
    // A failed load is only logged; the click still counts as handled.
    if (!UObject::LoadPackage(nullptr, EffectPackage(), PackageLoadFlags) && GError)
        GError->Logf(u"Can't find edit package [%s]", EffectPackage());
    SetMouseDown(0);
    return 1;
    unguard;
}

/*
 * Runs a crowd of spawned characters from the window's paint. The start button reads five numbers
 * and brings m_PCs to the wanted size; from then on each OnPaint calls Step, which offers every
 * character a skill, then an interrupt, then a replacement, until one of them returns nonzero. A
 * spawn that fails still takes a place in the list as a KindNone entry, so indices stay in line
 * with m_nPCCount and users of an entry must check it first. Melee characters draw from the skill
 * pool that OnCreate builds.
 */
#include "KtPawnViewer_Simulator.h"

#include "FQxGameData.h"
#include "KtButton.h"
#include "KtChild.h"
#include "KtEditBox.h"
#include "KtGDevice.h"
#include "KtPawnViewerWnd.h"
#include "KtRouteTable.h"
#include "KtViewerText.h"
#include "KtViewerWorld.h"
#include "ULevel.h"
#include "User.h"

#include <cmath>

IMPLEMENT_CLASS(KtPawnViewer_Simulator)

namespace {
// The character rows that archers take, and the archers' skill choices (0: a plain attack).
const INT GArcherRows[6] = {0, 1, 4, 5, 7, 8};
const INT GArcherSkills[6] = {56, 19, 24, 101, 0, 0};
constexpr DOUBLE GPi = 3.14159265358979323846;

FString EditText(KtEditBox* edit) {
    const TCHAR* text = edit ? edit->GetBuffer() : nullptr;
    return text ? FString(text) : FString();
}
}  // namespace

KtPawnViewer_Simulator::KtPawnViewer_Simulator() {}

INT KtPawnViewer_Simulator::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    if (KtWnd::DispatchWndMsg(message, wParam, lParam)) return 1;
    using W = KtPawnViewer_Simulator;
    // Only the start button is routed. The edit boxes share id 0 and are reached by their index in
    // m_pEdits instead.
    static const KtRoute<W> routes[] = {{StartBtnID, KtRoute<W>::AnyEvent, &W::OnStartBtnClick}};
    return KtRouteNotification(*this, routes, message, wParam, lParam);
}

INT KtPawnViewer_Simulator::OnCreate() {
    guard(KtPawnViewer_Simulator::OnCreate);
    KtWnd::OnCreate();
    using W = KtPawnViewer_Simulator;
    constexpr INT No = KtChildRow::NoCaption;
    // The index given to each edit box fixes its meaning: OnStartBtnClick reads 0 to 4 as count,
    // skill use, interrupt, delete and bow, and the labels in OnPaint follow the same order.
    const KtChildRow rows[] = {
        // kind              id          x    y    w   h   textures                                                           caption keep
        {KtChild::EditBox, 0,          100, 30,  60, 16, {},                                                                No,  KtKeepAt<&W::m_pEdits, 0>},
        {KtChild::EditBox, 0,          100, 60,  60, 16, {},                                                                No,  KtKeepAt<&W::m_pEdits, 1>},
        {KtChild::EditBox, 0,          100, 90,  60, 16, {},                                                                No,  KtKeepAt<&W::m_pEdits, 2>},
        {KtChild::EditBox, 0,          100, 120, 60, 16, {},                                                                No,  KtKeepAt<&W::m_pEdits, 3>},
        {KtChild::EditBox, 0,          70,  150, 30, 16, {},                                                                No,  KtKeepAt<&W::m_pEdits, 4>},
        {KtChild::Button,  StartBtnID, 100, 180, 35, 16, {u"QxUI_tz3.button.SmallButton2_Down", u"QxUI_tz3.button.SmallButton2"}, 428, KtKeep<&W::m_pStartButton>},
    };
    KtMakeChildren(*this, rows);
    BuildSkillPool();
    return 1;
    unguard;
}

INT KtPawnViewer_Simulator::OnDestroy() {
    // The characters stay in the level; only the list goes.
    m_PCs.Empty();
    // With a count of zero, Step has no entries to visit.
    m_nPCCount = 0;
    for (KtEditBox*& edit : m_pEdits) edit = nullptr;
    m_pStartButton = nullptr;
    return KtWnd::OnDestroy();
}

void KtPawnViewer_Simulator::BuildSkillPool() {
    // Resetting the count first makes a second call replace the pool; without game data the pool
    // stays empty.
    m_nSkillPoolCount = 0;
    if (!GQxGameData) return;
    for (const auto& entry : GQxGameData->Skills) {
        const FQxMagicSkillData& skill = entry.Value;
        // The array is fixed in size, so skills beyond SkillPoolSize are left out.
        if (m_nSkillPoolCount >= SkillPoolSize) break;
        // Level 1 is required because TryUseSkill looks up the drawn id at level 1.
        if (skill.DisplayName.IsEmpty() || skill.DisplayName == FString(u"None") || skill.Level != 1 ||
            skill.OperateType == 2)
            continue;
        m_SkillPool[m_nSkillPoolCount++] = skill.SkillID;
    }
}

INT KtPawnViewer_Simulator::OnPaint(KtGDevice* device) {
    if (!device) return 0;
    const INT x = appTrunc(m_rect.position.x), y = appTrunc(m_rect.position.y);
    device->SetOrigin(x, y);
    device->SetClip(x, y, m_rect.width, m_rect.height);
    const TCHAR* labels[4] = {u"PC개수:", u"스킬사용%:", u"스킬중단%:", u"PC삭제%:"};
    for (INT i = 0; i < 4; ++i) KtViewerDrawCentered(device, 20, 30 + 30 * i, 80, 16, 0xFFDCDCDC, labels[i]);
    KtViewerDrawCentered(device, 25, 150, 45, 16, 0xFFDCDCDC, u"활%:");
    device->EndPaint();
    device->SetOrigin(0, 0);
    // The simulation advances only when the window is painted, and only after drawing has ended
    // and the origin is restored.
    if (m_bRunning) Step();
    return 1;
}

// Chances are percent per second, scaled by the time since the last step. At 50 percent and a
// frame of 0.02 seconds, 50 * 0.02 gives 1, so about one draw in a hundred succeeds. After a pause
// of two seconds the product is 100 and practically every draw does.
void KtPawnViewer_Simulator::Step() {
    const DOUBLE now = appSecondsQPC();
    m_FrameTime = now - m_LastTime;
    m_LastTime = now;
    for (INT i = 0; i < m_nPCCount; ++i)
        if (!TryUseSkill(i) && !TryInterrupt(i)) TryReplace(i);
}

INT KtPawnViewer_Simulator::OnStartBtnClick() {
    guard(KtPawnViewer_Simulator::OnStartBtnClick);
    FString texts[5];
    // All five boxes must hold text; otherwise the click ends before any setting or character is
    // changed.
    for (INT i = 0; i < 5; ++i) {
        texts[i] = EditText(m_pEdits[i]);
        if (texts[i].IsEmpty()) return 1;
    }
    // A negative count becomes 0, which empties a running crowd.
    const INT n = Max(0, appAtoi(*texts[0]));
    m_fSkillUse = appAtof(*texts[1]);
    m_fSkillInterrupt = appAtof(*texts[2]);
    m_fPCDelete = appAtof(*texts[3]);
    m_fBow = appAtof(*texts[4]);
    // Restarting the clock keeps the next step from counting the time before this click.
    m_LastTime = appSecondsQPC();
    // The first start builds the whole list. Later clicks only make up the difference: with 10
    // characters, typing 12 adds two and typing 7 destroys the last three, while the others carry
    // on under the new chances.
    if (!m_bRunning) {
        m_PCs.Empty();
        for (INT i = 0; i < n; ++i) m_PCs.AddItem(SpawnPC());
        m_nPCCount = n;
        m_bRunning = 1;
        return 1;
    }
    while (m_PCs.Num() < n) m_PCs.AddItem(SpawnPC());
    while (m_PCs.Num() > n) {
        DestroyPC(m_PCs.Last());
        m_PCs.Remove(m_PCs.Num() - 1);
    }
    m_nPCCount = n;
    return 1;
    unguard;
}

// Every failure returns the entry with KindNone, because its fields are filled only at the very
// end.
KtPawnViewer_Simulator::FPCEntry KtPawnViewer_Simulator::SpawnPC() {
    guard(KtPawnViewer_Simulator::SpawnPC);
    FPCEntry entry;
    User record;
    INT row = 0, kind = KindMelee;
    // The bow value is the percentage of archers: 30 gives about three in ten, 0 gives none.
    if (appFrand() * 100.f < m_fBow) {
        kind = KindArcher;
        // The factor just below 6 keeps even a draw of 1.0 at index 5. A draw of 0.5 gives 2.97,
        // so index 2 and row 4.
        row = GArcherRows[Clamp((INT)(appFrand() * 5.94f), 0, 5)];
        record.Equipment[14] = ArcherWeapon;
    } else {
        row = Clamp((INT)(appFrand() * 19.8f), 0, KtPawnViewerWnd::RecordCount - 1);
        record.Equipment[7] = MeleeWeapon;
    }
    KtPawnViewerWnd::RecordTemplate(row, record.Race, record.Sex, record.BaseClassId);
    const DOUBLE angle = appFrand() * GPi;
    const DOUBLE distance = appFrand() * 300.0;
    APawn* player = KtViewerWorld::PlayerPawn();
    ULevel* level = KtViewerWorld::CurrentLevel();
    if (!player || !level) return entry;
    const FVector at(player->Location.X + (FLOAT)(std::cos(angle) * distance),
                     player->Location.Y + (FLOAT)(std::sin(angle) * distance), player->Location.Z + 50.f);
    // The controller is spawned first because it holds the pawn's class and is passed to the
    // pawn's spawn.
    AController* controller = KtViewerWorld::SpawnController(*level, at, 1, 1);
    if (!controller) return entry;
    controller->PawnClass = KtViewerWorld::LoadPawnClass(record.GetClassNamePointer());
    APawn* pawn = controller->PawnClass ? Cast<APawn>(level->SpawnActor(controller->PawnClass, NAME_None, at, FRotator(),
                                                                        nullptr, 1, 0, controller, nullptr))
                                        : nullptr;
    if (!pawn) {
        // Without a pawn no entry would refer to this controller, so it is destroyed rather than
        // left in the level.
        level->DestroyActor(controller);
        return entry;
    }
    KtViewerWorld::Join(*controller, *pawn, 1);
    record.Pawn = pawn;
    record.IsNpc = 0;
    record.SetPawnResource();
    pawn->PlayAnim(0, pawn->GetWaitAnimName(), 1.0f, 0.0f, 1, 0);
    entry.Pawn = pawn;
    entry.Controller = controller;
    entry.Kind = kind;
    return entry;
    unguard;
}

INT KtPawnViewer_Simulator::DrawTarget(INT pc) {
    // A target must be another character, inside the list, successfully spawned and still alive.
    // The range check also rejects a draw that lands exactly on m_nPCCount.
    auto valid = [&](INT t) {
        return t != pc && t >= 0 && t < m_nPCCount && m_PCs.IsValidIndex(t) && m_PCs(t).Kind != KindNone &&
               KtViewerWorld::Alive(m_PCs(t).Pawn);
    };
    INT any = -1;
    // This scan settles whether any target exists, so the random draws are not spent in vain and a
    // fallback is ready. A crowd of one ends here with -1.
    for (INT t = 0; t < m_nPCCount && any < 0; ++t)
        if (valid(t)) any = t;
    if (any < 0) return -1;
    INT t = -1;
    for (INT draw = 0; draw < TargetDraws; ++draw) {
        t = (INT)(appFrand() * m_nPCCount);
        if (valid(t)) return t;
    }
    // The draws keep missing: the first character that can be a target.
    return any;
}

// Returning 0 lets Step go on to the interrupt and the replacement; 1 ends this character's turn.
INT KtPawnViewer_Simulator::TryUseSkill(INT i) {
    guard(KtPawnViewer_Simulator::TryUseSkill);
    const FLOAT r = appFrand();
    if (m_fSkillUse * m_FrameTime < r * 100.0) return 0;
    FPCEntry* pc = m_PCs.IsValidIndex(i) ? &m_PCs(i) : nullptr;
    APawn* pawn = pc && pc->Kind != KindNone ? KtViewerWorld::Alive(pc->Pawn) : nullptr;
    // A pawn in state 5 is already in a skill, so it is passed on to TryInterrupt, which may
    // cancel it.
    if (!pawn || pawn->ActionState == 5) return 0;
    INT skill = -1;
    if (pc->Kind == KindMelee && m_nSkillPoolCount > 0)
        skill = m_SkillPool[Clamp((INT)(appFrand() * 0.99f * m_nSkillPoolCount), 0, m_nSkillPoolCount - 1)];
    else if (pc->Kind == KindArcher)
        skill = GArcherSkills[Clamp((INT)(appFrand() * 5.94f), 0, 5)];
    // -1 means no skill was chosen, while 0 is a valid choice, the plain attack; hence the test
    // for zero or above.
    const INT t = skill >= 0 ? DrawTarget(i) : -1;
    // Finding no skill or no target still uses up the turn.
    if (skill < 0 || t < 0) return 1;
    APawn* target = m_PCs(t).Pawn;
    AController* controller = pawn->Controller;
    if (skill == 0) {
        if (controller) {
            controller->AttackModeFlags |= 2 | 4;
            controller->PrepareAction();
        }
        pawn->KActionStop();
        pawn->ActionState = pawn->PostureState == 5 ? 2 : 1;
        pawn->ActionTarget = target;
        // The low four bits are rebuilt from the target's index and the higher bits are kept.
        // Index 3 gives 8 + 2 = 10, index 5 gives 2, index 6 gives 8 and index 4 gives 0.
        pawn->AttackFlags = (pawn->AttackFlags & ~(DWORD)0xF) | (DWORD)((t % 3 == 0 ? 8 : 0) + (t % 2 ? 2 : 0));
        pawn->AttackStarted = 1;
        pawn->AttackQueue.Empty();
        pawn->AttackQueue.Reserve(16);
        pawn->AttackTimer1 = pawn->AttackTimer2 = 0.f;
        pawn->AttackByte = 1;
        return 1;
    }
    if (controller) controller->PrepareAction();
    const FQxMagicSkillData* record = GQxGameData ? GQxGameData->GetMSData(skill, 1) : nullptr;
    if (!record) return 0;
    pawn->SetMagicInfo(skill, 1, record->HitTime, record->HitTime, target, 1.0f, nullptr);
    pawn->TargetList.AddItem(target);
    if (pawn->InitSkillProcess() && !(target->TargetFlags & APawn::TARGET_NoSkill)) {
        pawn->ActionTarget = target;
        // State 5 is what the check at the top of this method looks for in later steps.
        pawn->ActionState = 5;
    } else {
        pawn->ActionState = 0;
    }
    return 1;
    unguard;
}

INT KtPawnViewer_Simulator::TryInterrupt(INT i) {
    const FLOAT r = appFrand();
    // The draw comes before the pawn lookup, so most frames end here without touching the
    // character.
    if (!(m_fSkillInterrupt * m_FrameTime > r * 100.0)) return 0;
    APawn* pawn = m_PCs.IsValidIndex(i) && m_PCs(i).Kind != KindNone ? KtViewerWorld::Alive(m_PCs(i).Pawn) : nullptr;
    if (!pawn) return 0;
    pawn->MagicCancel();
    return 1;
}

INT KtPawnViewer_Simulator::TryReplace(INT i) {
    // The first character is never replaced, whatever the delete chance.
    if (i == 0 || !m_PCs.IsValidIndex(i)) return 0;
    const FLOAT r = appFrand();
    if (!(m_fPCDelete * m_FrameTime > r * 100.0)) return 0;
    FPCEntry& pc = m_PCs(i);
    // The flag has to be set before DestroyPC, which clears the entry's controller pointer. The
    // player's own controller is left alone.
    if (pc.Controller && UObject::IsValidObject(pc.Controller) && pc.Controller != KtViewerWorld::PlayerController())
        pc.Controller->ControllerFlags |= 4;
    DestroyPC(pc);
    // The new character takes the same slot, so the count does not change. If the spawn fails, the
    // slot holds KindNone, which the two earlier steps skip, and a later successful draw here
    // tries to fill it again.
    m_PCs(i) = SpawnPC();
    return 1;
}

void KtPawnViewer_Simulator::DestroyPC(FPCEntry& entry) {
    ULevel* level = KtViewerWorld::CurrentLevel();
    if (level && KtViewerWorld::Alive(entry.Pawn)) level->DestroyActor(entry.Pawn);
    // The controller goes with its pawn, unless it is the player's own.
    if (level && entry.Controller && UObject::IsValidObject(entry.Controller) &&
        entry.Controller != KtViewerWorld::PlayerController())
        level->DestroyActor(entry.Controller);
    // Resetting the entry leaves no pointers to destroyed actors and marks it as KindNone.
    entry = FPCEntry();
}

// The pawn viewer's crowd simulator: fills the level around the player's pawn with computer-
// driven characters, each with a controller of its own, and every painted frame lets each one
// start a skill or an attack on another, have its casting cancelled, or be replaced by a new
// random character, at chances per second that the developer types.
#pragma once

#include "KtWnd.h"

class AController;
class APawn;
class KtButton;
class KtEditBox;

class KWINDOW_API KtPawnViewer_Simulator : public KtWnd {
    DECLARE_CLASS(KtPawnViewer_Simulator, KtWnd, 0, KWindow)
public:
    enum : INT { StartBtnID = 275, SkillPoolSize = 2000, KindNone = 0, KindMelee = 1, KindArcher = 2,
                 ArcherWeapon = 273, MeleeWeapon = 1, TargetDraws = 64 };
    // One character of the crowd; kind 0 is an entry that could not be made (never an actor or a
    // target).
    struct FPCEntry {
        APawn* Pawn = nullptr;
        AController* Controller = nullptr;
        INT Kind = KindNone;
    };

    KtPawnViewer_Simulator();

    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    INT OnCreate() override;
    INT OnDestroy() override;
    INT OnPaint(KtGDevice* device) override;

    virtual INT OnStartBtnClick();
    virtual FPCEntry SpawnPC();
    virtual INT TryUseSkill(INT pc);
    virtual INT TryInterrupt(INT pc);
    virtual INT TryReplace(INT pc);

    // Fills the skill pool from the game data's skills (level 1, named, not of operate type 2).
    void BuildSkillPool();
    // One step of the simulation (what a painted frame does while running).
    void Step();

    INT IsRunning() const { return m_bRunning; }
    INT GetPCCount() const { return m_nPCCount; }
    const FPCEntry* GetPC(INT i) const { return m_PCs.IsValidIndex(i) ? &m_PCs(i) : nullptr; }
    INT GetSkillPoolCount() const { return m_nSkillPoolCount; }
    INT GetSkillPoolEntry(INT i) const { return i >= 0 && i < m_nSkillPoolCount ? m_SkillPool[i] : 0; }
    DOUBLE GetFrameTime() const { return m_FrameTime; }
    KtEditBox* GetEdit(INT i) const { return i >= 0 && i < 5 ? m_pEdits[i] : nullptr; }

private:
    // Destroys the pawn and the controller of an entry.
    void DestroyPC(FPCEntry& entry);
    // A target for PC i, or -1 when no other character can be one.
    INT DrawTarget(INT pc);

    KtEditBox* m_pEdits[5] = {};  // PC count, skill use, skill interrupt, PC delete, bow
    KtButton* m_pStartButton = nullptr;
    INT m_bRunning = 0;
    INT m_nPCCount = 0;
    FLOAT m_fSkillUse = 0.f;
    FLOAT m_fSkillInterrupt = 0.f;
    FLOAT m_fPCDelete = 0.f;
    FLOAT m_fBow = 0.f;
    DOUBLE m_LastTime = 0.0;
    DOUBLE m_FrameTime = 0.0;
    TArray<FPCEntry> m_PCs;
    INT m_SkillPool[SkillPoolSize] = {};
    INT m_nSkillPoolCount = 0;
};

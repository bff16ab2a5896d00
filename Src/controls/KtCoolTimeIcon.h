// One running cool time turned into the overlay that item grids and quick slots draw over an
// icon: a rotating clock picked from 360 textures by the share of the cool time that has
// passed, then, when it is over, a short end effect of 9 textures with a sound. The icon only
// keeps time and picks textures; it draws nothing. Time advances only when a material is asked
// for. All times are seconds of the high-resolution clock.
#pragma once

#include "KWindowApi.h"
#include "TArray.h"

class UTexture;

class KWINDOW_API KtCoolTimeIcon {
public:
    enum : INT { RotationCount = 360, EndCount = 9 };

    KtCoolTimeIcon();

    // Starts a rotation: total is the whole cool time, remaining what is left of it (0: all).
    void SetCoolTime(DOUBLE total, DOUBLE remaining);
    // Takes over another icon's running cool time (its frame position included).
    void StartCoolTime(const KtCoolTimeIcon* other);
    void SetTime(DOUBLE frameLength) { m_dFrameLength = frameLength; }
    void ResetCoolTime();
    UBOOL IsCoolTimeEnd() const { return !m_bCooling; }
    UBOOL IsEndEffect() const { return m_bEndEffect != 0; }
    // Neither turning nor showing its end effect: a caller draws nothing for it, and asking for a
    // material changes nothing until a cool time starts.
    UBOOL IsIdle() const { return !m_bCooling && !m_bEndEffect; }
    // The rotation texture for now; null once the end has passed (and the end effect starts
    // when the end is at most 0.5 s ago).
    UTexture* GetCoolTimeMaterial();
    // The end-effect texture for now; null once the effect is over.
    UTexture* GetEndEffectMaterial();
    void PreSetMaterial(DOUBLE elapsed);

    // The end sound is still to be played by the grid that draws the end effect.
    INT GetEndSound() const { return m_bEndSound; }
    void ClearEndSound() { m_bEndSound = 0; }
    INT GetID() const { return m_nID; }
    void SetID(INT id) { m_nID = id; }
    INT GetShareGroup() const { return m_nShareGroup; }
    void SetShareGroup(INT group) { m_nShareGroup = group; }
    DOUBLE GetTotal() const { return m_dTotal; }
    // When the running rotation (or end effect) began, on the high-resolution clock.
    DOUBLE GetStartTime() const { return m_dStart; }
    DOUBLE GetRemaining() const { return m_dRemaining; }
    INT GetStartFrame() const { return m_nStartFrame; }
    UTexture* GetMaterial() const { return m_pMaterial; }

    // Empties the shared texture arrays (at the console's shut-down).
    static void StaticExit();
    static const TArray<UTexture*>& GetRotationTextures();
    static const TArray<UTexture*>& GetEndTextures();

private:
    void StartEndEffect(DOUBLE now);

    UTexture* m_pMaterial = nullptr;
    FLOAT m_fTime = 0.f;
    DOUBLE m_dDuration = 0.0;
    DOUBLE m_dStart = 0.0;
    DOUBLE m_dEndEffectLength = 0.5;
    INT m_nStartFrame = 0;
    INT m_bCooling = 0;
    INT m_bEndEffect = 0;
    INT m_bEndSound = 0;
    INT m_nID = 0;
    INT m_nShareGroup = 0;
    DOUBLE m_dTotal = 0.0;
    DOUBLE m_dRemaining = 0.0;
    DOUBLE m_dFrameLength = 0.0;
};

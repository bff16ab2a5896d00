#include "KtCoolTimeIcon.h"

#include "AppTime.h"
#include "FString.h"
#include "KtObject.h"
#include "UMaterial.h"

namespace {

TArray<UTexture*>& RotationTextures() {
    static TArray<UTexture*> textures;
    return textures;
}

TArray<UTexture*>& EndTextures() {
    static TArray<UTexture*> textures;
    return textures;
}

// Fills the shared arrays once. After the first name that fails to load no later name is
// tried: each later entry repeats the last texture that loaded. When the very first rotation
// texture is missing the rotation entries stay null, which callers draw as nothing.
void LoadSharedTextures() {
    UTexture* last = nullptr;
    UBOOL failed = 0;
    auto next = [&](const FString& name) -> UTexture* {
        if (!failed) {
            if (UTexture* t = KtObject::LoadOptionalTexture(name)) last = t;
            else failed = 1;
        }
        return last;
    };
    for (INT i = 0; i < KtCoolTimeIcon::RotationCount; ++i) {
        UTexture* t = next(FString::Printf(TEXT("%s%d"), TEXT("Qx_SkillTime.Rotation_Type.cooltime"), i));
        if (t) t->TextureFlags |= 2;
        RotationTextures().AddItem(t);
    }
    for (INT i = 1; i <= KtCoolTimeIcon::EndCount; ++i)
        if (UTexture* t = next(FString::Printf(TEXT("Qx_SkillTime.CooltimeEnd.CooltimeEnd00%d"), i)))
            EndTextures().AddItem(t);
}

}  // namespace

KtCoolTimeIcon::KtCoolTimeIcon() {
    if (RotationTextures().Num() == 0) LoadSharedTextures();
}

void KtCoolTimeIcon::StaticExit() {
    RotationTextures().Empty();
    EndTextures().Empty();
}

const TArray<UTexture*>& KtCoolTimeIcon::GetRotationTextures() { return RotationTextures(); }
const TArray<UTexture*>& KtCoolTimeIcon::GetEndTextures() { return EndTextures(); }

void KtCoolTimeIcon::SetCoolTime(DOUBLE total, DOUBLE remaining) {
    m_dTotal = total;
    m_fTime = 0.f;
    m_nStartFrame = 0;
    m_dDuration = total;
    m_dFrameLength = total / (DOUBLE)RotationCount;
    if (remaining == 0.0) remaining = total;
    m_dRemaining = remaining;
    // A remaining time from the server outside 0..total (a negative one says the time is over)
    // puts the start at the nearest end of the rotation, never outside the int range.
    m_nStartFrame = m_dFrameLength > 0.0 ? Clamp(appSaturateInt((total - remaining) / m_dFrameLength), 0, (INT)RotationCount) : 0;
    m_dDuration = remaining;
    m_dStart = appSecondsQPC();
    m_bCooling = 1;
    m_bEndEffect = 0;
}

void KtCoolTimeIcon::StartCoolTime(const KtCoolTimeIcon* other) {
    if (!other) return;
    m_dDuration = other->m_dDuration;
    m_dFrameLength = other->m_dFrameLength;
    m_dStart = other->m_dStart;
    m_dEndEffectLength = other->m_dEndEffectLength;
    m_nStartFrame = other->m_nStartFrame;
    m_bCooling = 1;
    m_bEndEffect = 0;
}

void KtCoolTimeIcon::ResetCoolTime() {
    m_bCooling = 0;
    m_dTotal = 0.0;
    m_dRemaining = 0.0;
}

void KtCoolTimeIcon::StartEndEffect(DOUBLE now) {
    m_bCooling = 0;
    m_fTime = 0.f;
    m_dDuration = m_dEndEffectLength;
    m_dFrameLength = m_dDuration / (DOUBLE)EndCount;
    m_dRemaining = 0.0;
    m_dTotal = 0.0;
    m_bEndSound = 1;
    m_dStart = now;
    m_bEndEffect = 1;
}

UTexture* KtCoolTimeIcon::GetCoolTimeMaterial() {
    const DOUBLE now = appSecondsQPC();
    DOUBLE elapsed = now - m_dStart;
    if (elapsed < 0.0) elapsed = 0.0;
    const DOUBLE end = m_dStart + m_dDuration;
    if (end + 0.5 < now) {
        // The end passed while nobody asked: no end effect.
        ResetCoolTime();
        return nullptr;
    }
    if (end < now) {
        StartEndEffect(now);
        return nullptr;
    }
    PreSetMaterial(elapsed);
    return m_pMaterial;
}

UTexture* KtCoolTimeIcon::GetEndEffectMaterial() {
    const DOUBLE now = appSecondsQPC();
    DOUBLE elapsed = now - m_dStart;
    if (elapsed < 0.0) elapsed = 0.0;
    if (m_dStart + m_dDuration < now) {
        m_bEndEffect = 0;
        return nullptr;
    }
    PreSetMaterial(elapsed);
    return m_pMaterial;
}

void KtCoolTimeIcon::PreSetMaterial(DOUBLE elapsed) {
    const TArray<UTexture*>* textures = nullptr;
    INT first = 0;
    if (m_bCooling) {
        textures = &RotationTextures();
        first = m_nStartFrame;
    } else if (m_bEndEffect) {
        textures = &EndTextures();
    } else {
        return;
    }
    m_fTime = (FLOAT)elapsed;
    const FLOAT length = (FLOAT)m_dFrameLength;
    const INT last = textures->Num() - 1;
    FLOAT a = 0.f;
    for (INT i = first; i <= last; ++i) {
        if (m_fTime >= a && m_fTime < a + length) {
            m_pMaterial = (*textures)(i);
            return;
        }
        if (m_fTime >= a + length && i == last) {
            m_pMaterial = (*textures)(i);
            return;
        }
        a += length;
        if (m_bCooling && a < m_dTotal) m_dRemaining = m_dTotal - a;
    }
}

#include "KtAnimTextureCtrl.h"

#include "KtAnimTexture.h"
#include "UScriptHandleClasses.h"
#include "UUIScript.h"

IMPLEMENT_CLASS(KtAnimTextureCtrl)

KtAnimTextureCtrl::KtAnimTextureCtrl() {}

KtAnimTextureCtrl::~KtAnimTextureCtrl() { ConditionalDestroy(); }

void KtAnimTextureCtrl::Destroy() {
    ReleaseAnimTexture();
    KtTextureCtrl::Destroy();
}

UClass* KtAnimTextureCtrl::GetScriptHandleClass() { return UAnimTextureHandle::StaticClass(); }

UMaterial* KtAnimTextureCtrl::GetTexture() { return m_pAnimTexture; }

void KtAnimTextureCtrl::ReleaseAnimTexture() {
    // The control is the animation's only owner: each new texture replaces it.
    delete m_pAnimTexture;
    m_pAnimTexture = nullptr;
}

void KtAnimTextureCtrl::CreateTexture(const FString& name) {
    guard(KtAnimTextureCtrl::CreateTexture);
    KtTextureCtrl::CreateTexture(name);
    ReleaseAnimTexture();
    UTexture* named = Cast<UTexture>(m_pTexture);
    if (!named) return;
    m_pAnimTexture = ConstructObject<KtAnimTexture>();
    check(m_pAnimTexture);
    m_pAnimTexture->SetStartTex(named);
    // What makes the animation draw like its named texture: size, format, frame rates, level of
    // detail set and the two lowest texture flags.
    m_pAnimTexture->USize = named->USize;
    m_pAnimTexture->VSize = named->VSize;
    m_pAnimTexture->Format = named->Format;
    m_pAnimTexture->InternalFormat = named->Format;
    m_pAnimTexture->MinFrameRate = named->MinFrameRate;
    m_pAnimTexture->MaxFrameRate = named->MaxFrameRate;
    m_pAnimTexture->LODSet = named->LODSet;
    m_pAnimTexture->TextureFlags = (m_pAnimTexture->TextureFlags & ~3u) | (named->TextureFlags & 3u);
    unguard;
}

void KtAnimTextureCtrl::Play() {
    if (!m_pAnimTexture) return;
    m_pAnimTexture->Play();
    m_bPlaying = 1;
    UpdateTickList();
    // The count the play starts from, so that the end of its first run is seen as one.
    m_nLastLoopCount = m_pAnimTexture->GetLoopCount();
}

void KtAnimTextureCtrl::Pause() {
    if (m_pAnimTexture) m_pAnimTexture->Pause();
}

void KtAnimTextureCtrl::Stop() {
    if (m_pAnimTexture) m_pAnimTexture->Stop();
}

void KtAnimTextureCtrl::SetLoopCount(INT count) {
    if (m_pAnimTexture) m_pAnimTexture->SetLoopCount(count);
}

void KtAnimTextureCtrl::SendAnimEndEvent() {
    if (UUIScript* script = GetUIScript()) script->eventOnTextureAnimEnd(Cast<UAnimTextureHandle>(m_pScriptHandle));
}

INT KtAnimTextureCtrl::OnTick() {
    guard(KtAnimTextureCtrl::OnTick);
    if (!m_bPlaying || !m_pAnimTexture) return 1;
    const INT state = m_pAnimTexture->GetAnimTextureState();
    const INT count = m_pAnimTexture->GetLoopCount();
    // The end event's script may destroy this control: only a death since here can have.
    const QWORD life = UObject::GetLifeGeneration();
    const auto gone = [&] { return UObject::GetLifeGeneration() != life && !UObject::IsValidObject(this); };
    if (state == m_nLastState) {
        if (count != m_nLastLoopCount) {
            if (count == m_nLastLoopCount - 1) SendAnimEndEvent();
            if (gone()) return 1;
            m_nLastLoopCount = count;
        }
    } else {
        if (state == KtAnimTexture::STATE_Stopped) {
            if (m_nLastState == KtAnimTexture::STATE_Playing || m_nLastState == KtAnimTexture::STATE_Paused) SendAnimEndEvent();
            if (gone()) return 1;
            m_bPlaying = 0;
            UpdateTickList();
        }
        m_nLastState = state;
    }
    return 1;
    unguard;
}

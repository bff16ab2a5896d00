// A texture control that draws an animated texture made from its named texture in place of
// that texture, and tells its window's script when an animation run ends (OnTextureAnimEnd).
#pragma once

#include "KtTextureCtrl.h"

class KtAnimTexture;

class KWINDOW_API KtAnimTextureCtrl : public KtTextureCtrl {
    DECLARE_CLASS(KtAnimTextureCtrl, KtTextureCtrl, 0, KWindow)
public:
    KtAnimTextureCtrl();
    ~KtAnimTextureCtrl() override;
    void Destroy() override;

    // Replaces the window's tick: only watches the animation while it is marked as playing.
    INT OnTick() override;
    // Its tick (which replaces the window's) watches a playing animation only.
    INT HasTickWork() const override { return m_bPlaying; }
    UClass* GetScriptHandleClass() override;
    // The animated texture.
    UMaterial* GetTexture() override;
    // Loads the named texture, then makes a new animated texture from it (the previous one is
    // released); none when no texture results.
    void CreateTexture(const FString& name) override;

    void Play();
    void Pause();
    void Stop();
    void SetLoopCount(INT count);
    KtAnimTexture* GetAnimTexture() const { return m_pAnimTexture; }
    INT IsPlaying() const { return m_bPlaying; }

    // OnTextureAnimEnd with the control's handle, when the window has a script.
    void SendAnimEndEvent();

private:
    void ReleaseAnimTexture();

    KtAnimTexture* m_pAnimTexture = nullptr;
    INT m_bPlaying = 0;
    INT m_nLastState = 0;
    INT m_nLastLoopCount = 0;
};

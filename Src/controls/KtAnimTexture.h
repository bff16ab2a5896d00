// A texture whose current frame walks along a chain of textures (each texture may name the next
// one) at the frame rate of the texture it was made from, under a small player: play, pause,
// stop and a loop count. Kept from garbage collection from construction on, as every object of
// the interface; its owner deletes it.
#pragma once

#include "KWindowApi.h"
#include "UMaterial.h"

class KWINDOW_API KtAnimTexture : public UTexture {
    DECLARE_CLASS(KtAnimTexture, UTexture, 0, KWindow)
public:
    enum : INT { STATE_Stopped = 0, STATE_Playing = 1, STATE_Paused = 2 };

    KtAnimTexture();

    // Advances the animation to the engine time given: one ConstantTimeTick per elapsed frame.
    void Tick(DOUBLE time) override;
    void ConstantTimeTick() override;

    // The first frame of the chain; the last frame is found by walking the chain until a link is
    // empty or leads back to a texture already visited. The current frame becomes the start.
    void SetStartTex(UTexture* start);
    void SetCurrentTex(UTexture* frame);
    UTexture* GetStartTex() const { return m_pStartFrame; }
    UTexture* GetCurrentTex() const { return m_pCurrentFrame; }
    UTexture* GetLastTex() const { return m_pLastFrame; }
    INT GetAnimTextureState() const { return m_nState; }
    void SetAnimTextureState(INT state) { m_nState = state; }
    INT GetLoopCount() const { return m_nLoopCount; }
    // A count below -1 is stored as 0; -1 plays without end.
    void SetLoopCount(INT count) { m_nLoopCount = count < -1 ? 0 : count; }

    // Playing from the current frame, timed from the first viewport's time (no catching up on
    // the time spent stopped).
    void Play();
    void Pause() { m_nState = STATE_Paused; }
    void Stop() { m_nState = STATE_Stopped; }
    // Ends one run: endless stays, 2 or more counts down, otherwise the animation stops.
    void IncreaseLoopCount();

    void AddReferencedObjects(TArray<UObject*>& out) override;

private:
    UTexture* m_pStartFrame = nullptr;
    UTexture* m_pCurrentFrame = nullptr;
    UTexture* m_pLastFrame = nullptr;
    INT m_nState = STATE_Stopped;
    INT m_nLoopCount = 0;
    DOUBLE m_LastUpdateTime = 0.0;
};

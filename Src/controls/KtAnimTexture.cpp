/*
 * Runs a chain of textures linked by AnimNext as a timed animation. SetStartTex walks the chain to
 * find where it ends, and Play sets it going. Tick turns elapsed time into fixed steps, each of
 * which moves one frame on or, at the end, returns to the start and counts the loop.
 */
#include "KtAnimTexture.h"

#include "KConsoleServices.h"
#include "KModuleState.h"
#include "UViewport.h"

IMPLEMENT_CLASS(KtAnimTexture)

KtAnimTexture::KtAnimTexture() { SetFlags(RF_NotForGC); }

void KtAnimTexture::SetStartTex(UTexture* start) {
    m_pStartFrame = start;
    m_pLastFrame = nullptr;
    if (start) {
        // Each texture once: a chain whose link leads back to any earlier frame ends there.
        TArray<UTexture*> visited;
        for (UTexture* frame = start; frame && visited.FindItemIndex(frame) == INDEX_NONE; frame = frame->AnimNext) {
            visited.AddItem(frame);
            m_pLastFrame = frame;
        }
    }
    SetCurrentTex(start);
}

void KtAnimTexture::SetCurrentTex(UTexture* frame) {
    m_pCurrentFrame = frame;
    SetAnimCur(frame);
}

void KtAnimTexture::Play() {
    Accumulator = 0.0f;
    KConsoleServices* console = KConsoleServices::Get();
    if (UViewport* viewport = console ? console->GetFirstViewport() : nullptr) m_LastUpdateTime = viewport->CurrentTime;
    m_nState = STATE_Playing;
}

void KtAnimTexture::IncreaseLoopCount() {
    // A count of -1 loops without end; 3 gives three runs, going 3, 2, 1 and then stopping.
    if (m_nLoopCount == -1) return;
    if (m_nLoopCount >= 2) --m_nLoopCount;
    else m_nState = STATE_Stopped;
}

void KtAnimTexture::Tick(DOUBLE time) {
    // With no earlier time recorded, the whole clock value would count as elapsed.
    if (m_LastUpdateTime != 0.0) {
        // The clamp keeps the divisor above zero and the step between 0.01 and 10.
        const FLOAT frameTime = 1.0f / Clamp(MaxFrameRate, 0.1f, 100.0f);
        Accumulator += (FLOAT)(time - m_LastUpdateTime);
        // The remainder carries over: with steps of 0.1, 0.25 gives two steps and leaves 0.05.
        while (Accumulator >= frameTime) {
            ConstantTimeTick();
            Accumulator -= frameTime;
        }
    }
    m_LastUpdateTime = time;
}

void KtAnimTexture::ConstantTimeTick() {
    switch (m_nState) {
    case STATE_Stopped: SetCurrentTex(m_pStartFrame); break;
    case STATE_Playing:
        // A frame without a next link (the chain changed since it was walked) ends the run as the
        // last frame does.
        if (m_pCurrentFrame == m_pLastFrame || !m_pCurrentFrame || !m_pCurrentFrame->AnimNext) {
            SetCurrentTex(m_pStartFrame);
            IncreaseLoopCount();
        } else {
            SetCurrentTex(m_pCurrentFrame->AnimNext);
        }
        break;
    default: break;
    }
}

void KtAnimTexture::AddReferencedObjects(TArray<UObject*>& out) {
    UTexture::AddReferencedObjects(out);
    for (UTexture* frame : {m_pStartFrame, m_pCurrentFrame, m_pLastFrame})
        if (frame) out.AddItem(frame);
}

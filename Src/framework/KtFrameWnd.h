// The frame window: the window of every "Window" definition. It owns the window's script
// object, raises the life callbacks of the window on it, shows and hides with fades and slides,
// carries drawers, paints its background texture and re-arranges itself when its parent resizes.
#pragma once

#include "KtWnd.h"

class UUIScript;

class KWINDOW_API KtFrameWnd : public KtWnd {
    DECLARE_CLASS(KtFrameWnd, KtWnd, 0, KWindow)
public:
    KtFrameWnd();
    KtFrameWnd(const FString& backTex, const FString& script);
    ~KtFrameWnd() override;

    UUIScript* GetUIScript() override;

protected:
    UUIScript* m_pScript = nullptr;
};

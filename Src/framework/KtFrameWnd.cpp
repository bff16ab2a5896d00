#include "KtFrameWnd.h"

#include "UUIScript.h"

IMPLEMENT_CLASS(KtFrameWnd)

KtFrameWnd::KtFrameWnd() {}

KtFrameWnd::KtFrameWnd(const FString& backTex, const FString& script) {}

KtFrameWnd::~KtFrameWnd() { ConditionalDestroy(); }

UUIScript* KtFrameWnd::GetUIScript() {
    if (m_pScript) return m_pScript;
    KtWnd* parent = GetParentWnd();
    return parent ? parent->GetUIScript() : nullptr;
}

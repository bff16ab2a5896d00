#include "KtMessageWnd.h"

#include "EngineGlobals.h"
#include "KGameText.h"
#include "KtGDevice.h"
#include "KtWindowPaint.h"
#include "KtWndPaintCache.h"
#include "KtSize.h"
#include "UMaterial.h"

IMPLEMENT_CLASS(KtMessageWnd)

namespace {
const TRegisterPaintKey<KtMessageWnd> GPaintKey;
}  // namespace

void KtMessageWnd::SetMessage(INT n) {
    m_nMessage = n;
    m_strText = FString();
    NotePaintChange();
}

void KtMessageWnd::SetMessageText(const TCHAR* text) {
    if (text) m_strText = text;
    m_nMessage = -1;
    NotePaintChange();
}

void KtMessageWnd::Clear() {
    m_strText = FString();
    NotePaintChange();
}

INT KtMessageWnd::OnCreate() {
    KtWnd::OnCreate();
    m_pBackTex = LoadTexture(u"jov.cbui141", 1);
    m_nMessage = -1;
    return 1;
}

FString KtMessageWnd::GetShownText() const {
    if (!m_strText.IsEmpty() || m_nMessage == -1) return m_strText;
    const TCHAR* text = KGameText::SystemMessage(m_nMessage);
    return text ? FString(text) : FString();
}

INT KtMessageWnd::OnPaint(KtGDevice* device) {
    guard(KtMessageWnd::OnPaint);
    KtWindowPaint paint(*this, device);
    paint.Background(m_pBackTex);
    const INT w = paint.Width(), h = paint.Height();
    const FString shown = GetShownText();
    if (!shown.IsEmpty()) {
        KtSize size;
        KtGDevice::GetTextSize(size, *shown);
        // A text narrower than the bar stands in its middle; a wider one is wrapped from the left.
        if (size.width < w)
            device->DrawTextW(w / 2 - size.width / 2, h / 2 - size.height / 2, TextColor, *shown);
        else
            device->DrawTextW(50, 8, TextColor, *shown, GJovScreenX - 100);
    }
    return 1;
    unguard;
}

UBOOL KtMessageWnd::AddPaintKey(KtWndPaintKey& key) {
    if (!key.IsOutsideOnly()) {
        key.AddPointer(m_pBackTex);
        key.AddText(m_strText);
        key.Add((QWORD)(DWORD)m_nMessage);
    }
    // A system message's text is read from the game's strings each time, and a wide text wraps
    // in the screen's width.
    key.ReadsOutside();
    if (m_strText.IsEmpty() && m_nMessage != -1) key.AddText(KGameText::SystemMessage(m_nMessage));
    key.Add((QWORD)(DWORD)GJovScreenX);
    return 1;
}

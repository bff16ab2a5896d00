/*
 * Builds the three scroll bar parts, hands them to an owner window and computes new first rows for
 * the lists. Make comes first, then Register, after which the window tree owns the parts and this
 * class only points to them. Both steps succeed as a whole or leave no part behind, so a slider
 * pointer is enough to tell that a bar exists.
 */
#include "KtListScrollBar.h"

#include "KtPushButton.h"
#include "KtSliderBar.h"

UBOOL KtListScrollBar::Make() {
    guard(KtListScrollBar::Make);
    m_pUp = KtPushButton::Make(u"QxUI_Tz3.ScrollBar.ScrollBarUpBtn", u"QxUI_Tz3.ScrollBar.ScrollBarUpOnBtn");
    m_pDown = KtPushButton::Make(u"QxUI_Tz3.ScrollBar.ScrollBarDownBtn", u"QxUI_Tz3.ScrollBar.ScrollBarDownOnBtn");
    m_pSlider = ConstructObjectWith<KtSliderBar>(FString(u"QxUI_Tz3.ScrollBar.SliderBarTop"),
                                                 FString(u"QxUI_Tz3.ScrollBar.SliderBarCenter"),
                                                 FString(u"QxUI_Tz3.ScrollBar.SliderBarBottom"));
    // Deleting a null pointer does nothing, so the parts need no separate tests.
    if (!m_pUp || !m_pDown || !m_pSlider) {
        delete m_pUp;
        delete m_pDown;
        delete m_pSlider;
        Forget();
        return 0;
    }
    m_pUp->SetControlID(UpButtonID);
    m_pDown->SetControlID(DownButtonID);
    m_pSlider->SetControlID(SliderID);
    return 1;
    unguard;
}

UBOOL KtListScrollBar::Register(KtWnd* owner, INT first, INT shown) {
    guard(KtListScrollBar::Register);
    const bool up = owner->AttachChild(m_pUp, KWS_VISIBLE);
    const bool down = owner->AttachChild(m_pDown, KWS_VISIBLE);
    const bool slider = owner->AttachChild(m_pSlider, KWS_VISIBLE);
    if (!up || !down || !slider) {
        // A bar short of a part is no bar: the parts the tree took leave it again.
        for (KtWnd* part : {(KtWnd*)m_pUp, (KtWnd*)m_pDown, (KtWnd*)m_pSlider}) {
            if (!part) continue;
            // The part must leave the tree before it is deleted, or the owner would keep a
            // dangling child.
            owner->UnRegisterChildWindow(part->GetHandle());
            delete part;
        }
        Forget();
        return 0;
    }
    m_pUp->SetAutoHitTime(AutoHitTime);
    m_pDown->SetAutoHitTime(AutoHitTime);
    m_pSlider->SetRange(first, shown);
    m_pSlider->SetPosition(first);
    return 1;
    unguard;
}

void KtListScrollBar::Forget() { m_pUp = m_pDown = nullptr, m_pSlider = nullptr; }

void KtListScrollBar::Show(INT show) {
    KtWnd* const children[] = {m_pUp, m_pDown, m_pSlider};
    for (KtWnd* child : children)
        if (child) show ? child->ShowWindow() : child->HideWindow();
}

void KtListScrollBar::Update(INT total, INT shown, INT first) {
    if (!m_pSlider) return;
    m_pSlider->SetRange(total, shown);
    m_pSlider->SetPosition(first);
}

void KtListScrollBar::ClearSlider() {
    if (m_pSlider) m_pSlider->Clear();
}

INT KtListScrollBar::StepUp(INT first, INT total, INT shown) { return total > shown ? Max(first - 1, 0) : first; }

INT KtListScrollBar::StepDown(INT first, INT total, INT shown) {
    // The last allowed first row is total - shown: with 50 rows and 10 shown, stepping down stops
    // at 40.
    return total > shown ? Min(first + 1, total - shown) : first;
}

INT KtListScrollBar::Wheel(INT first, INT total, INT shown, WPARAM wParam) {
    const INT steps = (SWORD)HIWORD(wParam) / 120;
    if (steps >= 1) return first <= steps ? 0 : first - steps;
    if (total < shown) return 0;
    const INT down = -steps;
    // With 50 rows, 10 shown and first 38, three notches down would leave 9 rows, so the result is
    // 40.
    return total - first - down > shown ? first + down : total - shown;
}

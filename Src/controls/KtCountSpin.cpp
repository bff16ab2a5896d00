/*
 * Shows a label and a whole number that two stacked buttons raise and lower by one within a range.
 * A button's notification goes through the route table to StepUp or StepDown, which change the
 * value, tell the parent and rewrite the number's text. Painting reads that text and not the
 * value, so code that changes the value must also call WriteNumber.
 */
#include "KtCountSpin.h"

#include "KtChild.h"
#include "KtGDevice.h"
#include "KtPushButton.h"
#include "KtRouteTable.h"
#include "KtSize.h"
#include "KtWndDefs.h"
#include "UMaterial.h"

IMPLEMENT_CLASS(KtCountSpin)

KtCountSpin::KtCountSpin() : KtCountSpin(0, 100, nullptr) {}

KtCountSpin::KtCountSpin(INT minimum, INT maximum, const TCHAR* label)
    : m_strLabel(label && *label ? label : u"Default"), m_nMin(minimum), m_nMax(maximum), m_nValue(minimum) {
    // Writes the starting minimum at once, so the number has its text before the first step.
    WriteNumber();
}

void KtCountSpin::WriteNumber() { appSnprintf(m_szNumber, NumberTextSize, u"%d", m_nValue); }

INT KtCountSpin::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    // The base class goes first; a message it handles never reaches the routes.
    if (KControl::DispatchWndMsg(message, wParam, lParam)) return 1;
    using D = KtCountSpin;
    static const KtRoute<D> routes[] = {
        // control id  event                 handler
        {UpButtonID,   KtRoute<D>::AnyEvent, &D::StepUp},
        {DownButtonID, KtRoute<D>::AnyEvent, &D::StepDown},
    };
    return KtRouteNotification(*this, routes, message, wParam, lParam);
}

INT KtCountSpin::StepUp() {
    // At the limit the press is still answered with 1, but nothing changes and the parent hears
    // nothing.
    if (m_nValue < m_nMax) {
        ++m_nValue;
        // The parent gets 1 for a step up and 2 for a step down, with the value already changed.
        SendEventMessage(1);
        WriteNumber();
    }
    return 1;
}

INT KtCountSpin::StepDown() {
    if (m_nValue > m_nMin) {
        --m_nValue;
        SendEventMessage(2);
        WriteNumber();
    }
    return 1;
}

INT KtCountSpin::OnCreate() {
    guard(KtCountSpin::OnCreate);
    KControl::OnCreate();
    m_pBackTexture = LoadTexture(u"Default.EditBack", 1);
    // The rectangle relative to the parent: the size is what counts here.
    const FLOAT w = m_rect.width, h = m_rect.height;
    // For a control 120 wide and 30 high, x is 95 and each button is 20 by 10: one from y = 3 to
    // 13, the other from 17 to 27, with 5 pixels free on the right.
    const INT x = appTrunc(w - h + 5.f);
    const FLOAT half = (h - 10.f) * 0.5f;
    const INT bw = appTrunc(h - 10.f), bh = appTrunc(half);
    using D = KtCountSpin;
    const KtChildRow children[] = {
        // kind              id            x  y                                    w   h   textures                                           caption                keep                      values
        {KtChild::PushButton, UpButtonID,   x, 3,                                   bw, bh, {u"Default.BlackTexture", u"Default.WhiteTexture"}, KtChildRow::NoCaption, KtKeep<&D::m_pUpButton>,   {AutoHitTime}},
        {KtChild::PushButton, DownButtonID, x, appTrunc(h - (half + 5.f) + 2.f), bw, bh, {u"Default.BlackTexture", u"Default.WhiteTexture"}, KtChildRow::NoCaption, KtKeep<&D::m_pDownButton>, {AutoHitTime}},
    };
    KtMakeChildren(*this, children);
    return 1;
    unguard;
}

INT KtCountSpin::OnDestroy() {
    guard(KtCountSpin::OnDestroy);
    // Loops over the members' addresses, so that setting null clears the members themselves.
    for (KtPushButton** button : {&m_pUpButton, &m_pDownButton}) {
        if (!*button) continue;
        // The handle is read from the button, so this must come before the delete.
        UnRegisterChildWindow((*button)->GetHandle());
        delete *button;
        *button = nullptr;
    }
    KControl::OnDestroy();
    return 1;
    unguard;
}

INT KtCountSpin::OnPaint(KtGDevice* device) {
    guard(KtCountSpin::OnPaint);
    if (!device) return 0;
    device->SetClip(m_rect.position.x, m_rect.position.y, m_rect.width, m_rect.height);
    device->SetOrigin(m_rect.position.x, m_rect.position.y);
    device->DrawTextureRect(0, 0, appTrunc(m_rect.width), appTrunc(m_rect.height), m_pBackTexture, 0, 255);
    device->DrawTextW(m_nTextX, m_nTextY, 0xFFDCDCDCu, *m_strLabel);
    KtSize label;
    KtGDevice::GetTextSize(label, *m_strLabel);
    // The number follows the label's measured width: a label 40 wide puts it 45 pixels right of
    // the label's start.
    device->DrawTextW(m_nTextX + label.width + 5, m_nTextY, 0xFFDCDCDCu, m_szNumber);
    device->SetOrigin(0, 0);
    device->EndPaint();
    return 1;
    unguard;
}

/*
 * Keeps a list of system string ids and one index into it, steps that index from two arrow buttons
 * and paints the chosen string. OnCreate makes the buttons as children; their notifications come
 * back through DispatchWndMsg, whose route table picks OnPrev or OnNext, and both end in Step. The
 * index may be -1 or, through SetIndex, outside the list, so painting checks it before it reads an
 * item.
 */
#include "KtSelectCtrl.h"

#include "FQxGameData.h"
#include "KtChild.h"
#include "KtGDevice.h"
#include "KtPushButton.h"
#include "KtRouteTable.h"
#include "UMaterial.h"

IMPLEMENT_CLASS(KtSelectCtrl)

INT KtSelectCtrl::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    if (KControl::DispatchWndMsg(message, wParam, lParam)) return 1;
    using S = KtSelectCtrl;
    static const KtRoute<S> routes[] = {
        // control id  event                 handler
        {PrevButtonID, KtRoute<S>::AnyEvent, &S::OnPrev},
        {NextButtonID, KtRoute<S>::AnyEvent, &S::OnNext},
    };
    return KtRouteNotification(*this, routes, message, wParam, lParam);
}

INT KtSelectCtrl::OnCreate() {
    guard(KtSelectCtrl::OnCreate);
    KControl::OnCreate();
    const INT width = appTrunc(m_rect.width);
    using S = KtSelectCtrl;
    const KtChildRow children[] = {
        // kind               id            x           y  w   h   textures                                                 caption                keep
        {KtChild::PushButton, PrevButtonID, width - 33, 1, 15, 15, {u"Qxui_tz3.Button.PREV1", u"Qxui_tz3.Button.PREV1_down"}, KtChildRow::NoCaption, KtKeep<&S::m_pPrevButton>},
        {KtChild::PushButton, NextButtonID, width - 15, 1, 15, 15, {u"Qxui_tz3.Button.NEXT1", u"Qxui_tz3.Button.NEXT1_down"}, KtChildRow::NoCaption, KtKeep<&S::m_pNextButton>},
    };
    KtMakeChildren(*this, children);
    m_pLeftTex = LoadTexture(u"Qxui_tz3.etc.textbox1", 1);
    m_pMiddleTex = LoadTexture(u"Qxui_tz3.etc.textbox2", 1);
    m_pRightTex = LoadTexture(u"Qxui_tz3.etc.textbox3", 1);
    return 1;
    unguard;
}

INT KtSelectCtrl::OnDestroy() {
    m_pPrevButton = nullptr;
    m_pNextButton = nullptr;
    m_Items.Empty();
    m_nIndex = -1;
    return KControl::OnDestroy();
}

void KtSelectCtrl::Clear() {
    m_Items.Empty();
    m_nIndex = -1;
}

void KtSelectCtrl::AddItem(INT id) {
    // GetItem answers -1 for an index outside the list, so keeping negative ids out leaves that
    // answer unambiguous.
    if (id >= 0) m_Items.AddItem(id);
}

void KtSelectCtrl::ShowChoice(INT value) {
    if (value < 0) m_nIndex = -1;
    else if (value < m_Items.Num()) m_nIndex = value;
}

INT KtSelectCtrl::Step(INT index) {
    // The index is stored before the event goes out, so a parent that calls GetIndex while
    // handling it reads the new one.
    m_nIndex = index;
    SendEventMessage(index);
    return 1;
}

INT KtSelectCtrl::OnPrev() {
    if (m_Items.Num() == 0 || !IsEnable()) return 0;
    // With three items, -1 and 0 both lead to 2, and 2 leads to 1.
    return Step(m_nIndex > 0 ? m_nIndex - 1 : m_Items.Num() - 1);
}

INT KtSelectCtrl::OnNext() {
    if (m_Items.Num() == 0 || !IsEnable()) return 0;
    return Step(m_nIndex < m_Items.Num() - 1 ? m_nIndex + 1 : 0);
}

INT KtSelectCtrl::OnPaint(KtGDevice* device) {
    guard(KtSelectCtrl::OnPaint);
    if (!device) return 0;
    const INT width = appTrunc(m_rect.width);
    device->SetClip(m_rect.X(), m_rect.Y(), m_rect.width, m_rect.height);
    device->SetOrigin(m_rect.X(), m_rect.Y());
    if (m_pLeftTex) device->DrawTexture(0, 0, 8, 17, 0, 0, 8, 17, m_pLeftTex, 255, 1);
    // The box stops 38 pixels before the right edge to leave room for the arrows: at width 150 the
    // middle covers 8 to 104, the right cap 104 to 112, and the first button starts at 117.
    if (m_pMiddleTex) device->DrawTexture(8, 0, width - 54, 17, 0, 0, 8, 17, m_pMiddleTex, 255, 1);
    if (m_pRightTex) device->DrawTexture(width - 46, 0, 8, 17, 0, 0, 8, 17, m_pRightTex, 255, 1);
    if (m_nIndex >= 0 && m_nIndex < m_Items.Num() && GQxGameData)
        if (const TCHAR* text = GQxGameData->GetSystemString(m_Items(m_nIndex))) device->DrawTextW(3, 3, (DWORD)ItemColor, text);
    device->EndPaint();
    device->SetOrigin(0, 0);
    return 1;
    unguard;
}

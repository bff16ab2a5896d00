/*
 * Steps a current tick along a track and moves a thumb button to match. The first SetWindowSize
 * after registration calls Build, which fixes the tick spacing and makes the thumb and, unless
 * their width is -1, two push buttons. Drags, button clicks and presses on the track all end in
 * OnClickDecrease or OnClickIncrease, where the end ticks and the disabled state stop a step. A
 * step then passes through RepositionCurrentTick, which places the thumb and tells the UI script.
 */
#include "KtSliderCtrl.h"

#include "KtGDevice.h"
#include "KtPushButton.h"
#include "KtThumbButton.h"
#include "KtWndPaintKey.h"
#include "UMaterial.h"
#include "UUIScript.h"

IMPLEMENT_CLASS(KtSliderCtrl)

KtSliderCtrl::KtSliderCtrl() {}

KtSliderCtrl::KtSliderCtrl(KtSliderCtrlInfo info) : m_Info(info) {}

KtSliderCtrl::KtSliderCtrl(INT x, INT y, KtSliderCtrlInfo info) : m_Info(info) {
    SetPosition(x, y, 0, 0, 0, 0, 0);
}

// The background texture doubles as the mark that Build has run, so later sizings do not make the
// children twice.
void KtSliderCtrl::SetWindowSize(FLOAT width, FLOAT height) {
    KControl::SetWindowSize(width, height);
    // The children need the control's registration; until then a sizing only sizes.
    if (!m_pBackTex && m_pHandle) Build();
}

void KtSliderCtrl::Build() {
    guard(KtSliderCtrl::Build);
    // At least two ticks, since the interval divides by the count less one. Width 230 with buttons
    // of 15 and 5 ticks gives a track of 200 and an interval of 50. These fields must be set
    // before the thumb is placed, because GetThumbPositionX reads them.
    m_nTickCount = m_Info.numOfTick >= 2 ? m_Info.numOfTick : 2;
    m_nCurrentTick = m_Info.currTick;
    m_nTrackLength = m_Info.pushBtnWidth == -1 ? appTrunc(m_rect.width) : appTrunc(m_rect.width - 2 * m_Info.pushBtnWidth);
    m_nTickInterval = m_nTrackLength / (m_nTickCount - 1);
    m_pBackTex = LoadTexture(*m_Info.backTexture, 1);
    m_pDisableBackTex = LoadTexture(*m_Info.disableBackTexture, 1);
    m_pTickTex = LoadTexture(*m_Info.tickTexture, 1);
    NotePaintChange();
    m_pThumb = KtThumbButton::Make(m_Info.thumbBtnNormalTexture, m_Info.thumbBtnDownTexture, 0);
    if (m_pThumb) {
        m_pThumb->SetControlID(ThumbID);
        m_pThumb->SetPosition(GetThumbPositionX(), GetThumbPositionY(), m_Info.thumbBtnWidth, m_Info.thumbBtnHeight, 0, 0, 0);
        m_pThumb->SetWindowSize((FLOAT)m_Info.thumbBtnWidth, (FLOAT)m_Info.thumbBtnHeight);
        AttachChild(m_pThumb, KWS_VISIBLE);
    }
    if (m_Info.pushBtnWidth != -1) {
        const INT y = appTrunc((m_rect.height - m_Info.pushBtnHeight) * 0.5f);
        MakePushButton(m_Info.decreaseBtnNormalTexture, m_Info.decreaseBtnDownTexture, DecreaseID, 0, y);
        MakePushButton(m_Info.increaseBtnNormalTexture, m_Info.increaseBtnDownTexture, IncreaseID,
                       appTrunc(m_rect.width - m_Info.pushBtnWidth), y);
    }
    unguard;
}

KtPushButton* KtSliderCtrl::MakePushButton(const FString& normal, const FString& down, INT id, INT x, INT y) {
    KtPushButton* button = KtPushButton::Make(normal, down);
    if (!button) return nullptr;
    button->SetAutoHitTime(m_Info.pushBtnAutoHitTime);
    button->SetControlID(id);
    button->SetPosition(x, y, m_Info.pushBtnWidth, m_Info.pushBtnHeight, 0, 0, 0);
    button->SetWindowSize((FLOAT)m_Info.pushBtnWidth, (FLOAT)m_Info.pushBtnHeight);
    if (!AttachChild(button, KWS_VISIBLE)) return nullptr;
    m_PushButtons.AddItem(button);
    return button;
}

// Centres the thumb on its tick, but shifts it by half its width at both ends to keep it within
// the track. With a margin of 15, an interval of 50, 5 ticks and a thumb 10 wide, tick 0 gives 15,
// tick 2 gives 110 and tick 4 gives 205.
INT KtSliderCtrl::GetThumbPositionX() const {
    const FLOAT margin = m_Info.pushBtnWidth != -1 ? (FLOAT)m_Info.pushBtnWidth : (m_rect.width - m_nTrackLength) * 0.5f;
    const INT half = m_Info.thumbBtnWidth / 2;
    INT x = appTrunc(margin + (FLOAT)(m_nTickInterval * m_nCurrentTick - half));
    if (m_nCurrentTick == 0) x += half;
    if (m_nCurrentTick == m_nTickCount - 1) x -= half;
    return x;
}

INT KtSliderCtrl::GetThumbPositionY() const { return appTrunc((m_rect.height - m_Info.thumbBtnHeight) * 0.5f); }

void KtSliderCtrl::RepositionCurrentTick() {
    if (m_pThumb) m_pThumb->SetAnchor(1, 1, this, GetThumbPositionX(), GetThumbPositionY());
    if (UUIScript* script = GetUIScript()) script->eventOnModifyCurrentTickSliderCtrl(GetWindowName(), m_nCurrentTick);
}

void KtSliderCtrl::SetCurrentTick(INT tick) {
    m_nCurrentTick = tick;
    RepositionCurrentTick();
}

INT KtSliderCtrl::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    guard(KtSliderCtrl::DispatchWndMsg);
    if (KControl::DispatchWndMsg(message, wParam, lParam)) return 1;
    if (message != KWM_NOTIFY) return 0;
    // The handlers answer 1 even when the tick stays, so a notification from these three controls
    // counts as handled.
    switch ((INT)wParam) {
    case ThumbID: return OnScrollMove((INT)lParam) > 0;
    case DecreaseID: return OnClickDecrease() > 0;
    case IncreaseID: return OnClickIncrease() > 0;
    default: return 0;
    }
    unguard;
}

INT KtSliderCtrl::OnClickDecrease() {
    if (m_nCurrentTick != 0 && IsEnable()) {
        --m_nCurrentTick;
        RepositionCurrentTick();
    }
    return 1;
}

INT KtSliderCtrl::OnClickIncrease() {
    if (m_nCurrentTick != m_nTickCount - 1 && IsEnable()) {
        ++m_nCurrentTick;
        RepositionCurrentTick();
    }
    return 1;
}

// The thumb reports the mouse's screen x while it is dragged: one tick per move at most.
INT KtSliderCtrl::OnScrollMove(INT x) {
    // The distance is taken from the thumb's left edge. With the thumb at 110 and an interval of
    // 50, 136 or more steps up and 85 or less steps down. After a step up to 160 the lower limit
    // is 135, so the same x does not step back.
    const INT dx = x - m_rect.X();
    const INT thumbX = GetThumbPositionX();
    const INT half = m_nTickInterval / 2;
    if (dx > thumbX + half)
        OnClickIncrease();
    else if (dx <= thumbX - half)
        OnClickDecrease();
    return 1;
}

INT KtSliderCtrl::OnLButtonDown(WPARAM wParam, LPARAM lParam) {
    KControl::OnLButtonDown(wParam, lParam);
    const INT dx = (SHORT)LOWORD(lParam) - m_rect.X();
    if (dx < GetThumbPositionX())
        OnClickDecrease();
    else
        OnClickIncrease();
    return 1;
}

// Treating the double click as a press lets two fast clicks move two ticks.
INT KtSliderCtrl::OnLButtonDblClick(WPARAM wParam, LPARAM lParam) { return OnLButtonDown(wParam, lParam); }

UBOOL KtSliderCtrl::AddPaintKey(KtWndPaintKey& key) const {
    for (UTexture* t : {m_pBackTex, m_pDisableBackTex, m_pTickTex}) key.AddPointer(t);
    // The count fills the high 32 bits and the interval the low ones: 5 ticks at 50 give
    // 0x0000000500000032. The DWORD cast stops a negative interval from spreading its sign over
    // the count.
    key.Add((QWORD)(DWORD)m_nTickCount << 32 | (DWORD)m_nTickInterval);
    return 1;
}

INT KtSliderCtrl::OnPaint(KtGDevice* device) {
    guard(KtSliderCtrl::OnPaint);
    device->SetOrigin(m_rect.X(), m_rect.Y());
    device->SetClip(m_rect.X(), m_rect.Y(), m_rect.width, m_rect.height);
    if (UTexture* back = IsEnable() ? m_pBackTex : m_pDisableBackTex) {
        const INT w = appTrunc(m_rect.width), h = appTrunc(m_rect.height);
        device->DrawTexture(0, 0, w, h, 0, 0, w, h, back, 255, 1);
    }
    // A mark is 8 wide, so taking off 4 centres it on its x; the left half of the first one falls
    // outside the clip.
    for (INT i = 0; i < m_nTickCount; ++i) device->DrawTexture(m_nTickInterval * i - 4, 0, 8, 16, 0, 0, 8, 16, m_pTickTex, 255, 1);
    device->EndPaint();
    device->SetOrigin(0, 0);
    return 1;
    unguard;
}

INT KtSliderCtrl::OnDestroy() {
    KControl::OnDestroy();
    m_PushButtons.Empty();
    m_pThumb = nullptr;
    return 1;
}

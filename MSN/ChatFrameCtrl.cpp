/*
 * Paints the title bar of a conversation and forwards its buttons. A click becomes a KWM_NOTIFY
 * message carrying the button's id, which ChatWnd routes to its own handler.
 */
#include "ChatFrameCtrl.h"

#include "KtGDevice.h"
#include "KtSize.h"
#include "MsnGameText.h"
#include "MsnUtil.h"
#include "UMaterial.h"

IMPLEMENT_CLASS(ChatFrameCtrl)

INT ChatFrameCtrl::PassToOwner(KtWnd* owner, INT buttonId) {
    if (!owner) return 0;
    owner->DispatchWndMsg(KWM_NOTIFY, (WPARAM)buttonId, 0);
    return 1;
}

INT ChatFrameCtrl::OnCloseBtnClick() { return PassToOwner(GetOwner(), CloseBtnID); }

INT ChatFrameCtrl::OnMinimizeBtnClick() { return PassToOwner(GetOwner(), MinimizeBtnID); }

INT ChatFrameCtrl::OnPaint(KtGDevice* device) {
    guard(ChatFrameCtrl::OnPaint);
    device->SetOrigin(m_rect.X(), m_rect.Y());
    device->SetClip(m_rect.X(), m_rect.Y(), m_rect.width, m_rect.height);
    const INT w = appTrunc(m_rect.width), h = appTrunc(m_rect.height);
    if (m_pBarTex[0]) device->DrawTexture(0, 0, 16, 20, 0, 0, 16, 20, m_pBarTex[0], 255, 1);
    if (m_pBarTex[2]) device->DrawTexture(w - 16, 0, 16, 20, 0, 0, 16, 20, m_pBarTex[2], 255, 1);
    if (m_pBarTex[1]) device->DrawTexture(16, 0, w - 32, 20, 0, 0, 32, 20, m_pBarTex[1], 255, 1);
    const FString title = GetDrawnTitle();
    // A point of (0, 0) means the title has not been placed yet, so the position is worked out
    // once and then kept. With a bar 20 high and text 12 high it becomes (20, 6), from 10 - 6 + 2.
    if (m_ptTitle.x == 0 && m_ptTitle.y == 0) {
        KtSize size;
        KtGDevice::GetTextSize(size, *title);
        m_ptTitle = KtPoint(20, h / 2 - size.height / 2 + 2);
    }
    FString shown;
    const FString full = FString::Printf(u"%s - %s", *title, *MsnGameText::SystemString(SuffixString));
    // Keeps 56 pixels of the bar free of text: a bar 256 wide leaves 200.
    Util::FitTextLine(*full, shown, w - 56, 12);
    device->DrawTextW(m_ptTitle.x, m_ptTitle.y, 0xFFDCDCDCu, *shown);
    device->EndPaint();
    device->SetOrigin(0, 0);
    return 1;
    unguard;
}

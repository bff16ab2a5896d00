/*
 * Draws a window's title bar or a small bar, carries the title buttons and moves the owner window
 * when the bar is dragged. Button clicks come back as KWM_NOTIFY with the control ID and are
 * turned into minimize, close or expand calls on the owner. A drag starts in PressFrame, which
 * records the last mouse point and the grab point; OnMouseMove sends the owner relative moves,
 * ProcessDragMove corrects what is left over, and ReleaseFrame ends it. OnPaint and AddPaintKey
 * share GetDrawnTitle, so the cache key follows the title that is drawn.
 */
#include "KtFrameCtrl.h"

#include "KtWndPaintKey.h"

#include "EngineGlobals.h"
#include "FQxGameData.h"
#include "KConsoleServices.h"
#include "KModuleState.h"
#include "KtButton.h"
#include "KtConsole.h"
#include "KtGDevice.h"
#include "KtSize.h"
#include "UMaterial.h"
#include "UUIScript.h"

IMPLEMENT_CLASS(KtFrameCtrl)

namespace {
// The macro reads a signed 16-bit half, so a point left of the origin stays negative: 0xFFFB gives
// -5.
INT PointX(LPARAM l) { return GET_X_LPARAM(l); }
INT PointY(LPARAM l) { return GET_Y_LPARAM(l); }

const TCHAR* const GBarTextures[3] = {u"QxUI_Tz3.FrameCtrl.FrameBackLeft", u"QxUI_Tz3.FrameCtrl.FrameBackMid",
                                      u"QxUI_Tz3.FrameCtrl.FrameBackRight"};
const TCHAR* const GSmallBarH[3] = {u"QxUI_Tz3.FrameCtrl.smallbar_h1", u"QxUI_Tz3.FrameCtrl.smallbar_h2",
                                    u"QxUI_Tz3.FrameCtrl.smallbar_h3"};
const TCHAR* const GSmallBarV[3] = {u"QxUI_Tz3.FrameCtrl.smallbar1", u"QxUI_Tz3.FrameCtrl.smallbar2",
                                    u"QxUI_Tz3.FrameCtrl.smallbar3"};
const TCHAR* const GExpandTexture = u"QxUI_Tz3.TargetWnd.Target_InfoButton";
const TCHAR* const GExpandDownTexture = u"QxUI_Tz3.TargetWnd.Target_InfoButton_Down";

// The native root window, which keeps the press point of the frame for window sticking.
KtConsole* NativeRoot() {
    KConsoleServices* console = KConsoleServices::Get();
    return console ? Cast<KtConsole>(console->GetRootWnd()) : nullptr;
}

// One piece of a bar: the texture's region (0, 0, u, v) at (x, y), w x h, when it is set.
void DrawPiece(KtGDevice* device, UTexture* texture, INT x, INT y, INT w, INT h, INT ul, INT vl) {
    if (texture) device->DrawTexture(x, y, w, h, 0, 0, ul, vl, texture, 255, 1);
}
}  // namespace

KtFrameCtrl::KtFrameCtrl() {
    for (INT i = 0; i < 3; ++i) {
        m_pBarTex[i] = KtObject::LoadTexture(GBarTextures[i], 1);
        m_pSmallBarH[i] = KtObject::LoadTexture(GSmallBarH[i], 1);
        m_pSmallBarV[i] = KtObject::LoadTexture(GSmallBarV[i], 1);
    }
}

// Kind 0 paints nothing, and only kind 1 gets title buttons. Size 0 is the titled bar and size 1
// the small one; a vertical frame of size 0 matches no drawing branch. Set these before OnCreate,
// which reads the kind.
KtFrameCtrl* KtFrameCtrl::Make(INT kind, INT vertical, INT frameSize) {
    KtFrameCtrl* frame = ConstructObject<KtFrameCtrl>();
    frame->m_nKind = kind;
    frame->m_bVertical = vertical;
    frame->m_nBarSize = frameSize;
    return frame;
}

INT KtFrameCtrl::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    guard(KtFrameCtrl::DispatchWndMsg);
    // The base goes first, and a message it answers never reaches the buttons' switch.
    if (KControl::DispatchWndMsg(message, wParam, lParam)) return 1;
    if (message != KWM_NOTIFY) return 0;
    switch ((INT)wParam) {
    case MinimizeBtnID: return OnMinimizeBtnClick() != 0;
    case CloseBtnID: return OnCloseBtnClick() != 0;
    case ExpandBtnID: return OnExpandBtnClick() != 0;
    default: return 0;
    }
    unguard;
}

// The window base's creation step does not run for a frame: it makes only its buttons.
INT KtFrameCtrl::OnCreate() {
    guard(KtFrameCtrl::OnCreate);
    KtWnd* owner = GetOwner();
    if (m_nKind != 1 || !owner) return 1;
    const DWORD style = owner->GetKWindowStyle();
    auto place = [this](KtButton*& button, INT id, INT offsetX) {
        if (!button) return;
        button->SetControlID(id);
        button->SetWindowSize(15.f, 15.f);
        button->SetAnchor(3, offsetX, 3);
        AttachChild(button, KWS_VISIBLE);
    };
    if (style & KWS_ICONABLE) {
        m_pMinimizeBtn = KtButton::Make(u"QxUI_Tz3.FrameCtrl.FrameMiniBtn", u"QxUI_Tz3.FrameCtrl.FrameMiniOnBtn", 0);
        // With no close button the minimize button takes its place at -8. Otherwise it stands at
        // -25: 17 further along, which is the 15 of a button's width and a gap of 2.
        place(m_pMinimizeBtn, MinimizeBtnID, (style & KWS_NOEXITBUTTON) ? -8 : -25);
    }
    if (!(style & KWS_NOEXITBUTTON)) {
        m_pCloseBtn = KtButton::Make(u"QxUI_Tz3.FrameCtrl.FrameCloseBtn", u"QxUI_Tz3.FrameCtrl.FrameCloseOnBtn", 0);
        place(m_pCloseBtn, CloseBtnID, -8);
    }
    return 1;
    unguard;
}

INT KtFrameCtrl::OnDestroy() {
    guard(KtFrameCtrl::OnDestroy);
    // The console holds a plain pointer to the frame last dragged, so it must let go before this
    // one is destroyed.
    if (KConsoleServices* console = KConsoleServices::Get())
        if (console->GetDraggingFrame() == this) console->SetDraggingFrame(nullptr);
    KControl::OnDestroy();
    // Its buttons went with its children.
    m_pCloseBtn = m_pMinimizeBtn = m_pExpandBtn = nullptr;
    return 1;
    unguard;
}

void KtFrameCtrl::SetControlSize(INT width, INT height) { SetWindowSize((FLOAT)width, (FLOAT)height); }

INT KtFrameCtrl::OnMinimizeBtnClick() {
    if (KtWnd* owner = GetOwner()) owner->MinimizeWindow();
    return 1;
}

INT KtFrameCtrl::OnCloseBtnClick() {
    guard(KtFrameCtrl::OnCloseBtnClick);
    if (KConsoleServices* console = KConsoleServices::Get()) console->PlayInterfaceSound(6);
    CloseOwner();
    return 1;
    unguard;
}

void KtFrameCtrl::CloseOwner() {
    if (KtWnd* owner = GetOwner()) {
        // The owner sends its closing packet before it is hidden. Focus is released even when
        // there is no owner.
        owner->SendPacketWhenHiding();
        owner->HideWindow();
    }
    ReleaseFocus();
}

INT KtFrameCtrl::OnExpandBtnClick() {
    guard(KtFrameCtrl::OnExpandBtnClick);
    KtWnd* owner = GetOwner();
    // m_bExpanded still holds the old state here and in the height choice below: a collapsed
    // window gets the Down texture and the expanded height. The flag flips afterwards, so the
    // event and the script are told the new state.
    const TCHAR* texture = m_bExpanded ? GExpandTexture : GExpandDownTexture;
    if (m_pExpandBtn) {
        m_pExpandBtn->SetForeground(texture);
        m_pExpandBtn->SetBackground(texture);
    }
    if (owner) owner->SetWindowSize(m_rect.width, (FLOAT)(m_bExpanded ? m_nCollapsedHeight : m_nExpandedHeight));
    SetControlSize(appTrunc(m_rect.width), appTrunc(m_rect.height));
    m_bExpanded = !m_bExpanded;
    SendEventMessage(m_bExpanded ? ExpandedEvent : CollapsedEvent);
    if (UUIScript* script = GetUIScript()) script->eventOnFrameExpandClick(m_bExpanded ? 1 : 0);
    return 1;
    unguard;
}

void KtFrameCtrl::InsertTitle(const TCHAR* text) {
    // Resetting the point to 0, 0 makes the next paint place the new text. A null text keeps the
    // old string and only drops the id.
    if (text) {
        m_strTitle = text;
        m_ptTitle = KtPoint(0, 0);
    }
    m_nTitleID = -1;
    NotePaintChange();
}

void KtFrameCtrl::InsertTitle(INT id) {
    // The string has to be emptied, because GetDrawnTitle prefers it to the id.
    m_strTitle = FString();
    m_nTitleID = id;
    NotePaintChange();
}

UBOOL KtFrameCtrl::AddPaintKey(KtWndPaintKey& key) const {
    const bool titled = m_nKind != 0 && !m_bVertical && m_nBarSize == 0;
    if (!key.IsOutsideOnly()) {
        // The kind fills the upper half, and the vertical flag sits above the low eight bits left
        // to the bar size: kind 1, vertical 1 and size 1 give 0x100000101.
        key.Add((QWORD)(DWORD)m_nKind << 32 | (DWORD)m_bVertical << 8 | (DWORD)m_nBarSize);
        if (m_nKind == 0) return 1;
        for (const UTexture* const* set : {m_pBarTex, m_pSmallBarH, m_pSmallBarV})
            for (INT i = 0; i < 3; ++i) key.AddPointer(set[i]);
        if (!titled) return 1;
        // The first paint of a title places it.
        if (m_ptTitle.x == 0 && m_ptTitle.y == 0) return 0;
        key.Add((QWORD)(DWORD)m_ptTitle.x << 32 | (DWORD)m_ptTitle.y);
    }
    if (!titled) return 1;
    // A title by id is the game's string, read each time.
    if (m_strTitle.IsEmpty() && m_nTitleID != -1) key.ReadsOutside();
    key.AddText(GetDrawnTitle());
    return 1;
}

FString KtFrameCtrl::GetDrawnTitle() const {
    // An own text wins over the id, and -1 means that no id is set. An id without a string in the
    // game data gives an empty title.
    if (!m_strTitle.IsEmpty() || m_nTitleID == -1) return m_strTitle;
    const TCHAR* text = GQxGameData ? GQxGameData->GetSystemString(m_nTitleID) : nullptr;
    return text ? FString(text) : FString();
}

void KtFrameCtrl::CreateExpandBtn(INT collapsedHeight, INT expandedHeight) {
    guard(KtFrameCtrl::CreateExpandBtn);
    m_nCollapsedHeight = collapsedHeight;
    m_nExpandedHeight = expandedHeight;
    // A later call changes only the two heights and keeps the button already attached.
    if (m_pExpandBtn) return;
    m_pExpandBtn = KtButton::Make(GExpandTexture, GExpandTexture, 0);
    m_pExpandBtn->SetControlID(ExpandBtnID);
    m_pExpandBtn->SetPosition(1, 6, 11, 13, 0, 0, 0);
    AttachChild(m_pExpandBtn, KWS_VISIBLE);
    unguard;
}

// ---------------------------------------------------------------------------------------------
// Dragging the window

INT KtFrameCtrl::PressFrame(WPARAM wParam, LPARAM lParam) {
    KControl::OnLButtonDown(wParam, lParam);
    KtObject::LockQxCursor();
    m_ptLastMouse = KtPoint(PointX(lParam), PointY(lParam));
    // The grab point is the press measured from the frame's corner: a press at 310, 206 on a frame
    // at 300, 200 gives 10, 6. ProcessDragMove keeps that spot under the mouse.
    m_ptGrab = KtPoint(m_ptLastMouse.x - m_rect.position.x, m_ptLastMouse.y - m_rect.position.y);
    if (KtConsole* root = NativeRoot()) root->SetFrameClickPoint(this, m_ptGrab.x, m_ptGrab.y);
    m_bDragPending = 0;
    return 1;
}

INT KtFrameCtrl::OnLButtonDown(WPARAM wParam, LPARAM lParam) {
    guard(KtFrameCtrl::OnLButtonDown);
    return PressFrame(wParam, lParam);
    unguard;
}

INT KtFrameCtrl::OnMouseMove(WPARAM wParam, LPARAM lParam) {
    guard(KtFrameCtrl::OnMouseMove);
    KControl::OnMouseMove(wParam, lParam);
    if (!(wParam & MK_LBUTTON)) return 1;
    const KtPoint point(PointX(lParam), PointY(lParam));
    const INT dx = point.x - m_ptLastMouse.x, dy = point.y - m_ptLastMouse.y;
    // A move message without any distance clears the flag, so ProcessDragMove has nothing to do.
    m_bDragPending = (dx != 0 || dy != 0) ? 1 : 0;
    // An anchored owner is moved through what it is anchored to (a chain of anchors is
    // followed to its first window that is not anchored; a cycle ends the walk).
    KtWnd* target = GetOwner();
    for (INT steps = 0; target && target->IsAnchored() && steps < 64; ++steps) {
        KtWnd* next = target->GetAnchorTarget();
        if (!next) break;
        target = next;
    }
    // The move is relative and packed into two 16-bit halves, so the receiver has to read them as
    // signed for moves left or up.
    if (target) SendMessageTo(target->GetHandle(), WM_MOVE, 0, MAKELPARAM(dx, dy));
    // Without this step the next message would send the distance already covered a second time.
    m_ptLastMouse = point;
    if (KConsoleServices* console = KConsoleServices::Get()) console->SetDraggingFrame(this);
    return 1;
    unguard;
}

void KtFrameCtrl::ProcessDragMove() {
    guard(KtFrameCtrl::ProcessDragMove);
    if (!m_bDragPending) return;
    INT mx = 0, my = 0;
    if (KConsoleServices* console = KConsoleServices::Get()) console->GetMousePosition(mx, my);
    // Sends the distance that brings the grab point back under the mouse. With the mouse at 215, a
    // grab of 10 and the frame at 200, the owner moves by 5; if the frame has already caught up,
    // the result is 0.
    if (KtWnd* owner = GetOwner())
        SendMessageTo(owner->GetHandle(), WM_MOVE, 0,
                      MAKELPARAM(mx - m_ptGrab.x - m_rect.position.x, my - m_ptGrab.y - m_rect.position.y));
    m_bDragPending = 0;
    unguard;
}

INT KtFrameCtrl::ReleaseFrame(WPARAM wParam, LPARAM lParam) {
    KControl::OnLButtonUp(wParam, lParam);
    // Pairs with the lock taken in PressFrame.
    KtObject::UnlockQxCursor();
    PassFocusToParent();
    // The console may still name this frame as the dragged one; with the flag clear,
    // ProcessDragMove returns at once.
    m_bDragPending = 0;
    return 1;
}

INT KtFrameCtrl::OnLButtonUp(WPARAM wParam, LPARAM lParam) {
    guard(KtFrameCtrl::OnLButtonUp);
    return ReleaseFrame(wParam, lParam);
    unguard;
}

// ---------------------------------------------------------------------------------------------
// Painting

INT KtFrameCtrl::OnPaint(KtGDevice* device) {
    guard(KtFrameCtrl::OnPaint);
    if (m_nKind == 0) return 1;
    device->SetOrigin(m_rect.position.x, m_rect.position.y);
    device->SetClip(m_rect.position.x, m_rect.position.y, m_rect.width, m_rect.height);
    if (!m_bVertical && m_nBarSize == 0) {
        DrawPiece(device, m_pBarTex[0], 0, 0, 16, 20, 16, 20);
        // The end pieces keep their 16 pixels and the middle one stretches between them: at a
        // width of 200 the left covers 0 to 16, the middle 16 to 184 and the right 184 to 200.
        DrawPiece(device, m_pBarTex[2], appTrunc(m_rect.width - 16.f), 0, 16, 20, 16, 20);
        DrawPiece(device, m_pBarTex[1], 16, 0, appTrunc(m_rect.width - 32.f), 20, 32, 20);
        const FString title = GetDrawnTitle();
        // 0, 0 stands for a title not placed yet. A bar 20 high with text 12 high gives 10 - 6 +
        // 2, so y is 6; x is fixed at 20. The point is kept until InsertTitle is given a text.
        if (m_ptTitle.x == 0 && m_ptTitle.y == 0) {
            KtSize size;
            KtGDevice::GetTextSize(size, *title);
            m_ptTitle = KtPoint(20, appTrunc(m_rect.height * 0.5f - (FLOAT)size.height / 2.f + 2.0f));
        }
        if (!title.IsEmpty()) device->DrawTextW(m_ptTitle.x, m_ptTitle.y, 0xFFC8D2DCu, *title);
    } else if (!m_bVertical && m_nBarSize == 1) {
        DrawPiece(device, m_pSmallBarH[0], 0, 0, 8, 12, 8, 12);
        // Both ends are 8 wide, so a bar of 100 has its middle from 8 to 92. The vertical bar
        // divides its height in the same way.
        DrawPiece(device, m_pSmallBarH[1], 8, 0, appTrunc(m_rect.width - 16.f), 12, 8, 12);
        DrawPiece(device, m_pSmallBarH[2], appTrunc(m_rect.width - 8.f), 0, 8, 12, 8, 12);
    } else if (m_bVertical && m_nBarSize == 1) {
        DrawPiece(device, m_pSmallBarV[0], 0, 0, 12, 8, 12, 8);
        DrawPiece(device, m_pSmallBarV[1], 0, 8, 12, appTrunc(m_rect.height - 16.f), 12, 8);
        DrawPiece(device, m_pSmallBarV[2], 0, appTrunc(m_rect.height - 8.f), 12, 8, 12, 8);
    }
    device->EndPaint();
    // Puts the origin back, so that this frame's offset does not carry over into later drawing.
    device->SetOrigin(0, 0);
    return 1;
    unguard;
}

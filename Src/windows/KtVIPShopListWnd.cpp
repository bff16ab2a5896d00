/*
 * Keeps rows painted on the device and name controls, which are child windows, lined up in one
 * scrolling list. Painted rows move because BeginListPaint adds the scroll offset to the origin.
 * The controls are outside that origin, so MakeNameCtrl places them with the current offset and
 * Follow shifts them by each later step. The four scroll handlers therefore note the offset, let
 * the base scroll, and pass both to Follow.
 */
#include "KtVIPShopListWnd.h"

#include "KtGDevice.h"
#include "KtItemCell.h"
#include "KtNameCtrl.h"
#include "KtSliderBar.h"
#include "QxParamStack.h"
#include "UMaterial.h"

IMPLEMENT_CLASS(KtVIPShopListWnd)

INT KtVIPShopListWnd::OnCreate() {
    guard(KtVIPShopListWnd::OnCreate);
    KtScrollWnd::OnCreate();
    m_pIconBox = KtObject::LoadTexture(u"Qxui_tz3.etc.iconbox", 1);
    // MakeNameCtrl takes a non-null place as occupied, so all of them must start out null.
    for (KtNameCtrl*& name : m_pNames) name = nullptr;
    return 1;
    unguard;
}

// The new offset minus the old is the distance to move. A step from 0 to -36 moves each control up
// by one row. The base's answer is passed through unchanged.
INT KtVIPShopListWnd::Follow(INT before, INT answer) {
    const INT delta = GetScrollOffset() - before;
    if (delta == 0) return answer;
    const INT height = appTrunc(m_rect.height);
    for (KtNameCtrl* name : m_pNames) {
        if (!name) continue;
        name->MoveWindowEX(0, delta);
        if (!HidesNamesOutside()) continue;
        // The control's top relative to this window.
        const INT top = name->GetRect().Y() - m_rect.Y();
        // A control that only touches an edge stays visible: with a height of 14, a top of -14 is
        // still shown and -15 is hidden.
        if (top > height || top + appTrunc(name->GetRect().height) < 0) name->HideWindow();
        else name->ShowWindow();
    }
    return answer;
}

INT KtVIPShopListWnd::OnMouseWheel(WPARAM wParam, LPARAM lParam) {
    const INT before = GetScrollOffset();
    // The base scrolls while the arguments are evaluated, so Follow already reads the new offset;
    // before has to be taken ahead of this line.
    return Follow(before, KtScrollWnd::OnMouseWheel(wParam, lParam));
}

INT KtVIPShopListWnd::OnUpBtnClick() {
    const INT before = GetScrollOffset();
    return Follow(before, KtScrollWnd::OnUpBtnClick());
}

INT KtVIPShopListWnd::OnDownBtnClick() {
    const INT before = GetScrollOffset();
    return Follow(before, KtScrollWnd::OnDownBtnClick());
}

INT KtVIPShopListWnd::OnScrollMove(INT position) {
    const INT before = GetScrollOffset();
    return Follow(before, KtScrollWnd::OnScrollMove(position));
}

void KtVIPShopListWnd::DrawRow(KtGDevice* device, INT row, UTexture* icon) {
    if (m_pIconBox) device->DrawTexture(10, RowPitch * row + 5, IconBoxSize, IconBoxSize, 0, 0, IconBoxSize, IconBoxSize, m_pIconBox, 255, 1);
    // The icon sits one pixel inside its box: in row 2 the box starts at y 77 and the icon at y
    // 78.
    KtItemCell::DrawIcon(device, icon, 11, RowPitch * row + 6, IconSize, IconSize);
}

KtNameCtrl* KtVIPShopListWnd::MakeNameCtrl(INT place, INT row, INT width, const TCHAR* name, INT classID, INT itemType,
                                           INT enchant, INT grade, INT count, INT showStack) {
    if (place < 0 || place >= MaxRows) return nullptr;
    if (m_pNames[place]) return m_pNames[place];
    KtNameCtrl* control = ConstructObject<KtNameCtrl>();
    if (!control) return nullptr;
    // The offset is included so that a control made while the list is scrolled meets its painted
    // row: row 3 at offset -36 gives 108 + 10 - 36 = 82.
    control->SetPosition(NameX, RowPitch * row + 10 + GetScrollOffset(), 0, 0, 0, 0, 0);
    control->SetWindowSize((FLOAT)width, (FLOAT)NameHeight);
    KtWndHandle* handle = RegisterChildWindow(control, KWS_VISIBLE | KWS_TOOLTIP);
    if (!handle) {
        // Without a handle the control never reaches m_pNames, so ClearNameCtrls would not free
        // it; it has to be deleted here, and the place stays free.
        delete control;
        return nullptr;
    }
    control->SetHandle(handle);
    if (!showStack) control->SetShowStackNumber(0);
    QxParamStack stack;
    stack.PushBack(name ? name : u"");
    for (INT v : {classID, itemType, enchant, grade, count}) stack.PushBack(v);
    control->SetNameData(stack, 1, 1);
    m_pNames[place] = control;
    return control;
}

void KtVIPShopListWnd::ClearNameCtrls() {
    for (KtNameCtrl*& name : m_pNames) {
        if (!name) continue;
        // Unregistering needs the handle read from the control, so it comes before the delete. The
        // null afterwards lets MakeNameCtrl fill the place again.
        UnRegisterChildWindow(name->GetHandle());
        delete name;
        name = nullptr;
    }
}

void KtVIPShopListWnd::ScrollToTop() {
    SetScrollOffsetTo(0, 1);
    m_nLastChange = 0;
}

void KtVIPShopListWnd::BeginListPaint(KtGDevice* device) {
    device->SetOrigin(m_rect.X(), m_rect.Y());
    device->SetClip(m_rect.X(), m_rect.Y(), m_rect.width, m_rect.height);
    // The clip was given the window's own rectangle; only the origin takes the offset, so rows
    // slide beneath a clip that stays put.
    device->SetOrigin(m_rect.X(), m_rect.Y() + GetScrollOffset());
}

void KtVIPShopListWnd::EndListPaint(KtGDevice* device) {
    device->SetOrigin(m_rect.X(), m_rect.Y());
    device->EndPaint();
    device->SetOrigin(0, 0);
}

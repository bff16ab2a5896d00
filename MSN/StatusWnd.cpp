/*
 * Draws a drop-down menu from one static table and runs the row on which the mouse is released.
 * OnCreate turns the table into texts and icons in m_Rows, mouse moves set the highlight through
 * GetRowAt, and a release runs RunRow only when it hits the highlighted row. RunRow looks the
 * action up in the table by index, so the table, m_Rows and the OfflineRow constant must keep the
 * same order.
 */
#include "StatusWnd.h"

#include "EngineGlobals.h"
#include "Msn.h"
#include "MsnGameText.h"
#include "MsnPanelPaint.h"
#include "MsnWnd.h"

IMPLEMENT_CLASS(StatusWnd)

namespace {
// The menu's rows in order: the caption, the icon and the status a click sets (null: the row
// opens a window instead).
struct FStatusRow {
    INT Caption;
    const TCHAR* Icon;
    const TCHAR* Status;
};
const FStatusRow GStatusRows[StatusWnd::RowCount] = {
    {1015, u"QxUI_Tz3.Msn.msnicon1", u"NLN"}, {1016, u"QxUI_Tz3.Msn.msnicon3", u"BSY"},
    {1017, u"QxUI_Tz3.Msn.msnicon2", u"BRB"}, {1018, u"QxUI_Tz3.Msn.msnicon2", u"IDL"},
    {1019, u"QxUI_Tz3.Msn.msnicon3", u"PHN"}, {1020, u"QxUI_Tz3.Msn.msnicon2", u"LUN"},
    {1021, u"QxUI_Tz3.Msn.msnicon4", nullptr}, {1001, nullptr, nullptr},
};
}  // namespace

INT StatusWnd::OnCreate() {
    guard(StatusWnd::OnCreate);
    KtWnd::OnCreate();
    for (INT i = 0; i < 9; ++i) m_pFrameTex[i] = LoadTexture(FString::Printf(u"QxUI_Tz3.Tooltip.Tooltip%d", i + 1), 1);
    m_pSelectTex[0] = LoadTexture(u"QxUI_Tz3.ListCtrl.TextSelect", 1);
    m_pSelectTex[1] = LoadTexture(u"QxUI_Tz3.ListCtrl.TextSelect2", 1);
    m_Rows.Empty();
    for (const FStatusRow& row : GStatusRows) {
        FRow& added = m_Rows(m_Rows.AddZeroed());
        // The new row is zeroed memory, not a constructed FRow, so FRow may hold only members for
        // which all zeros is a valid empty value.
        added.Text = MsnGameText::SystemString(row.Caption);
        added.Icon = row.Icon ? LoadTexture(row.Icon, 1) : nullptr;
    }
    return 1;
    unguard;
}

INT StatusWnd::OnDestroy() {
    m_Rows.Empty();
    return KtWnd::OnDestroy();
}

void StatusWnd::ReleaseFocus() {
    // With the highlight at -1 no row is drawn marked, and RunRow refuses that index, until the
    // mouse next moves over the menu.
    m_nHighlight = -1;
    if (IsShowWindow(0)) HideWindow();
    KtWnd::ReleaseFocus();
}

INT StatusWnd::GetRowAt(INT px, INT py) const {
    // A point left of or above the window wraps to a large value and falls outside.
    const INT x = (INT)(_WORD)(px - m_rect.position.x), y = (INT)(_WORD)(py - m_rect.position.y);
    if (x >= appTrunc(m_rect.width) || y >= appTrunc(m_rect.height)) return -1;
    // Row 0 also takes the two pixels above its band, as the division truncates towards zero: y =
    // 1 gives -1 / 17 = 0, y = 36 gives 34 / 17 = 2. The result can exceed the last row, so
    // callers must bound it.
    return (y - 2) / RowHeight;
}

INT StatusWnd::OnMouseMove(WPARAM, LPARAM lParam) {
    const INT row = GetRowAt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    if (row >= 0) {
        // Below the last row the highlight stays on the last one; a point outside the window
        // leaves it as it was.
        m_nHighlight = row < m_Rows.Num() - 1 ? row : m_Rows.Num() - 1;
        NotePaintChange();
    }
    return 1;
}

INT StatusWnd::OnLButtonUp(WPARAM, LPARAM lParam) {
    guard(StatusWnd::OnLButtonUp);
    const INT row = GetRowAt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    // Outside the window both values can be -1 and pass this test; RunRow's range check stops that
    // case. RunRow uses m_pClient without a test of its own, so it is tested here.
    if (row == m_nHighlight && m_pClient) RunRow(row);
    HideWindow();
    return 1;
    unguard;
}

void StatusWnd::RunRow(INT row) {
    if (row < 0 || row >= RowCount) return;
    if (GStatusRows[row].Status) {
        m_pClient->ChangeStatus(GStatusRows[row].Status);
    } else if (row == OfflineRow) {
        if (m_pOwner) m_pOwner->ShowOfflineConfirmDialog();
    } else if (m_pOwner) {
        if (GMsnOldVersion == 1)
            m_pOwner->ShowMessageDialog(1309);
        else
            m_pOwner->ShowOptionWnd();
    }
}

INT StatusWnd::OnPaint(KtGDevice* device) {
    guard(StatusWnd::OnPaint);
    MsnPanelPaint::Clip(*this, device);
    const INT w = appTrunc(m_rect.width), h = appTrunc(m_rect.height);
    // The frame of nine pieces: 8-pixel corners and edges around the centre.
    const INT xs[3] = {0, 8, w - 8}, ws[3] = {8, w - 16, 8};
    const INT ys[3] = {0, 8, h - 8}, hs[3] = {8, h - 16, 8};
    // The nine textures are stored row by row, so r * 3 + c runs from 0 at the top left to 8 at
    // the bottom right. For w = 100 the columns start at 0, 8 and 92 and are 8, 84 and 8 wide.
    for (INT r = 0; r < 3; ++r)
        for (INT c = 0; c < 3; ++c) device->DrawTextureRect(xs[c], ys[r], ws[c], hs[r], m_pFrameTex[r * 3 + c], 0, 255);
    const INT last = m_Rows.Num() - 1;
    for (INT i = 0; i <= last; ++i) {
        const INT y = 4 + RowHeight * i;
        if (i == m_nHighlight) {
            // The bar starts where GetRowAt's band does: row 2 has y = 38 and a bar from 36. The
            // last row's text sits lower, under the dividing line at y, so its bar moves down with
            // it.
            const INT top = i == last ? y + 2 : y - 2;
            device->DrawTexture(2, top, w - 28, 17, 0, 0, 16, 13, m_pSelectTex[0], 255, 1);
            device->DrawTexture(w - 26, top, 32, 17, 0, 0, 32, 13, m_pSelectTex[1], 255, 1);
        }
        if (m_Rows(i).Icon) device->DrawTextureRect(4, y, 13, 13, m_Rows(i).Icon, 0, 255);
        if (i == last) {
            device->DrawLine(4, y, w - 8, y, 0xFF7E7E7Eu, 1);
            // In this mode RunRow answers the last row with a message instead of the option
            // window, and the row is drawn in the divider's grey to match.
            if (GMsnOldVersion == 1)
                device->DrawTextW(22, y + 4, 0xFF7E7E7Eu, *m_Rows(i).Text);
            else
                device->DrawTextW(22, y + 6, MsnPanelPaint::TextColor, *m_Rows(i).Text);
        } else {
            device->DrawTextW(22, y + 2, MsnPanelPaint::TextColor, *m_Rows(i).Text);
        }
    }
    MsnPanelPaint::End(device);
    return 1;
    unguard;
}

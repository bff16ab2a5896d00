/*
 * Shows conversation tasks as buttons on KtListBox rows, each row carrying its task's pointer in
 * its integer data. GetRowAt turns a point into the selected row, OnLButtonUp brings up that
 * task's window, and OnPaint picks the button texture, with selection taking precedence over
 * flashing. The box deletes rows but not tasks, so a row has to be removed before its task is
 * deleted, or painting would read a dead pointer.
 */
#include "TaskBox.h"

#include "KtGDevice.h"
#include "KtItemCell.h"
#include "MsnUtil.h"
#include "Task.h"
#include "UMaterial.h"

IMPLEMENT_CLASS(TaskBox)

TaskBox::TaskBox() : KtListBox(200, 16) {}

INT TaskBox::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    return KtListBox::DispatchWndMsg(message, wParam, lParam);
}

INT TaskBox::OnCreate() {
    KtListBox::OnCreate();
    m_pButtonTex[0] = LoadTexture(u"QxUI_Tz3.Msn.msnbutton", 1);
    m_pButtonTex[1] = LoadTexture(u"QxUI_Tz3.Msn.msnbutton_down", 1);
    m_pButtonTex[2] = LoadTexture(u"QxUI_Tz3.Msn.msnbutton_light", 1);
    SetTextOffset(4, 4);
    return 1;
}

Task* TaskBox::GetTaskAt(INT row) const {
    const KtLBData* data = GetRow(row);
    return data ? reinterpret_cast<Task*>(data->data) : nullptr;
}

void TaskBox::AddItem(UTexture* icon, const TCHAR* text, Task* task, DWORD color) {
    AddRow(text, color, -1, icon, 0, reinterpret_cast<PTRINT>(task));
}

void TaskBox::UpdateString(const TCHAR* text, Task* task) {
    for (KtLBData* row : m_Rows)
        if (reinterpret_cast<Task*>(row->data) == task) {
            row->SetText(text);
            NotePaintChange();
            return;
        }
}

void TaskBox::RemoveItem(Task* task) {
    NotePaintChange();
    for (INT i = 0; i < m_Rows.Num(); ++i)
        if (reinterpret_cast<Task*>(m_Rows(i)->data) == task) {
            // The array holds plain pointers, so the row object is deleted before its slot is
            // closed up.
            delete m_Rows(i);
            m_Rows.Remove(i);
            break;
        }
    if (m_nRowCount >= 1) --m_nRowCount;
    // Scrolling back by one keeps a scrolled view filled: with 10 rows, 6 shown and the first at
    // 4, the 9 left are shown from row 3 to row 8.
    if (m_nFirstRow > 0) --m_nFirstRow;
}

INT TaskBox::GetRowAt(INT x, INT y) {
    const INT rx = x - m_rect.X(), ry = y - m_rect.Y();
    if (rx < 0 || rx > appTrunc(m_rect.width) || ry < 0 || ry > appTrunc(m_rect.height)) return -1;
    const INT shown = GetShowRow();
    // Bands count from the first shown row: with m_nFirstRow = 2, ry = 50 lies in band 2 (42 to
    // 62) and selects row 4. A point below the last button matches no band and returns the earlier
    // selection.
    for (INT i = m_nFirstRow, k = 0; k < shown && i < m_Rows.Num(); ++i, ++k)
        if (ry >= ButtonHeight * k && ry < ButtonHeight * (k + 1)) {
            m_nSelectedRow = i;
            break;
        }
    return m_nSelectedRow;
}

INT TaskBox::OnLButtonUp(WPARAM, LPARAM lParam) {
    guard(TaskBox::OnLButtonUp);
    const INT row = GetRowAt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    Task* task = GetTaskAt(row);
    if (task && task->GetWindow()) {
        task->SetFlash(0);
        task->GetWindow()->ShowWindow();
        task->GetWindow()->SetFocus();
    }
    // The selection is dropped even when no task was hit; otherwise the button would stay drawn as
    // pressed and a later release below the buttons would pick it again.
    m_nSelectedRow = -1;
    return 1;
    unguard;
}

INT TaskBox::OnPaint(KtGDevice* device) {
    guard(TaskBox::OnPaint);
    PaintShownRows(device, [&](const KtLBData& row, INT i, INT k) {
        const INT y = ButtonHeight * k;
        const Task* task = reinterpret_cast<const Task*>(row.data);
        UTexture* button = m_pButtonTex[0];
        if (i == m_nSelectedRow)
            button = m_pButtonTex[1];
        else if (task && task->IsFlashing() && task->GetBlinkPhase() == 1)
            button = m_pButtonTex[2];
        if (button) device->DrawTexture(0, y, ButtonWidth, ButtonHeight, 0, 0, ButtonWidth, ButtonHeight, button, 255, 1);
        KtItemCell::DrawIcon(device, row.icon, 4, 4 + y, 15, 15);
        FString title;
        Util::FitTextLine(row.text.GetText() ? row.text.GetText() : u"", title, TitleWidth, 12);
        device->DrawTextW(GetTitleX(), 4 + y, row.GetColor(), *title);
    });
    return 1;
    unguard;
}

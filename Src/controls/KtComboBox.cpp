/*
 * Keeps a list of entries and shows it as a one-line box that grows downward while open. Opening
 * adds one row's height per entry to the window, mouse moves turn the position into a hovered row,
 * a click makes that row the selection, and ReleaseFocus shrinks the window again. The closed size
 * is kept apart from the window's present size, because the rows' positions, the hover test and
 * closing start from it.
 */
#include "KtComboBox.h"

#include "FQxGameData.h"
#include "KConsoleServices.h"
#include "KModuleState.h"
#include "KtButton.h"
#include "KtConsole.h"
#include "KtGDevice.h"
#include "KtSize.h"
#include "KtTextBuffer.h"
#include "KtWndPaintKey.h"
#include "UMaterial.h"
#include "UScriptHandleClasses.h"
#include "UUIScript.h"

IMPLEMENT_CLASS(KtComboBox)

namespace {
// An entry whose id names nothing in the game data shows as an empty text.
const TCHAR* Shown(const TCHAR* text) { return text ? text : u""; }
}  // namespace

ComboElem::ComboElem(INT stringId, INT messageId, const TCHAR* a_text)
    : systemStringId(stringId), systemMessageId(messageId) {
    // The text is copied into a buffer only when both ids are negative; an id given with a text
    // wins and the text is dropped.
    if (stringId < 0 && messageId < 0 && a_text) text = new KtTextBuffer(a_text);
}

// The first id that is not negative decides alone: if it names nothing the answer is null, with no
// fall back to the next kind.
const TCHAR* ComboElem::GetString() const {
    if (systemStringId >= 0) return GQxGameData ? GQxGameData->GetSystemString(systemStringId) : nullptr;
    if (systemMessageId >= 0) {
        const FQxSystemMsgData* msg = GQxGameData ? GQxGameData->GetSystemMsgData(systemMessageId) : nullptr;
        return msg ? *msg->Text : nullptr;
    }
    return text ? text->GetText() : nullptr;
}

KtComboBox::KtComboBox() {}

// A combo box deleted without being destroyed still frees its texts.
KtComboBox::~KtComboBox() { ClearStringArray(); }

UClass* KtComboBox::GetScriptHandleClass() { return UComboBoxHandle::StaticClass(); }

void KtComboBox::Append(INT stringId, INT messageId, const TCHAR* text, const INT* reserved) {
    ComboElem elem(stringId, messageId, text);
    if (reserved) elem.SetReserved(*reserved);
    // The array keeps a copy that shares the text pointer. ComboElem has no destructor, so the
    // buffer outlives the local entry.
    m_Elems.AddItem(elem);
    NotePaintChange();
}

// A negative id, like an empty text below, adds no entry, so indexes can lag behind the calls: ids
// 10, -1, 12 put 12 at index 1.
void KtComboBox::AddString(INT id) {
    if (id >= 0) Append(id, -1, nullptr, nullptr);
}
void KtComboBox::AddString(INT id, INT reserved) {
    if (id >= 0) Append(id, -1, nullptr, &reserved);
}
void KtComboBox::AddStringSystemMsg(INT id) {
    if (id >= 0) Append(-1, id, nullptr, nullptr);
}
void KtComboBox::AddStringSystemMsg(INT id, INT reserved) {
    if (id >= 0) Append(-1, id, nullptr, &reserved);
}
void KtComboBox::AddString(const TCHAR* text) {
    if (text && *text) Append(-1, -1, text, nullptr);
}
void KtComboBox::AddStringWithReserved(const TCHAR* text, INT reserved) {
    if (text && *text) Append(-1, -1, text, &reserved);
}

const TCHAR* KtComboBox::GetString(INT index) const {
    return index >= 0 && index < m_Elems.Num() ? m_Elems(index).GetString() : nullptr;
}

INT KtComboBox::GetReserved(INT index) const {
    return index >= 0 && index < m_Elems.Num() ? m_Elems(index).GetReserved() : -1;
}

// Emptying the array would not free the texts, so each is deleted first. A second call finds no
// entries, which lets OnDestroy and the destructor both call this.
void KtComboBox::ClearStringArray() {
    NotePaintChange();
    for (INT i = 0; i < m_Elems.Num(); ++i) {
        delete m_Elems(i).text;
        m_Elems(i).text = nullptr;
    }
    m_Elems.Empty();
}

void KtComboBox::Clear() {
    ClearStringArray();
    m_nSelected = -1;
    m_nHover = -1;
}

// The open list reaches beyond the parents: the root's hit test looks into every window up to
// the native root window (which takes the bit only as the combo box's own parent).
void KtComboBox::MarkForceDispatch() {
    AddWindowStyle(KWS_FORCEDISPATCH);
    KtWnd* parent = GetParentWnd();
    if (!parent) return;
    parent->AddWindowStyle(KWS_FORCEDISPATCH);
    KConsoleServices* console = KConsoleServices::Get();
    KtWnd* nativeRoot = console ? (KtWnd*)console->GetConsoleWnd() : nullptr;
    // Without console services nativeRoot is null and the climb runs to the topmost window.
    for (KtWnd* up = parent->GetParentWnd(); up && up != nativeRoot; up = up->GetParentWnd())
        up->AddWindowStyle(KWS_FORCEDISPATCH);
}

void KtComboBox::AnchorDropButton() {
    // Centres the 15-pixel button in the closed box: a closed height of 21 gives 10 - 7 = 3,
    // leaving 3 pixels above and below. Nothing happens until both the button and the height are
    // known, so OnCreate and SetWindowSize each call it.
    if (m_pDropButton && m_nClosedHeight != 0) m_pDropButton->SetAnchor(3, 3, this, -1, m_nClosedHeight / 2 - 7);
}

void KtComboBox::LoadBoxPieces(const TCHAR* stem) {
    // "<stem>N" and "<stem>N_disable" (N from 1), put together without a formatting pass.
    for (INT i = 0; i < 3; ++i) {
        FString name(stem);
        name += TCHAR(u'1' + i);
        m_pBoxTex[i] = LoadTexture(*name, 1);
        name += u"_disable";
        m_pDisabledBoxTex[i] = LoadTexture(*name, 1);
    }
}

INT KtComboBox::OnCreate() {
    guard(KtComboBox::OnCreate);
    KControl::OnCreate();
    MarkForceDispatch();
    LoadBoxPieces(u"QxUI_Tz3.Etc.textbox");
    m_pSelectTex[0] = LoadTexture(u"QxUI_Tz3.ListCtrl.TextSelect", 1);
    m_pSelectTex[1] = LoadTexture(u"QxUI_Tz3.ListCtrl.TextSelect2", 1);
    KtSize letter;
    KtGDevice::GetTextSize(letter, u"A");
    m_nLetterWidth = letter.width;
    m_nLetterHeight = letter.height;
    m_nClosedWidth = appTrunc(m_rect.width);
    m_nClosedHeight = appTrunc(m_rect.height);
    m_pDropButton = KtButton::Make(u"QxUI_Tz3.Button.downbutton", u"QxUI_Tz3.Button.downbutton_down", 0);
    if (m_pDropButton) {
        m_pDropButton->SetControlID(DropButtonID);
        m_pDropButton->SetWindowSize(15.f, 15.f);
        if (AttachChild(m_pDropButton, KWS_VISIBLE)) AnchorDropButton();
    }
    return 1;
    unguard;
}

void KtComboBox::SetWindowSize(FLOAT width, FLOAT height) {
    KControl::SetWindowSize(width, height);
    // Only a closed size still at 0 is filled in, width and height each on its own; later calls
    // resize the window and leave it. Opening and closing use KControl's version directly, so the
    // open height is never taken for the closed one.
    if (m_nClosedWidth == 0) m_nClosedWidth = appTrunc(width);
    if (m_nClosedHeight == 0) {
        m_nClosedHeight = appTrunc(height);
        AnchorDropButton();
    }
}

INT KtComboBox::OnLoad() {
    MarkForceDispatch();
    return 1;
}

INT KtComboBox::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    guard(KtComboBox::DispatchWndMsg);
    if (KControl::DispatchWndMsg(message, wParam, lParam)) return 1;
    // The event in the notification is not looked at: whatever the drop button reports opens the
    // list.
    if (message == KWM_NOTIFY && (INT)wParam == DropButtonID) return OnExpandBtnClick() > 0;
    if (message == KWM_LOAD) return OnLoad() > 0;
    return 0;
    unguard;
}

INT KtComboBox::OnExpandBtnClick() {
    if (!IsEnable()) return 1;
    m_bOpen = 1;
    // A closed height of 20 with 5 entries gives 20 + 5 * 17 = 105.
    KControl::SetWindowSize((FLOAT)m_nClosedWidth, (FLOAT)(m_nClosedHeight + m_Elems.Num() * m_nRowHeight));
    // The list is drawn only while open and focused, so opening must take the focus too.
    SetFocus();
    return 1;
}

void KtComboBox::ReleaseFocus() {
    if (m_bOpen) {
        KControl::SetWindowSize((FLOAT)m_nClosedWidth, (FLOAT)m_nClosedHeight);
        m_bOpen = 0;
    }
    KControl::ReleaseFocus();
}

INT KtComboBox::OnMouseMove(WPARAM, LPARAM lParam) {
    // The difference is cut to 16 bits, so a point left of or above the window wraps to a large
    // number (-3 becomes 65533) and fails the upper bounds below.
    const INT x = (WORD)(LOWORD(lParam) - m_rect.X());
    const INT y = (WORD)(HIWORD(lParam) - m_rect.Y());
    const INT before = m_nHover;
    m_nHover = -1;
    // Rows start under the closed box: with a closed height of 20, y = 55 gives 35 / 17 = 2, the
    // third entry. The cap keeps the index within the list and gives -1, no hover, when it is
    // empty.
    if (x > 0 && x < m_rect.width && y > m_nClosedHeight && y < m_rect.height)
        m_nHover = Min((y - m_nClosedHeight) / m_nRowHeight, m_Elems.Num() - 1);
    if (m_nHover != before) NotePaintChange();
    return 1;
}

INT KtComboBox::OnLButtonDown(WPARAM, LPARAM) {
    guard(KtComboBox::OnLButtonDown);
    if (!IsEnable()) return 1;
    if (!m_bOpen) return OnExpandBtnClick();
    // A click on the box part of an open list has no hovered row: the list closes, the selection
    // stays and nobody is told.
    if (m_nHover >= 0) {
        // Stored before the parent and the script are told, so a handler that asks for the
        // selection gets the new one. Picking the same entry again is reported as well.
        m_nSelected = m_nHover;
        SendEventMessage(m_nSelected);
        if (UUIScript* script = GetUIScript()) script->eventOnComboBoxItemSelected(GetWindowName(), m_nSelected);
    }
    ReleaseFocus();
    return 1;
    unguard;
}

void KtComboBox::DrawRow(KtGDevice* device, INT top, INT width, UTexture* const* pieces) {
    // The ends stay 8 pixels wide and the middle takes up the rest: a width of 100 is drawn as 8,
    // 84 and 8.
    device->DrawTexture(0, top, 8, m_nRowHeight, 0, 0, 8, 17, pieces[0], 255, 1);
    device->DrawTexture(8, top, width - 16, m_nRowHeight, 0, 0, 8, 17, pieces[1], 255, 1);
    device->DrawTexture(width - 8, top, 8, m_nRowHeight, 0, 0, 8, 17, pieces[2], 255, 1);
}

INT KtComboBox::OnPaint(KtGDevice* device) {
    guard(KtComboBox::OnPaint);
    device->SetOrigin(m_rect.X(), m_rect.Y());
    device->SetClip(m_rect.X(), m_rect.Y(), m_rect.width, m_rect.height);
    const INT width = appTrunc(m_rect.width);
    // Centres a letter in its row: row height 17 and letter height 11 give 8 - 5 = 3.
    const INT t = m_nRowHeight / 2 - m_nLetterHeight / 2;
    const bool enabled = IsEnable() != 0;
    // An enabled box is placed by the closed height, not the window's, so it does not move when
    // the window grows for the list.
    const INT boxTop = enabled ? m_nClosedHeight / 2 - m_nRowHeight / 2 : appTrunc(m_rect.height * 0.5f - m_nRowHeight / 2);
    DrawRow(device, boxTop, width, enabled ? m_pBoxTex : m_pDisabledBoxTex);
    // The range test is needed here: SetSelectedNum stores any number, and ClearStringArray keeps
    // the old selection after the entries are gone.
    if (m_nSelected >= 0 && m_nSelected < m_Elems.Num())
        device->DrawTextW(m_nTextX, m_nClosedHeight / 2 - m_nRowHeight / 2 + m_nTextY + t,
                          enabled ? 0xFFDCDCDCu : 0xFF7E7E7Eu, Shown(m_Elems(m_nSelected).GetString()));
    if (m_bOpen && IsFocused()) {
        for (INT i = 0; i < m_Elems.Num(); ++i) DrawRow(device, m_nClosedHeight + i * m_nRowHeight, width, m_pBoxTex);
        for (INT i = 0; i < m_Elems.Num(); ++i) {
            const INT r = m_nClosedHeight + i * m_nRowHeight;
            // Drawn after the row backgrounds and before this row's text, so the highlight lies
            // between them.
            if (i == m_nHover) {
                device->DrawTexture(1, r, width - 32, 16, 0, 0, 16, 13, m_pSelectTex[0], 255, 1);
                device->DrawTexture(width - 31, r, 32, 16, 0, 0, 32, 13, m_pSelectTex[1], 255, 1);
            }
            device->DrawTextW(m_nTextX, r + t, 0xFFDCDCDCu, Shown(m_Elems(i).GetString()));
        }
    }
    device->EndPaint();
    device->SetOrigin(0, 0);
    return 1;
    unguard;
}

INT KtComboBox::OnDestroy() {
    m_pDropButton = nullptr;
    ClearStringArray();
    KControl::OnDestroy();
    return 1;
}

// The box, the selected entry and, while the list is open and focused, every entry with the
// hovered row. An entry shown from the game data is looked up each time it is drawn: its text is
// taken again every frame, with the focus; the rest is vouched for by the marks.
UBOOL KtComboBox::AddPaintKey(KtWndPaintKey& key) {
    const INT count = m_Elems.Num();
    if (!key.IsOutsideOnly()) {
        key.Add((QWORD)(DWORD)m_nTextX << 32 | (DWORD)m_nTextY);
        key.Add((QWORD)(DWORD)m_nClosedWidth << 32 | (DWORD)m_nClosedHeight);
        key.Add((QWORD)(DWORD)m_nLetterHeight << 32 | (DWORD)m_nRowHeight);
        // The DWORD casts keep a negative low half from spreading into the high one: selection 2
        // with hover -1 packs as 0x00000002FFFFFFFF. A plain -1 would widen to all ones and hide
        // the selection.
        key.Add((QWORD)(DWORD)m_nSelected << 32 | (DWORD)m_nHover);
        key.Add((QWORD)(DWORD)m_bOpen << 32 | (DWORD)count);
        for (UTexture* t : m_pBoxTex) key.AddPointer(t);
        for (UTexture* t : m_pDisabledBoxTex) key.AddPointer(t);
        for (UTexture* t : m_pSelectTex) key.AddPointer(t);
        for (INT i = 0; i < count; ++i) {
            const ComboElem& e = m_Elems(i);
            key.Add((QWORD)(DWORD)e.systemStringId << 32 | (DWORD)e.systemMessageId);
            if (e.systemStringId < 0 && e.systemMessageId < 0) key.AddText(e.GetString());
        }
    }
    key.ReadsOutside();
    const UBOOL listed = m_bOpen && IsFocused();
    key.Add(listed ? 1 : 0);
    // One loop serves both cases. A shown list runs from 0 through every entry; otherwise it
    // starts at the selection and stops after that one entry. A selection of -1 or past the end
    // adds nothing.
    for (INT i = listed ? 0 : m_nSelected; i >= 0 && i < count && (listed || i == m_nSelected); ++i) {
        const ComboElem& e = m_Elems(i);
        if (e.systemStringId >= 0 || e.systemMessageId >= 0) key.AddText(e.GetString());
    }
    return 1;
}

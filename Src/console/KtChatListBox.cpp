/*
 * Draws a scrolling list of chat rows over an optional three-piece background and tells the paint
 * cache when that picture would differ. OnPaint derives the visible row count from the window
 * height, corrects the inherited first row and scroll bar, then draws. AddPaintKey repeats the
 * same arithmetic without storing anything, so the two must change together, or the cache would
 * key a picture other than the one painted.
 */
#include "KtChatListBox.h"
#include "KtWndPaintCache.h"
#include "KtWndPaintKey.h"

#include "KtGDevice.h"
#include "UMaterial.h"
#include "UScriptHandleClasses.h"

IMPLEMENT_CLASS(KtChatListBox)

KtChatListBox::KtChatListBox() : KtChatListBox(200, 9, 1) {}

// Any nonzero showScroll becomes 1 before the narrowing to BYTE; a plain cast would turn 256 into
// 0.
KtChatListBox::KtChatListBox(INT maxRows, INT shownRows, INT showScroll)
    : KtTextListBox(maxRows, shownRows, (BYTE)(showScroll ? 1 : 0), DefaultLineGap) {}

UBOOL KtChatListBox::AddPaintKey(KtWndPaintKey& key) const {
    const INT visible = ((INT)m_rect.height - 10) / MiddleHeight;
    const INT rows = m_Rows.Num();
    INT first = m_nFirstRow;
    if (visible != m_nShowRow && rows >= visible) first = rows - visible;
    if (rows < visible) first = 0;
    // Two 32-bit values share each 64-bit entry. The DWORD casts stop a negative low half from
    // sign-extending over the high one.
    key.Add((QWORD)(DWORD)first << 32 | (DWORD)visible);
    key.Add((QWORD)(DWORD)m_nShowRow << 32 | (DWORD)rows);
    key.Add((QWORD)(DWORD)m_nTextX << 32 | (DWORD)m_nTextY);
    key.Add((QWORD)(DWORD)m_nLineGap << 32 | (DWORD)m_nMaxRow);
    key.Add(m_bTexture ? 1 : 0);
    for (UTexture* piece : m_pPieces) key.AddPointer(piece);
    AddRowsKey(key, first, Min(visible, m_nMaxRow - first + 1));
    return 1;
}

namespace {
struct FChatListKey {
    FChatListKey() {
        // Runs during static initialisation and hands over the address of StaticClass without
        // calling it.
        KtWndPaintCache::RegisterClassKey(&KtChatListBox::StaticClass, [](KtWnd* window, KtWndPaintKey& key) {
            return static_cast<KtChatListBox*>(window)->AddPaintKey(key);
        });
    }
} GChatListKey;
}  // namespace

UClass* KtChatListBox::GetScriptHandleClass() { return UChatWindowHandle::StaticClass(); }

// Bit 0x8 is added to whatever the caller passes, so no style set through here can clear it.
void KtChatListBox::SetWindowStyle(DWORD style) { KtTextListBox::SetWindowStyle(style | 0x8); }

INT KtChatListBox::OnCreate() {
    KtListBox::OnCreate();
    SetScrollBarPosition(5, 10, 0);
    SetTextOffset(23, 14);
    return 1;
}

INT KtChatListBox::OnDestroy() {
    KtListBox::OnDestroy();
    return 1;
}

void KtChatListBox::EnableTexture(INT flag) {
    m_bTexture = flag;
    NotePaintChange();
    if (!flag) return;
    const TCHAR* names[3] = {TopTextureName(), MiddleTextureName(), BottomTextureName()};
    // Clearing the flag keeps loaded pieces for the next time; a piece that failed to load stays
    // null and is tried again.
    for (INT i = 0; i < 3; ++i)
        if (!m_pPieces[i]) m_pPieces[i] = LoadTexture(names[i], 1);
}

INT KtChatListBox::OnPaint(KtGDevice* device) {
    guard(KtChatListBox::OnPaint);
    const FLOAT W = m_rect.width, H = m_rect.height;
    device->SetOrigin(m_rect.X(), m_rect.Y());
    device->SetClip(m_rect.X(), m_rect.Y(), (INT)W, (INT)H);
    if (m_bTexture) {
        UTexture* top = m_pPieces[0];
        UTexture* middle = m_pPieces[1];
        UTexture* bottom = m_pPieces[2];
        if (top) device->DrawTexture(0, 0, PieceWidth, EdgeHeight, 0, 0, PieceWidth, EdgeHeight, top, 255, 1);
        const INT strips = (INT)((H - (FLOAT)(2 * EdgeHeight)) / (FLOAT)MiddleHeight);
        if (middle) {
            for (INT i = 0; i < strips; ++i)
                device->DrawTexture(0, EdgeHeight + MiddleHeight * i, PieceWidth, MiddleHeight, 0, 0, PieceWidth,
                                    MiddleHeight, middle, 255, 1);
            // A last strip covers what whole strips leave. At height 200, (200 - 36) / 15 gives 10
            // strips, the fill starts at 168 and is 14 high, and the bottom piece starts at 182.
            if (strips >= 1) {
                const INT fillY = EdgeHeight + MiddleHeight * strips;
                device->DrawTexture(0, fillY, PieceWidth, (INT)(H - (FLOAT)EdgeHeight - (FLOAT)fillY), 0, 0, PieceWidth,
                                    MiddleHeight, middle, 255, 1);
            }
        }
        if (bottom)
            device->DrawTexture(0, (INT)(H - (FLOAT)EdgeHeight), PieceWidth, EdgeHeight, 0, 0, PieceWidth, EdgeHeight, bottom,
                                255, 1);
    }
    // The visible rows follow the height; on a change the newest rows come into view.
    const INT visible = ((INT)H - 10) / MiddleHeight;
    const INT rows = m_Rows.Num();
    // An unchanged count keeps the scrolled position. With 30 rows, growing from height 145 to 175
    // raises the count from 9 to 11 and sets the first row to 19.
    if (visible != m_nShowRow) {
        m_nShowRow = visible;
        if (rows >= visible) m_nFirstRow = rows - visible;
        m_ScrollBar.Update(rows, visible, m_nFirstRow);
    }
    if (rows < visible) m_nFirstRow = 0;
    m_ScrollBar.Update(rows, visible, m_nFirstRow);
    DrawRows(device, visible, {m_nTextX, m_nTextY, m_nLineGap + 11, 1, W - 22, m_nMaxRow});
    device->EndPaint();
    device->SetOrigin(0, 0);
    return 1;
    unguard;
}

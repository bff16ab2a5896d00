/*
 * Keeps a list of candidate texts together with a selection and the index of the page's first row,
 * and paints the page that starts there. The owner fills the list with AddCandidate;
 * ClearCandidates empties it but leaves the selection and page top alone, so these are set
 * separately. Arrow keys and mouse presses change the same selection that painting reads. The step
 * methods take pages to begin at multiples of the page size, and so does the highlight.
 */
#include "KtCandidateBox.h"

#include "KEditText.h"
#include "KtGDevice.h"
#include "KtKeptContextIME.h"
#include "Win32.h"

#include <cstring>

IMPLEMENT_CLASS(KtCandidateBox)

namespace {
constexpr DWORD GRowTextColor = 0xFFDCDCDC;

// The order must follow ETexture, because OnCreate loads name i into texture slot i.
const TCHAR* const GTextureNames[KtCandidateBox::TEX_COUNT] = {
    TEXT("QxUI.CandidateWnd.left_enable1"), TEXT("QxUI.CandidateWnd.left_disable1"),
    TEXT("QxUI.CandidateWnd.left_enable2"), TEXT("QxUI.CandidateWnd.left_disable2"),
    TEXT("QxUI.CandidateWnd.center1"),      TEXT("QxUI.CandidateWnd.center2"),
    TEXT("QxUI.CandidateWnd.right1"),       TEXT("QxUI.CandidateWnd.right2"),
    TEXT("Default.WhiteTexture"),
};

// One piece of the frame: where it goes and which texels it takes.
struct FFramePiece {
    INT Texture;
    INT X, Y, W, H, U, V, UL, VL;
};
}

KtCandidateBox* KtCandidateBox::Make(INT pageSize, INT rowHeight) {
    KtCandidateBox* box = ConstructObject<KtCandidateBox>();
    if (box) {
        box->m_nPageSize = pageSize;
        box->m_nRowHeight = rowHeight;
    }
    return box;
}

INT KtCandidateBox::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    guard(KtCandidateBox::DispatchWndMsg);
    // The base class sees each message first; the mouse handlers below run only when it answers 0.
    if (KtWnd::DispatchWndMsg(message, wParam, lParam)) return 1;
    if (message == WM_LBUTTONDOWN) return OnLButtonDown(wParam, lParam) ? 1 : 0;
    if (message == WM_LBUTTONUP) return OnLButtonUp(wParam, lParam) ? 1 : 0;
    return 0;
    unguard;
}

INT KtCandidateBox::OnCreate() {
    KtWnd::OnCreate();
    for (INT i = 0; i < TEX_COUNT; ++i) m_pTex[i] = LoadTexture(GTextureNames[i], 1);
    return 1;
}

INT KtCandidateBox::OnDestroy() {
    m_Candidates.Empty();
    KtWnd::OnDestroy();
    return 1;
}

// Both edges count as inside, so neighbouring rows share a border line; a caller that stops at the
// first hit gives it to the upper row.
INT KtCandidateBox::IsPointInRect(INT x, INT y, const KtRect& rect) {
    return rect.position.x <= x && (FLOAT)x <= (FLOAT)rect.position.x + rect.width && rect.position.y <= y &&
           (FLOAT)y <= (FLOAT)rect.position.y + rect.height;
}

INT KtCandidateBox::FitInside(const KtCandidateBox* box, FLOAT x, FLOAT ownerWidth) {
    // With x 700, a box 150 wide and an owner 800 wide, the overflow is 50 and the answer 650. A
    // box wider than its owner gets a negative x.
    INT overflow = appTrunc(x + (box ? box->m_rect.width : 0.f) - ownerWidth);
    if (overflow < 0) overflow = 0;
    return appTrunc(x) - overflow;
}

INT KtCandidateBox::AddCandidate(const TCHAR* text) {
    // The record starts zeroed, so a null text still takes an index, as an empty candidate.
    FCandidate& record = m_Candidates(m_Candidates.AddZeroed());
    if (text) {
        INT n = 0;
        while (n < CandidateLength && text[n]) ++n;
        // n is at most CandidateLength and the array has one unit more, so the zero fits even
        // after a cut.
        memcpy(record.Text, text, (size_t)n * sizeof(TCHAR));
        record.Text[n] = 0;
    }
    ++m_nCount;
    return m_Candidates.Num() - 1;
}

void KtCandidateBox::ClearCandidates() {
    m_Candidates.Empty();
    m_nCount = 0;
}

const TCHAR* KtCandidateBox::GetCandidate(INT index) const {
    return index >= 0 && index < m_Candidates.Num() ? m_Candidates(index).Text : nullptr;
}

void KtCandidateBox::SetBoxSize(INT width, INT height) {
    // A width from 70 up is taken as given. One from 0 to 69 only lifts a narrower box to 70, so a
    // 200 wide box stays 200, and a negative width changes nothing.
    FLOAT w = m_rect.width;
    if (width >= 70) w = (FLOAT)width;
    else if (width >= 0 && m_rect.width < 70.f) w = 70.f;
    m_rect.width = w;
    m_rect.height = (FLOAT)height;
    NoteTopWindowChange();
}

void KtCandidateBox::SetBoxType(INT type) {
    m_nBoxType = type;
    // Width 0 asks for no particular width: the present one stays, or rises to 70.
    SetBoxSize(0, (type == 2 || type == 3 || type == 4) ? 150 : 135);
}

void KtCandidateBox::SelectPrev() {
    // There is no wrap to the last candidate; the page just returns to the start.
    if (m_nSelection < 1) {
        m_nPageTop = 0;
        return;
    }
    const INT old = m_nSelection--;
    if (old == 1) m_nPageTop = 0;
    // Stepping back onto the last row of a page shows that page: with size 9, going from 18 to 17
    // gives page top 18 - 9 = 9.
    if (m_nPageSize > 0 && m_nSelection % m_nPageSize == m_nPageSize - 1) m_nPageTop = old - m_nPageSize;
}

void KtCandidateBox::SelectNext() {
    if (m_nSelection + 1 >= m_nCount) return;
    ++m_nSelection;
    // Stepping onto a multiple of the page size opens the next page: from 8 to 9 with size 9, the
    // top becomes 9.
    if (m_nPageSize > 0 && m_nSelection % m_nPageSize == 0) m_nPageTop = m_nSelection;
}

INT KtCandidateBox::OnKeyDown(WPARAM wParam, LPARAM lParam) {
    guard(KtCandidateBox::OnKeyDown);
    switch (wParam) {
    // Both page keys toggle the box between shown and hidden; the page itself turns when the arrow
    // keys cross its edge.
    case VK_PRIOR:
    case VK_NEXT:
        if (IsShowWindow(0)) HideWindow();
        else ShowWindow();
        break;
    case VK_UP: SelectPrev(); break;
    case VK_DOWN: SelectNext(); break;
    default: break;
    }
    KtWnd::OnKeyDown(wParam, lParam);
    return 1;
    unguard;
}

INT KtCandidateBox::OnLButtonDown(WPARAM wParam, LPARAM lParam) {
    guard(KtCandidateBox::OnLButtonDown);
    // The press is made relative to the box, since the row rectangles below are built in box
    // coordinates.
    const INT px = (INT)(lParam & 0xFFFF) - m_rect.position.x;
    const INT py = (INT)((lParam >> 16) & 0xFFFF) - m_rect.position.y;
    const FLOAT rowWidth = m_rect.width - 2.f * (FLOAT)m_nMarginX;
    // The second bound ends a short last page, so a press below its final candidate selects
    // nothing.
    for (INT i = m_nPageTop; i < m_nPageTop + m_nPageSize && i < m_nCount; ++i) {
        KtRect row;
        row.position = KtPoint(m_nMarginX, m_nRowHeight * (i - m_nPageTop) + m_nMarginY);
        row.width = rowWidth;
        row.height = (FLOAT)m_nRowHeight;
        if (!IsPointInRect(px, py, row)) continue;
        m_nSelection = i;
        // The row clicked is the candidate chosen: the owning IME makes it the input method's
        // selection.
        if (KtKeptContextIME* ime = Cast<KtKeptContextIME>(GetParentWnd())) ime->SelectCandidate(i);
        break;
    }
    // The press counts as handled even when it hit no row.
    return 1;
    unguard;
}

INT KtCandidateBox::OnLButtonUp(WPARAM wParam, LPARAM lParam) {
    // The choice was made on the press; the release only closes the box.
    if (IsShowWindow(0)) HideWindow();
    return 1;
}

INT KtCandidateBox::OnPaint(KtGDevice* device) {
    guard(KtCandidateBox::OnPaint);
    if (!device) return 0;
    // Everything below is placed relative to the box; the origin goes back to 0, 0 at the end.
    device->SetOrigin(m_rect.position.x, m_rect.position.y);
    const INT R = m_nRowHeight, P = m_nPageSize, C = m_nCount;
    // The centre fills what the 11 wide left and 4 wide right pieces leave: at width 70 it is 55
    // wide and the right piece starts at 66.
    const INT mid = appTrunc(m_rect.width - 15.f), right = appTrunc(m_rect.width - 4.f);
    TArray<FFramePiece> pieces;
    auto add = [&](INT tex, INT x, INT y, INT w, INT h, INT u, INT v, INT ul, INT vl) {
        pieces.AddItem(FFramePiece{tex, x, y, w, h, u, v, ul, vl});
    };
    if (m_nBoxType <= 2 || m_nBoxType > 5) {
        add(TEX_LEFT_ENABLE1, 0, 0, 11, 136, 0, 0, 11, 136);
        // Covers the rows that have no candidate: with 4 candidates, page size 9 and row height
        // 15, the strip starts at y 61 and is 75 high.
        if (C < P) add(TEX_LEFT_DISABLE1, 1, C * R + 1, 9, (P - C) * R, 0, C * R, 9, (P - C) * R);
        add(TEX_CENTER1, 11, 0, mid, 136, 0, 0, 12, 136);
        add(TEX_RIGHT1, right, 0, 4, 136, 0, 0, 4, 136);
    } else if (m_nBoxType <= 4) {
        add(TEX_LEFT_ENABLE2, 0, 0, 11, 151, 0, 0, 11, 151);
        if (C < P) add(TEX_LEFT_DISABLE2, 1, C * R + 1, 9, (P - C) * R, 0, C * R, 9, (P - C) * R);
        add(TEX_CENTER2, 11, 0, mid, 151, 0, 0, 12, 136);
        add(TEX_RIGHT2, right, 0, 4, 151, 0, 0, 4, 136);
    } else {
        add(TEX_LEFT_ENABLE2, 0, 0, 11, 1, 0, 0, 11, 1);
        // This form moves the strip's first row to the bottom: texels from 16 on are drawn from y
        // 1, and texels 1 to 15 follow at y 135.
        add(TEX_LEFT_ENABLE2, 0, 1, 11, 135, 0, 16, 11, 135);
        add(TEX_LEFT_ENABLE2, 0, 135, 11, 15, 0, 1, 11, 15);
        if (C < P) {
            // The disabled strip is shifted the same way: with 4 of 9 rows filled, four rows from
            // y 61 take texels from 75 on, and the last row, at y 121, takes those from 0.
            add(TEX_LEFT_DISABLE2, 1, C * R + 1, 9, (P - C - 1) * R, 0, (C + 1) * R, 9, (P - C - 1) * R);
            add(TEX_LEFT_DISABLE2, 1, (P - 1) * R + 1, 9, R, 0, 0, 9, R);
        }
        add(TEX_CENTER2, 11, 0, mid, 151, 0, 0, 12, 151);
        add(TEX_RIGHT2, right, 0, 4, 151, 0, 0, 4, 151);
    }
    // Pieces are drawn in the order added, which puts the disabled strip over the enabled one; a
    // piece whose texture is missing is skipped.
    for (const FFramePiece& p : pieces)
        if (m_pTex[p.Texture])
            device->DrawTexture(p.X, p.Y, p.W, p.H, p.U, p.V, p.UL, p.VL, (UMaterial*)m_pTex[p.Texture], 255, 0);

    for (INT i = m_nPageTop; i < m_nPageTop + P && i <= C; ++i) {
        const INT k = i - m_nPageTop;
        const TCHAR* text = i < C ? GetCandidate(i) : nullptr;
        if (i == m_nSelection) {
            const INT tw = KEditText::TextWidth(text);
            // The highlight row comes from the selection modulo the page size, the text row from
            // the page top. They agree while the top is a multiple of the size: selection 11 with
            // top 9 gives row 2 both ways.
            if (m_pTex[TEX_WHITE])
                device->DrawTexture(12, (P > 0 ? m_nSelection % P : 0) * R, tw + 3, R, 0, 0, tw, R, (UMaterial*)m_pTex[TEX_WHITE], 255, 0);
            if (text) device->DrawTextW(14, R * k + 2, m_dwSelectedColor, text);
        } else if (text) {
            device->DrawTextW(14, R * k + 2, GRowTextColor, text);
        }
    }
    device->SetOrigin(0, 0);
    return 1;
    unguard;
}

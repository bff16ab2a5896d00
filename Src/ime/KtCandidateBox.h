// The game's own candidate window: one page of the candidates that the Japanese and Chinese
// input methods offer, drawn in a three-piece frame with the selection highlighted. The IME
// that owns it fills, pages and places it; the player pages it with the keys and picks a
// candidate with the mouse.
#pragma once

#include "KtWnd.h"

class UTexture;

class KWINDOW_API KtCandidateBox : public KtWnd {
    DECLARE_CLASS(KtCandidateBox, KtWnd, 0, KWindow)
public:
    // A candidate record holds at most this many units before its NUL.
    enum : INT { CandidateLength = 1025 };
    // The frame's textures, in field order: two left strips (enabled, disabled) per frame form,
    // the two centre pieces, the two right pieces, and the highlight.
    enum ETexture : INT {
        TEX_LEFT_ENABLE1, TEX_LEFT_DISABLE1, TEX_LEFT_ENABLE2, TEX_LEFT_DISABLE2,
        TEX_CENTER1, TEX_CENTER2, TEX_RIGHT1, TEX_RIGHT2, TEX_WHITE, TEX_COUNT
    };

    KtCandidateBox() = default;
    // An engine object with its page size and row height (the IMEs use 9 and 15).
    static KtCandidateBox* Make(INT pageSize = 9, INT rowHeight = 15);

    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    INT OnCreate() override;
    INT OnDestroy() override;
    INT IsPointInRect(INT x, INT y, const KtRect& rect) override;
    INT OnPaint(KtGDevice* device) override;
    INT OnKeyDown(WPARAM wParam, LPARAM lParam) override;
    INT OnLButtonDown(WPARAM wParam, LPARAM lParam) override;
    INT OnLButtonUp(WPARAM wParam, LPARAM lParam) override;

    virtual void SetBoxSize(INT width, INT height);
    virtual INT OnPrevCandidate() { SelectPrev(); return 1; }
    virtual INT OnNextCandidate() { SelectNext(); return 1; }
    virtual INT Reserved() { return 1; }

    // The x at which the box, placed at x of an owner of that width, stays inside the owner:
    // x pulled back by what the box would reach past the owner's right edge (a missing box is
    // 0 wide).
    static INT FitInside(const KtCandidateBox* box, FLOAT x, FLOAT ownerWidth);

    INT AddCandidate(const TCHAR* text);
    void ClearCandidates();
    void SetBoxType(INT type);
    void SelectPrev();
    void SelectNext();

    INT GetPageSize() const { return m_nPageSize; }
    void SetPageSize(INT size) { m_nPageSize = size; }
    INT GetRowHeight() const { return m_nRowHeight; }
    INT GetSelection() const { return m_nSelection; }
    void SetSelection(INT index) { m_nSelection = index; }
    INT GetPageTop() const { return m_nPageTop; }
    void SetPageTop(INT top) { m_nPageTop = top; }
    INT GetCount() const { return m_nCount; }
    INT GetBoxType() const { return m_nBoxType; }
    const TCHAR* GetCandidate(INT index) const;
    void SetSelectedTextColor(DWORD color) { m_dwSelectedColor = color; }

private:
    struct FCandidate {
        TCHAR Text[CandidateLength + 1];
    };

    UTexture* m_pTex[TEX_COUNT] = {};
    INT m_nPageSize = 9;
    INT m_nRowHeight = 15;
    TArray<FCandidate> m_Candidates;
    INT m_nSelection = 0;
    INT m_nPageTop = 0;
    INT m_nCount = 0;
    INT m_nMarginX = 0;
    INT m_nMarginY = 0;
    DWORD m_dwSelectedColor = 0xFF000000;
    INT m_nBoxType = 0;
};

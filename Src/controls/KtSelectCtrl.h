// The selector: a one-line box that shows one item of a list of system strings, with a previous
// and a next arrow button on its right. The arrows step through the list (wrapping at both ends)
// and tell the parent the new index (0x501 with the selector's control id); a disabled selector
// ignores its arrows. Setting the index directly tells nobody.
#pragma once

#include "KControl.h"

class KtPushButton;
class UTexture;

class KWINDOW_API KtSelectCtrl : public KControl {
    DECLARE_CLASS(KtSelectCtrl, KControl, 0, KWindow)
public:
    enum : INT { PrevButtonID = 0xF0EF01, NextButtonID = 0xF0EF02, ItemColor = (INT)0xFFDCDCDC };

    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    INT OnCreate() override;
    INT OnDestroy() override;
    // Empties the list; the index becomes -1.
    void Clear() override;
    INT OnPaint(KtGDevice* device) override;

    // The previous and next item (from -1: the last and the first); 1 when the index moved and
    // the parent was told, 0 for an empty list or a disabled selector.
    virtual INT OnPrev();
    virtual INT OnNext();

    // Appends a system string id; a negative id is ignored.
    void AddItem(INT id);
    INT GetItemCount() const { return m_Items.Num(); }
    INT GetItem(INT i) const { return i >= 0 && i < m_Items.Num() ? m_Items(i) : -1; }
    INT GetIndex() const { return m_nIndex; }
    void SetIndex(INT index) { m_nIndex = index; }
    // A stored choice shown: the value when it lies below the item count, -1 for a negative
    // one; a value at or above the count leaves the index as it is.
    void ShowChoice(INT value);

    KtPushButton* GetPrevButton() const { return m_pPrevButton; }
    KtPushButton* GetNextButton() const { return m_pNextButton; }

private:
    // Moves to index and tells the parent.
    INT Step(INT index);

    KtPushButton* m_pPrevButton = nullptr;
    KtPushButton* m_pNextButton = nullptr;
    UTexture* m_pLeftTex = nullptr;
    UTexture* m_pMiddleTex = nullptr;
    UTexture* m_pRightTex = nullptr;
    INT m_nIndex = -1;
    TArray<INT> m_Items;
};

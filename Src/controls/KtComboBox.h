// The drop-down selection control: a one-line box showing the selected entry and a drop button;
// clicking it opens the list of every entry below the box, and clicking an entry selects it,
// tells the parent (0x501) and the window's script (OnComboBoxItemSelected) and closes the list.
// Entries show a system string, a system message or a text, each with a reserved number.
#pragma once

#include "KControl.h"

class KtButton;
class KtTextBuffer;
class KtWndPaintKey;
class UTexture;

// One entry: the texts are looked up each time they are shown.
struct KWINDOW_API ComboElem {
    ComboElem(INT systemStringId, INT systemMessageId, const TCHAR* text);
    // The system string, else the system message, else the own text (null without one).
    const TCHAR* GetString() const;
    INT GetReserved() const { return reserved; }
    void SetReserved(INT value) { reserved = value; }

    // Owned by the combo box, which frees it (ClearStringArray).
    KtTextBuffer* text = nullptr;
    INT systemStringId = -1;
    INT systemMessageId = -1;
    // An entry added without a reserved number holds 0.
    INT reserved = 0;
};

class KWINDOW_API KtComboBox : public KControl {
    DECLARE_CLASS(KtComboBox, KControl, 0, KWindow)
public:
    enum : INT { DropButtonID = 4107 };

    KtComboBox();
    ~KtComboBox() override;

    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Closes an open list, then gives the focus up.
    void ReleaseFocus() override;
    INT OnCreate() override;
    INT OnDestroy() override;
    INT OnLoad() override;
    void SetWindowSize(FLOAT width, FLOAT height) override;
    void Clear() override;
    INT OnPaint(KtGDevice* device) override;
    INT OnMouseMove(WPARAM wParam, LPARAM lParam) override;
    INT OnLButtonDown(WPARAM wParam, LPARAM lParam) override;
    UClass* GetScriptHandleClass() override;

    // Opens the list (an enabled control only) and takes the focus. Answers 1.
    virtual INT OnExpandBtnClick();

    void AddString(INT id);
    void AddString(INT id, INT reserved);
    void AddStringSystemMsg(INT id);
    void AddStringSystemMsg(INT id, INT reserved);
    void AddString(const TCHAR* text);
    void AddStringWithReserved(const TCHAR* text, INT reserved);

    INT GetNumOfItems() const { return m_Elems.Num(); }
    const TCHAR* GetString(INT index) const;
    INT GetReserved(INT index) const;
    // Stored unchecked; nothing is told.
    INT SetSelectedNum(INT index) {
        NotePaintChange();
        return m_nSelected = index;
    }
    INT GetSelectedNum() const { return m_nSelected; }
    INT GetHoverIndex() const { return m_nHover; }
    INT IsOpen() const { return m_bOpen; }
    INT GetClosedWidth() const { return m_nClosedWidth; }
    INT GetClosedHeight() const { return m_nClosedHeight; }
    INT GetRowHeight() const { return m_nRowHeight; }
    KtButton* GetDropButton() const { return m_pDropButton; }
    // Frees every entry's text and empties the list; selection and hover stay.
    void ClearStringArray();
    // What the paint reads, for the paint cache (the page's combo box paints from the same).
    UBOOL AddPaintKey(KtWndPaintKey& key);

protected:
    void DrawRow(KtGDevice* device, INT top, INT width, UTexture* const* pieces);
    // Loads the box pieces "<stem>1" to "<stem>3" and their "_disable" set.
    void LoadBoxPieces(const TCHAR* stem);
    // The height of "A" measured at creation.
    INT GetLetterHeight() const { return m_nLetterHeight; }

    // The text position and the box, disabled-box and hover pieces (a derived box may load its own).
    INT m_nTextX = 5;
    INT m_nTextY = 0;
    UTexture* m_pBoxTex[3] = {};
    UTexture* m_pDisabledBoxTex[3] = {};
    UTexture* m_pSelectTex[2] = {};

private:
    void Append(INT systemStringId, INT systemMessageId, const TCHAR* text, const INT* reserved);
    void MarkForceDispatch();
    void AnchorDropButton();

    TArray<ComboElem> m_Elems;
    KtButton* m_pDropButton = nullptr;
    INT m_bOpen = 0;
    INT m_nClosedWidth = 0;
    INT m_nClosedHeight = 0;
    INT m_nLetterWidth = 0;
    INT m_nLetterHeight = 0;
    INT m_nSelected = -1;
    INT m_nHover = -1;
    INT m_nRowHeight = 17;
};

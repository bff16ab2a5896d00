// A list box for text that must wrap: each added text is broken into lines that fit the width,
// every line a row, continuation lines indented; the line height is a setting (the line gap),
// the box always follows its newest row, and its scroll bar can be kept hidden.
#pragma once

#include "KtListBox.h"

class KWINDOW_API KtTextListBox : public KtListBox {
    DECLARE_CLASS(KtTextListBox, KtListBox, 0, KWindow)
public:
    // The indent of continuation rows that the scripts' AddString asks for.
    enum : INT { ScriptIndent = 12 };

    KtTextListBox();
    // The definition's constructor: a show-scroll byte of 0 keeps the scroll bar hidden.
    KtTextListBox(INT maxRows, INT shownRows, BYTE showScroll, INT lineGap);

    INT OnCreate() override;
    void ShowWindow() override;
    INT OnPaint(KtGDevice* device) override;
    // Writes what OnPaint reads into the paint cache's key.
    UBOOL AddPaintKey(KtWndPaintKey& key) const;
    UClass* GetScriptHandleClass() override;

    // One row per wrapped line: the first fits the width - 22, each further one the width - 22 -
    // indent and carries the indent. Every two-character "\n" escape breaks the line; a null text
    // adds nothing.
    virtual void AddString(const TCHAR* text, DWORD color, INT reserved, INT indent);
    using KtListBox::AddString;
    // Places the scroll bar at x from top to bottom (the chat window uses it).
    virtual void SetScrollBarPosition(INT x, INT y, INT bottom);

    BYTE GetShowScroll() const { return m_bShowScroll; }

protected:
    // Where the rows go: row r of the view at (X + indent, Y + r * Pitch); with Limited, each row's
    // text is cut to the width Width - indent. Rows after the index LastRow are not drawn.
    struct FRowLayout {
        INT X;
        INT Y;
        INT Pitch;
        UBOOL Limited;
        FLOAT Width;
        INT LastRow;
    };
    // Draws up to shown rows from the first row in view, each in its own colour.
    void DrawRows(KtGDevice* device, INT shown, const FRowLayout& layout);

    BYTE m_bShowScroll = 1;
};

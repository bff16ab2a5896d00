// The line box of a game-friend conversation window: rows without icons, the indentation of a
// line's text written into the row as three leading blanks; the header row of a received line
// carries the friend's name.
#pragma once

#include "ChatBox.h"

class KWINDOW_API QxChatBox : public ChatBox {
    DECLARE_CLASS(QxChatBox, ChatBox, 0, KWindow)
public:
    enum : INT { RowPitchPixels = 18 };

    QxChatBox() = default;
    QxChatBox(INT maxRows, INT shownRows) : ChatBox(maxRows, shownRows) {}

    INT OnPaint(KtGDevice* device) override;

    // The text as rows that fit the width less 22 pixels (less 34 when indented, each
    // indented row then starting with three blanks).
    void Add(const TCHAR* text, DWORD color, INT indent);
    // With a name: the header row with the name, then the text indented; without: the text
    // in the colour.
    void AddMessage(const TCHAR* name, const TCHAR* text, DWORD color);
};

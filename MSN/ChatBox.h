// The line box of a conversation window: the conversation as coloured rows wrapped to the box's
// width. A line with a sender gets a grey header row with the sender's name and its text rows
// indented; a notice may carry an icon on its first row. At the row limit the oldest row goes and
// the newest stays in view.
#pragma once

#include "KtListBox.h"

class MsnFriend;

class KWINDOW_API ChatBox : public KtListBox {
    DECLARE_CLASS(ChatBox, KtListBox, 0, KWindow)
public:
    enum : DWORD { HeaderColor = 0xFF929292, TextColor = 0xFFDCDCDC };
    // The system message that heads a line with its sender's name ("$s1").
    enum : INT { HeaderMessage = 1326, IconSize = 15, IndentWidth = 15 };

    ChatBox() = default;
    ChatBox(INT maxRows, INT shownRows) : KtListBox(maxRows, shownRows) {}

    INT OnCreate() override;
    INT OnPaint(KtGDevice* device) override;

    // The text as rows that fit the width (22 pixels less, 37 when indented), each marked
    // indented or not.
    void Add(const TCHAR* text, DWORD color, INT indent);
    // With a sender: the header row of the sender's name, then the text indented in the
    // ordinary colour (the colour given is not used). Without: the text in the colour.
    void AddMessage(const TCHAR* text, const MsnFriend* sender, DWORD color);
    // The first row of the text with the icon (35 pixels less than the width), the further rows
    // without (22 less).
    void AddIconLine(UTexture* icon, const TCHAR* text, DWORD color);

    // The header of a line of that sender's name.
    static FString MakeHeader(const FString& name);
};

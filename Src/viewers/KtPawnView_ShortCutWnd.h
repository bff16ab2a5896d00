// The pawn viewer's shortcut bar: ten buttons drawn on one background, each with a name and an
// engine console command read from the viewer's ini section; a click hands the command to the
// engine object's and then the first viewport's command execution (nothing else runs it).
#pragma once

#include "KtWnd.h"

class UTexture;

class KWINDOW_API KtPawnView_ShortCutWnd : public KtWnd {
    DECLARE_CLASS(KtPawnView_ShortCutWnd, KtWnd, 0, KWindow)
public:
    enum : INT { ButtonCount = 10, CommandLength = 128, NameLength = 16, FrameID = 288 };

    KtPawnView_ShortCutWnd();

    INT OnCreate() override;
    INT OnPaint(KtGDevice* device) override;
    INT OnLButtonDown(WPARAM wParam, LPARAM lParam) override;

    // Reads the ten commands and names ("ShortcutCommand0" ... "ShortcutName9"), each cut to its
    // field.
    void ReadShortcuts();
    // The button under a point relative to the window (x 31 + 37 i to 63 + 37 i, y 6 to 38), or -1.
    static INT GetButtonAt(INT x, INT y);
    const TCHAR* GetCommand(INT i) const { return i >= 0 && i < ButtonCount ? m_Commands[i] : u""; }
    const TCHAR* GetName(INT i) const { return i >= 0 && i < ButtonCount ? m_Names[i] : u""; }

private:
    UTexture* m_pBackTex = nullptr;
    TCHAR m_Commands[ButtonCount][CommandLength] = {};
    TCHAR m_Names[ButtonCount][NameLength] = {};
};

// The chat window of the definitions: a text list box of the chat's lines with an optional
// three-piece background (top, repeated middle strips, bottom), whose visible rows follow its
// height and which shows the newest rows when it is resized.
#pragma once

#include "KtTextListBox.h"

class UTexture;

class KWINDOW_API KtChatListBox : public KtTextListBox {
    DECLARE_CLASS(KtChatListBox, KtTextListBox, 0, KWindow)
public:
    enum : INT { PieceWidth = 348, EdgeHeight = 18, MiddleHeight = 15, DefaultLineGap = 17 };
    static const TCHAR* TopTextureName() { return u"QxUI_Tz3.ChatWnd.Chatting_Back2"; }
    static const TCHAR* MiddleTextureName() { return u"QxUI_Tz3.ChatWnd.Chatting_Back3"; }
    static const TCHAR* BottomTextureName() { return u"QxUI_Tz3.ChatWnd.Chatting_Back4"; }

    KtChatListBox();
    KtChatListBox(INT maxRows, INT shownRows, INT showScroll);

    void SetWindowStyle(DWORD style) override;
    INT OnCreate() override;
    INT OnDestroy() override;
    INT OnPaint(KtGDevice* device) override;
    // Writes what OnPaint reads into the paint cache's key: the rows it will show (it moves the
    // first row itself when the height changed or the rows are fewer than fit).
    UBOOL AddPaintKey(KtWndPaintKey& key) const;
    UClass* GetScriptHandleClass() override;

    // Stores the flag; a set flag loads the background pieces not loaded yet.
    void EnableTexture(INT flag);
    INT GetTextureFlag() const { return m_bTexture; }
    UTexture* GetPiece(INT index) const { return index >= 0 && index < 3 ? m_pPieces[index] : nullptr; }

private:
    INT m_bTexture = 0;
    UTexture* m_pPieces[3] = {nullptr, nullptr, nullptr};  // top, middle, bottom
};

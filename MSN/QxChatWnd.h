// The window of a conversation with one game friend, whose lines travel through the game
// server: a title frame, the line box and a one-line send box. A line typed here goes to the
// friend when the friend is online; the game server's lines and error notices for the friend
// come back through the game-friend page.
#pragma once

#include "KtWnd.h"

class KtEditBox;
class QxChatBox;
class QxChatFrameCtrl;
class QxChatOwner;
class UTexture;

class KWINDOW_API QxChatWnd : public KtWnd {
    DECLARE_CLASS(QxChatWnd, KtWnd, 0, KWindow)
public:
    enum : INT { FrameID = 0xA70, SendEditID = 0xA71 };
    enum : INT { HeaderMessage = 1326, UndeliveredMessage = 1327 };
    enum : DWORD { TextColor = 0xFFDCDCDC, NoticeColor = 0xFFE37171 };

    QxChatWnd() = default;
    QxChatWnd(QxChatOwner* owner, const FString& name) : m_pOwner(owner), m_FriendName(name) {}

    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    INT OnCreate() override;
    INT OnDestroy() override;
    void ShowWindow() override;
    void SetWindowTitle(INT id) override;
    using KtWnd::SetWindowTitle;
    void Clear() override;
    INT OnPaint(KtGDevice* device) override;

    // A line of the game server for this friend: kind 0 a received line, 145, 147, 620 and
    // 1079 the server's notices; any other kind shows nothing.
    void ReceiveMessage(INT kind, const FString& name, const FString& text);
    INT OnSendMessage(INT event);
    INT OnMinimizeBtn();
    INT OnCloseBtn();

    void SetFriendName(const FString& name) { m_FriendName = name; }
    const FString& GetFriendName() const { return m_FriendName; }
    INT IsInUse() const { return m_bInUse; }
    void SetInUse(INT inUse) { m_bInUse = inUse; }
    INT IsHidden() const { return m_bHidden; }
    void SetHidden(INT hidden) { m_bHidden = hidden; }
    QxChatFrameCtrl* GetFrame() const { return m_pFrame; }
    QxChatBox* GetChatBox() const { return m_pChatBox; }
    KtEditBox* GetSendBox() const { return m_pSendBox; }

    // The system message a notice kind shows, or 0 for none.
    static INT GetNoticeMessage(INT kind);

private:
    QxChatOwner* m_pOwner = nullptr;
    FString m_FriendName;
    INT m_bInUse = 1;
    INT m_bHidden = 1;
    QxChatFrameCtrl* m_pFrame = nullptr;
    QxChatBox* m_pChatBox = nullptr;
    KtEditBox* m_pSendBox = nullptr;
    UTexture* m_pBackTex = nullptr;
};

// The messenger's main window: a framed 256 x 401 window with a tab control over two pages, the
// messenger-service page (MsnWnd) and the game-friend page (QxFriendWnd). The console hands it
// the game server's friend events, which it passes to the game-friend page. Minimised it becomes
// an icon whose picture follows the own messenger status. Every showing checks the version of
// the messenger program installed on the machine (GMsnOldVersion).
#pragma once

#include "KtWnd.h"

class KtFrameCtrl;
class KtTabControl;
class MsnWnd;
class QxFriend;
class QxFriendWnd;
class UTexture;

class KWINDOW_API MessengerWnd : public KtWnd {
    DECLARE_CLASS(MessengerWnd, KtWnd, 0, KWindow)
public:
    enum : INT { TitleBarID = 2563, TabControlID = 2562 };
    // The messenger program from which on the features that need it are on.
    static const TCHAR* RequiredVersion() { return u"6.2.0.205"; }

    MessengerWnd() = default;

    void SetFocus() override;
    INT OnCreate() override;
    INT OnDestroy() override;
    void ShowWindow() override;
    void MinimizeWindow() override;
    // Back from the icon: ShowWindow folds the icon back (the framework's own fold would leave
    // nothing for it to read).
    void MaximizeWindow() override;
    INT OnPaint(KtGDevice* device) override;

    // The game server's friend events, passed to the game-friend page.
    void AddQxFriend(QxFriend qxFriend);
    void UpdateQxFriend(QxFriend qxFriend);
    void RemoveQxFriend(QxFriend qxFriend);
    void ClearQxFriendWnd();
    void RefreshQxFriendList();
    void ReceiveQxFriendMessage(INT kind, const TCHAR* friendName, const TCHAR* text);

    // The messenger page signs out (the console's messenger reset).
    void ResetMsnWnd();

    // The minimised form: whether its flag is set, and its picture with the title system string
    // 999 and the flag cleared.
    bool IsMiniIconEnabled() const;
    void SetMiniIcon(const TCHAR* texture);
    // The minimised form's picture of an own status code; null for a code outside the table.
    static const TCHAR* MiniIconOf(const FString& status);

    // GMsnOldVersion from the installed messenger program's version.
    static void CheckMessengerVersion();
    // Whether a version text ("a.b.c.d") is older than another, comparing field by field as
    // numbers; a missing or unreadable field counts as 0.
    static bool IsOlderVersion(const FString& version, const FString& than);

    MsnWnd* GetMsnWnd() const { return m_pMsnWnd; }
    QxFriendWnd* GetQxFriendWnd() const { return m_pQxFriendWnd; }
    KtTabControl* GetTabControl() const { return m_pTabControl; }

private:
    MsnWnd* m_pMsnWnd = nullptr;
    QxFriendWnd* m_pQxFriendWnd = nullptr;
    KtTabControl* m_pTabControl = nullptr;
    KtFrameCtrl* m_pTitleBar = nullptr;
    UTexture* m_pBackTex = nullptr;
};

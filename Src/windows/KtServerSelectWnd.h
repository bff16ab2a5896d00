// The server select window: the list of game servers as the login server sends them, row by row,
// with their number, name (red when marked), load, time value and hourglass, the login, cancel and
// sort buttons. Time values are kept in the server time file so that they are asked again only
// when they are older than twelve hours. Choosing a row sends the server login.
#pragma once

#include "KtWnd.h"

class KtButton;
class KtServerSelectListCtrl;
class KtLVRecord;
class QxParamStack;
class UTexture;

class KWINDOW_API KtServerSelectWnd : public KtWnd {
    DECLARE_CLASS(KtServerSelectWnd, KtWnd, 0, KWindow)
public:
    enum : INT {
        LoginButtonID = 0xf007,
        CancelButtonID = 0xf017,
        SortButtonID = 0xf020,
        ListID = 0xf018,
        LockTimerID = 0xf019,
        LockInterval = 3000,
        MarkBytes = 16,
        NameLimit = 31,
    };
    enum : DWORD { MarkedColor = 0xFFFF0000 };

    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    INT OnTimer(INT timerId) override;
    INT OnCreate() override;
    INT OnDestroy() override;
    // Deletes every row; last server id 0, selected id -1, no time answer pending.
    void Clear() override;
    INT OnPaint(KtGDevice* device) override;

    virtual INT OnLoginBtnClick();
    virtual INT OnCancelBtnClick();
    virtual INT OnSortBtnClick();
    virtual INT OnListDblClick();

    // One server's ten values from the stack: a row (nothing when the list is full).
    void AddServerList(QxParamStack& stack);
    // The end of the list: the engine hears of it, then the rows are sorted.
    void EndServerList();
    // A measured time value for the rows of value A.
    void SetServerTime(INT valueA, INT time);
    void SetLastServerID(INT id) { m_nLastServerID = id; }
    // Copies the 16 bytes of the mark bitmap; null clears it.
    void SetServerMarkBits(const BYTE* bits);
    // True when the server id's bit is set (ids 1 to 128; any other id is never marked).
    UBOOL IsMarked(INT serverID) const;

    // The number and the name text of a server (at most 31 characters of name).
    static FString MakeServerNumber(INT serverID, INT flags);
    static FString MakeServerName(INT serverID, INT flags, INT group);

    KtServerSelectListCtrl* GetList() const { return m_pList; }
    INT GetLastServerID() const { return m_nLastServerID; }
    INT GetSelectedServerID() const { return m_nSelectedServerID; }
    INT GetPendingTimeAnswers() const { return m_nPendingTimes; }
    INT IsRequestLocked() const { return m_bRequestLock; }
    INT IsTimeStale() const { return m_bTimeStale; }
    // Logs into the server of the row: the age limit, then the server login (server id, value
    // A, value B), which with useLock waits for the lock; the stale time file gets its stamp.
    void SendServerLogin(const KtLVRecord& record, UBOOL useLock = 0);

private:
    void WriteStampWhenStale();

    UTexture* m_pBackTex = nullptr;
    KtServerSelectListCtrl* m_pList = nullptr;
    KtButton* m_pLoginButton = nullptr;
    KtButton* m_pCancelButton = nullptr;
    KtButton* m_pSortButton = nullptr;
    INT m_nLastServerID = 0;
    INT m_nSelectedServerID = -1;
    INT m_nPendingTimes = 0;
    INT m_nLockTimer = 0;
    INT m_bRequestLock = 0;
    INT m_bTimeStale = 0;
    BYTE m_MarkBits[MarkBytes] = {};
};

// The bulletin board's viewer: shows whole board pages and pages merged from the server's
// pieces, checks the values that a post sends, and holds repeated requests back with a page
// lock that clears when an answer is shown and every ten seconds.
#pragma once

#include "KtBBSPieces.h"
#include "KtHtmlViewer.h"

class KWINDOW_API KtBBSHtmlViewer : public KtHtmlViewer {
    DECLARE_CLASS(KtBBSHtmlViewer, KtHtmlViewer, 0, KWindow)
public:
    enum : INT { LockTimerID = (INT)0xFF032113, LockTimerInterval = 10000 };

    KtBBSHtmlViewer() = default;

    INT OnTimer(INT timerId) override;
    INT OnCreate() override;
    INT OnPaint(KtGDevice* device) override;
    const TCHAR* GetData(const TCHAR* name) override;
    INT OnAction(const TCHAR* text) override;
    INT OnHtmlButton(const TCHAR* text) override;

    // One answer of the server: a whole page (it begins with "<") or a piece.
    void SetHtmlBuffData(const TCHAR* text);
    // Clears the page lock, then shows the page.
    bool LoadHtmlFormString(const TCHAR* text);
    void MergeListBuff();
    void MergeReadBuff();
    void MergeWriteBuff();
    void ShowNoDataMessage(const TCHAR* name);
    // True (with its message) when the value of that name is too long.
    bool ShowLimitMessage(const TCHAR* name, INT length);

    void SetPageLock(INT lock) { m_bPageLock = lock; }
    INT IsPageLock() const { return m_bPageLock; }
    const KtBBSPieces& GetPieces() const { return m_Pieces; }

private:
    INT RunBoardAction(const TCHAR* text, bool sound);
    INT m_bPageLock = 0;
    KtBBSPieces m_Pieces;
};

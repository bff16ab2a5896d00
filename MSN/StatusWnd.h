// The messenger's status menu, dropped down from the messenger page: six presence states, appear
// offline (after a confirmation) and the option window. A release on the highlighted row runs
// it; the menu closes on any release and as soon as it loses the focus.
#pragma once

#include "KtWnd.h"

class Msn;
class MsnWnd;
class UTexture;

class KWINDOW_API StatusWnd : public KtWnd {
    DECLARE_CLASS(StatusWnd, KtWnd, 0, KWindow)
public:
    enum : INT { RowHeight = 17, RowCount = 8, OfflineRow = 6, OptionRow = 7 };

    StatusWnd() = default;
    StatusWnd(MsnWnd* owner, Msn* client) : m_pOwner(owner), m_pClient(client) {}

    void ReleaseFocus() override;
    INT OnCreate() override;
    INT OnDestroy() override;
    INT OnPaint(KtGDevice* device) override;
    INT OnMouseMove(WPARAM wParam, LPARAM lParam) override;
    INT OnLButtonUp(WPARAM wParam, LPARAM lParam) override;

    // The row under a screen point, or -1 outside the window (not bounded by the rows).
    INT GetRowAt(INT x, INT y) const;
    INT GetHighlight() const { return m_nHighlight; }
    INT GetRowCount() const { return m_Rows.Num(); }
    const FString& GetRowText(INT row) const { return m_Rows(row).Text; }

private:
    struct FRow {
        FString Text;
        UTexture* Icon = nullptr;
    };
    void RunRow(INT row);

    MsnWnd* m_pOwner = nullptr;
    Msn* m_pClient = nullptr;
    TArray<FRow> m_Rows;
    INT m_nHighlight = -1;
    UTexture* m_pFrameTex[9] = {};
    UTexture* m_pSelectTex[2] = {};
};

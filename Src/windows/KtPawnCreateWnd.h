// The character creation screen: the choices panel, the description panel, the buttons that
// turn and zoom onto the preview character (shown once race, class type and sex are chosen) and
// the menu panel with create and cancel. It keeps the server's recommended data, whose entries
// 3, 6, 9, 12, 15 and 18 go into the creation request.
#pragma once

#include "ConsoleSlotRecords.h"
#include "KtWnd.h"

class KtButton;
class KtExButton;
class KtPawnCreateFunctionWnd;
class KtPawnInfoWnd;
class KtPawnSetupWnd;

class KWINDOW_API KtPawnCreateWnd : public KtWnd {
    DECLARE_CLASS(KtPawnCreateWnd, KtWnd, 0, KWindow)
public:
    enum : INT { TurnLeftButtonID = 0x100D, TurnRightButtonID = 0x100E, ZoomButtonID = 0x1010, MSG_RefusedName = 204 };

    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    INT OnCreate() override;
    // The window's show; the camera buttons hidden.
    void ShowWindow() override;
    // The window's hide; the default characters back to their first appearance and facing.
    void HideWindow() override;
    // The choices and the description emptied.
    void Clear() override;

    virtual INT OnTurnLeft(INT pressed);
    virtual INT OnTurnRight(INT pressed);
    virtual INT ToggleZoom();
    virtual INT CancelCreate();
    virtual INT RequestCreate();

    void AddRecommandedData(const FRecommandedData& data) { m_Recommended = data; }
    const FRecommandedData& GetRecommandedData() const { return m_Recommended; }
    // The turn buttons and the zoom button of the current zoom, or none (which ends the zoom).
    void ShowCameraButtons(UBOOL show);
    // The server refused the creation: every choice cleared, or only the name emptied and focused.
    void ClearChoices();
    void ResetName();

    INT IsZoomed() const { return m_bZoomed; }
    KtPawnSetupWnd* GetSetupWnd() const { return m_pSetupWnd; }
    KtPawnInfoWnd* GetInfoWnd() const { return m_pInfoWnd; }
    KtExButton* GetTurnLeftButton() const { return m_pTurnLeftButton; }
    KtExButton* GetTurnRightButton() const { return m_pTurnRightButton; }
    KtButton* GetZoomInButton() const { return m_pZoomInButton; }
    KtButton* GetZoomOutButton() const { return m_pZoomOutButton; }
    KtPawnCreateFunctionWnd* GetFunctionWnd() const { return m_pFunctionWnd; }

private:
    INT Turn(INT pressed, FLOAT speed);

    KtPawnSetupWnd* m_pSetupWnd = nullptr;
    KtPawnInfoWnd* m_pInfoWnd = nullptr;
    FRecommandedData m_Recommended;
    KtExButton* m_pTurnLeftButton = nullptr;
    KtExButton* m_pTurnRightButton = nullptr;
    KtButton* m_pZoomInButton = nullptr;
    KtButton* m_pZoomOutButton = nullptr;
    KtPawnCreateFunctionWnd* m_pFunctionWnd = nullptr;
    INT m_bZoomed = 0;
};

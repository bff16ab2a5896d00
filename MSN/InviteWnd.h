// The invite picker of a conversation window: the player's online contacts who are not yet in
// the conversation; choosing one (double click or the invite button) calls that contact into
// the conversation's session. The contact becomes a participant when the server reports its
// arrival.
#pragma once

#include "KtWnd.h"

class InviteBox;
class KtButton;
class KtFrameCtrl;
class Msn;
class SwitchboardSession;
class UTexture;

class KWINDOW_API InviteWnd : public KtWnd {
    DECLARE_CLASS(InviteWnd, KtWnd, 0, KWindow)
public:
    enum : INT { FrameID = 0xA16, InviteBtnID = 0xA0F, CancelBtnID = 0xA10 };
    enum : INT { InstructionMessage = 1345 };

    InviteWnd() = default;
    InviteWnd(Msn* facade, SwitchboardSession* session) : m_pMsn(facade), m_pSession(session) {}

    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    INT OnCreate() override;
    INT OnDestroy() override;
    void Clear() override;
    INT OnPaint(KtGDevice* device) override;
    INT OnLButtonDblClick(WPARAM wParam, LPARAM lParam) override;

    // Refills the list from the forward list: online contacts who are not participants.
    void FillFriends();
    // Invites the selected contact (when there is one and a session) and hides the picker.
    INT InviteSelected();
    INT OnCancelBtn();

    void SetSession(SwitchboardSession* session) { m_pSession = session; }
    SwitchboardSession* GetSession() const { return m_pSession; }
    InviteBox* GetList() const { return m_pList; }

private:
    Msn* m_pMsn = nullptr;
    SwitchboardSession* m_pSession = nullptr;
    InviteBox* m_pList = nullptr;
    KtButton* m_pInviteBtn = nullptr;
    KtButton* m_pCancelBtn = nullptr;
    KtFrameCtrl* m_pFrame = nullptr;
    UTexture* m_pBackTex = nullptr;
};

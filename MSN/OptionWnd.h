// The messenger's settings window: the own nickname, the three group dialogs and six switches
// (sign-in, message and e-mail notices, sounds, do not disturb, hide all), kept in the engine's
// option globals and in section "Msn" of Option.ini. Every opening shows the saved values; OK
// saves, cancel only closes.
#pragma once

#include "KtWnd.h"

class KtButton;
class KtCheckBox;
class KtEditBox;
class KtFrameCtrl;
class Msn;
class MsnWnd;
class UTexture;

class KWINDOW_API OptionWnd : public KtWnd {
    DECLARE_CLASS(OptionWnd, KtWnd, 0, KWindow)
public:
    enum : INT {
        TitleBarID = 2643,
        NicknameEditID = 2586,
        AddGroupButtonID = 2587,
        RenameGroupButtonID = 2588,
        RemoveGroupButtonID = 2589,
        OKButtonID = 2583,
        CancelButtonID = 2584,
        OptionCount = 6,
    };

    // One switch: its key of section "Msn", the engine global that holds it and its title.
    struct FOption {
        const TCHAR* Key;
        INT* Global;
        INT Title;
    };
    // The six switches in their order ("LoginAlarm" ... "HideAll").
    static const FOption* GetOptions();
    // The six switches from section "Msn" of Option.ini into their globals; a key the file lacks
    // leaves its global's value.
    static void LoadSavedOptions();

    OptionWnd() = default;
    OptionWnd(MsnWnd* owner, Msn* client) : m_pOwner(owner), m_pClient(client) {}

    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    INT OnCreate() override;
    INT OnDestroy() override;
    void ShowWindow() override;
    INT OnPaint(KtGDevice* device) override;

    // The own nickname into the box and each switch from its global.
    void LoadOptions();
    // A nickname in the box is sent (changed or not), the switches go into their globals and
    // Option.ini, and the window closes.
    INT SaveOptions();
    INT OnAddGroupBtn();
    INT OnRenameGroupBtn();
    INT OnRemoveGroupBtn();
    INT OnCancelBtn();

    KtEditBox* GetNicknameEdit() const { return m_pNicknameEdit; }
    KtCheckBox* GetCheckBox(INT i) const { return i >= 0 && i < OptionCount ? m_pCheckBoxes[i] : nullptr; }

private:
    MsnWnd* m_pOwner = nullptr;
    Msn* m_pClient = nullptr;
    KtFrameCtrl* m_pTitleBar = nullptr;
    KtEditBox* m_pNicknameEdit = nullptr;
    KtButton* m_pAddGroupButton = nullptr;
    KtButton* m_pRenameGroupButton = nullptr;
    KtButton* m_pRemoveGroupButton = nullptr;
    KtCheckBox* m_pCheckBoxes[OptionCount] = {};
    KtButton* m_pOKButton = nullptr;
    KtButton* m_pCancelButton = nullptr;
    UTexture* m_pBackTex = nullptr;
};

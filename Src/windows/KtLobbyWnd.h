// The lobby: the screen between the server login and the game. Its four children are the select
// panel (character names and status), its own question box (delete, restore, rename), the
// start panel and the menu panel (back, new character, delete). It sends the lobby's requests
// through the console and drives the lobby scene through the engine console base.
#pragma once

#include "KtWnd.h"
#include "User.h"

class KtGaraDialogBox;
class KtLobbyFunctionWnd;
class KtLobbyStartWnd;
class KtPawnSelectWnd;

class KWINDOW_API KtLobbyWnd : public KtWnd {
    DECLARE_CLASS(KtLobbyWnd, KtWnd, 0, KWindow)
public:
    enum : INT {
        DeleteDialogKind = 0,
        RenameDialogKind = 91,
        IdleNotifyID = 0x10001,
        MSG_Delete = 78,
        MSG_TooManyCharacters = 77,
        MSG_UnshownName = 205,
        MSG_Rename = 2109,
        MSG_RenameAgain = 2110,
    };
    // The question box's answer to its owner (wParam 1 OK, 0 Cancel).
    enum : DWORD { DialogAnswerMessage = 0xF0000003u };

    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    INT OnCreate() override;
    INT OnDestroy() override;
    void ShowWindow() override;
    INT OnPaint(KtGDevice* device) override;
    // Enter starts the game; the key then goes the window's way. Always answers 1.
    INT OnKeyDown(WPARAM wParam, LPARAM lParam) override;

    // A notification the lobby takes and does nothing with.
    virtual INT OnIdleNotify();
    virtual INT OnDelCharacterAnswer(INT answer, INT lParam);
    virtual INT OnGameStart();
    virtual INT GameCancel();
    virtual INT NewCharacter();
    virtual INT DelCharacter();

    // Adds a character from the server's list: 0 (the record dropped) when the lobby holds 7.
    INT AddCharacterInfo(User record);
    void ClearCharacterInfo();
    // The server accepted the start: the lobby's sound and the intro music stop, the lobby empties.
    void ReceiveCharacterSelectedPacket();
    // The server asks for a new name of the selected character: the rename question.
    void NeedToChangeName(INT reason, const FString& name);
    // Starts the game with the selected character.
    void GameStart();

    // The enabled state of the delete and start buttons, and of all three buttons.
    void EnableSelectButtons(INT enable);
    void EnableAllButtons();
    // Stops the lobby's sound: the audio's voice stop with a fade of 1.5 seconds.
    static void StopLobbySound();

    INT GetCharacterCount() const { return m_nCharacterCount; }
    KtPawnSelectWnd* GetSelectWnd() const { return m_pSelectWnd; }
    KtGaraDialogBox* GetDialogBox() const { return m_pDialogBox; }
    KtLobbyStartWnd* GetStartWnd() const { return m_pStartWnd; }
    KtLobbyFunctionWnd* GetFunctionWnd() const { return m_pFunctionWnd; }

    // The colour of a name over a lobby pawn: white without criminal rate, deepening to red.
    static DWORD NameColor(INT criminalRate);

private:
    KtPawnSelectWnd* m_pSelectWnd = nullptr;
    KtGaraDialogBox* m_pDialogBox = nullptr;
    KtLobbyStartWnd* m_pStartWnd = nullptr;
    KtLobbyFunctionWnd* m_pFunctionWnd = nullptr;
    INT m_nCharacterCount = 0;
};

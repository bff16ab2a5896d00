// The chat window of a petition conversation between a player and a game master: the
// conversation's lines, an input line, and the buttons that start and end the petition session.
// Received petition lines arrive from the console's chat handling; a typed line goes out as
// petition chat, or, with builder authority, as a builder command.
#pragma once

#include "KtWnd.h"

class KtButton;
class KtEditBox;
class KtTextListBox;
class UTexture;

class KWINDOW_API KtGMPetitionWnd : public KtWnd {
    DECLARE_CLASS(KtGMPetitionWnd, KtWnd, 0, KWindow)
public:
    enum : INT {
        ConversationID = 0xF0A0C1,
        InputID = 0xF0A0C2,
        StartButtonID = 0xF0A0C3,
        EndButtonID = 0xF0A0C4,
        FrameID = 0xF0A0C5,
        MaxRows = 200,
        ShownRows = 17,
        LineGap = 17,
        MaxInput = 1024,
        // The chat type of the game master's lines (the player's own are 7).
        CHAT_PetitionGM = 6,
        CHAT_Petition = 7,
        Indent = 12,
    };
    enum : DWORD { COLOR_GMLine = 0xFFDCDCDC };

    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    INT OnCreate() override;
    INT OnDestroy() override;
    void ShowWindow() override;
    // Empties the input line, then the conversation.
    void Clear() override;
    INT OnPaint(KtGDevice* device) override;

    // The input line's events: a completed line is sent (below) and the line emptied.
    virtual INT OnEditBoxEvent(INT event);
    // The builder commands "startpet" and "endpet".
    virtual INT OnStartBtnClick();
    virtual INT OnEndBtnClick();
    // A received petition line; the game master's (type 6) in grey with its continuation rows
    // indented, any other in its own colour.
    void AddChatMessage(const TCHAR* text, DWORD colour, INT chatType, INT spare);

    KtEditBox* GetInput() const { return m_pInput; }
    KtTextListBox* GetConversation() const { return m_pConversation; }
    KtButton* GetStartButton() const { return m_pStartButton; }
    KtButton* GetEndButton() const { return m_pEndButton; }

private:
    // A builder command to the server, only with builder authority.
    static void SendBuilderCommand(const TCHAR* command);

    UTexture* m_pBackTexture = nullptr;
    KtEditBox* m_pInput = nullptr;
    KtTextListBox* m_pConversation = nullptr;
    KtButton* m_pStartButton = nullptr;
    KtButton* m_pEndButton = nullptr;
};

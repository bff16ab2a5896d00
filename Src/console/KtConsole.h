// The native root window: the one window, made by the console's start-up at the top-left
// corner with the screen's size, that creates and owns every window written in native code
// (the pre-game screens, chat, dialogs, viewers and the developer windows) and registers each
// with the UI states in which it shows. Definition windows are its children too.
#pragma once

#include "KWindowApi.h"
#include "KtPoint.h"
#include "KtWnd.h"

class KtAnnounceWnd;
class KtAuthWnd;
class KtBenchMarkResultWnd;
class KtCreditWnd;
class KtEulaWnd;
class KtGaraDialogBox;
class KtHtmlViewer;
class KtLoginFunctionWnd;
class KtLoginServerWnd;
class KtMessageWnd;
class KtServerSelectWnd;
class KtWarningWnd;
class UTexture;

// One speech balloon: the speaker, the second of the balloon clock when the line was shown, and
// the balloon's text. At most one per creature.
class KWINDOW_API KtChatMsgInfo {
public:
    INT GetCreatureID() const { return m_nCreatureID; }
    void SetCreatureID(INT id) { m_nCreatureID = id; }
    INT GetTimeStamp() const { return m_nTimeStamp; }
    void SetTimeStamp(INT stamp) { m_nTimeStamp = stamp; }
    const FString& GetMsg() const { return m_strMsg; }
    void SetMsg(const FString& text) { m_strMsg = text; }

private:
    INT m_nCreatureID = 0;
    INT m_nTimeStamp = 0;
    FString m_strMsg;
};

class KWINDOW_API KtConsole : public KtWnd {
    DECLARE_CLASS(KtConsole, KtWnd, 0, KWindow)
public:
    // Id and interval of the one-second timer of the speech balloons.
    enum : INT { BalloonTimerID = 0xFA0D05, BalloonTimerInterval = 1000 };
    // The icon of a whole-stack item drag.
    static const TCHAR* MoveAllItemTextureName() { return u"QxUI_Tz3.InventoryWnd.totalamount_ondragicon"; }

    KtConsole();

    // 1 when the window's own dispatch handled the message, else 0.
    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    INT OnCreate() override;
    INT OnDestroy() override;
    // The balloon clock; answers 1.
    INT OnTimer(INT timerId) override;
    void Clear() override {}
    // A child by name; failing that, a child by class name.
    KtWnd* FindChildWnd(const FString& name, INT recursive) override;
    // The base drop handling; a quick-slot item dragged from its quick-slot window and dropped
    // here leaves its slot (unless the quick slots are locked): 1 after such a removal, else 0.
    INT OnDropItem(WPARAM wParam, LPARAM lParam) override;

    // The frame control pressed last and the point where it was pressed.
    void SetFrameClickPoint(KtWnd* frame, INT x, INT y);
    KtPoint GetFrameClickPoint(KtWnd* window) const;
    KtWnd* GetClickedFrame() const { return m_pClickedFrame; }

    // The joypad radar rectangle: (x1, y1) and its size.
    void SetJoypadRadar(INT x1, INT y1, INT x2, INT y2);
    INT GetJoypadRadarX() const { return m_JoypadRadarX; }
    INT GetJoypadRadarY() const { return m_JoypadRadarY; }
    FLOAT GetJoypadRadarWidth() const { return m_fJoypadRadarWidth; }
    FLOAT GetJoypadRadarHeight() const { return m_fJoypadRadarHeight; }

    // Show and toggle commands of the hot keys. A script window that is not found, and a
    // native window that was not made, make them do nothing.
    void ToggleMessengerWnd();
    void ToggleXMasSealWnd();
    // "MainWnd" toggled (tab -1), or shown with the tab on top and its title; a request for the tab
    // already on top of the shown window hides it unless keepOpen is set.
    void ShowMainWnd(INT tab, bool keepOpen);
    void ShowSystemMenuWnd();
    void ShowOptionWnd();
    void ShowInventoryWnd();
    void ShowMinimapWnd(INT status);
    void ShowBoardWnd();
    void ShowMacroListWnd();
    void ShowGMWnd();

    // Native windows the console and the input rules reach; null for a window that was not made.
    KtWnd* GetChatWnd() const { return m_pChatWnd; }
    KtWnd* GetCreditWnd() const { return m_pCreditWnd; }
    KtWnd* GetLobbyWnd() const { return m_pLobbyWnd; }
    KtWnd* GetPawnCreateWnd() const { return m_pPawnCreateWnd; }
    KtWnd* GetMessengerWnd() const { return m_pMessengerWnd; }
    KtWnd* GetDebugConsole() const { return m_pDebugConsole; }
    KtWnd* GetGMPetitionWnd() const { return m_pGMPetitionWnd; }
    KtWnd* GetXMasSealWnd() const { return m_pXMasSealWnd; }
    KtWnd* GetPawnViewerWnd() const { return m_pPawnViewerWnd; }
    KtWnd* GetNpcViewerWnd() const { return m_pNpcViewerWnd; }
    KtWnd* GetMSViewerWnd() const { return m_pMSViewerWnd; }
    // The developer windows: the XML layer's debug output and the HTML test viewer.
    KtWnd* GetXMLDebugWnd() const { return m_pXMLDebugWnd; }
    KtWnd* GetTestHtmlViewer() const { return m_pTestHtmlViewer; }
    KtWnd* GetInventoryWnd() const { return m_pInventoryWnd; }
    KtWnd* GetMagicSkillWnd() const { return m_pMagicSkillWnd; }
    // The NPC page viewer, which the merchant and warehouse lists close; a test world may put a
    // plain window in its place.
    KtWnd* GetNPCHtmlViewer() const { return m_pNPCHtmlViewer; }
    void SetNPCHtmlViewer(KtWnd* viewer) { m_pNPCHtmlViewer = viewer; }
    // The NPC dialog of NPC pages (second 0) or of item pages (second 1).
    KtWnd* GetNPCHtmlViewer(INT second) const;
    // The first (first 1) or the second system dialog box, or null.
    KtGaraDialogBox* GetDialogBox(INT first) const;

    // ---- Message output (KtConsoleMessages.cpp) ----
    // A received chat line: routed by chat type to the chat window, the petition window or the
    // screen-message scripts, and shown as a speech balloon over the speaker.
    void AddChatMessage(INT creatureID, const TCHAR* name, const TCHAR* text, DWORD colour, INT chatType);
    // System message index as a system chat line in its colour, then UI event 580 with "Index".
    void AddSystemMessage(INT index, DWORD colour);
    // A text as a system line (display type 6: the screen-message events 1920 and 1930).
    void AddSystemMessage(const TCHAR* text, INT displayType, FColor colour);
    // The page commands "Link" and "Write" of an HTML viewer; 1 when carried out.
    INT ExecuteHtmlCommand(const TCHAR* command, KtHtmlViewer* viewer);
    // Signs the messenger out (its main window's reset).
    void ResetMessenger();
    // The balloon text of a line: at most 19 characters, a longer or equal text cut to its first
    // 19 followed by "...".
    static FString MakeBalloonText(const TCHAR* text);
    const TArray<KtChatMsgInfo*>& GetChatMsgInfos() const { return m_ChatMsgInfos; }

    // The pre-game windows (KtConsoleLogin.cpp), each null until made.
    KtAuthWnd* GetAuthWnd() const;
    KtLoginFunctionWnd* GetLoginFunctionWnd() const;
    KtWarningWnd* GetWarningWnd() const;
    KtEulaWnd* GetEulaWnd() const;
    KtAnnounceWnd* GetAnnounceWnd() const;
    KtLoginServerWnd* GetLoginServerWnd() const;
    // The server select window of the server select screen.
    KtServerSelectWnd* GetServerSelectWnd() const;
    KtMessageWnd* GetMessageWnd() const;
    KtBenchMarkResultWnd* GetBenchMarkResultWnd() const;
    KtWnd* GetLogoTexture() const { return m_pLogoTexture; }
    KtWnd* GetMiniLogoTexture() const { return m_pMiniLogoTexture; }

    // The warning dialog box (made hidden at the screen centre, 256 x 108), or null.
    KtWnd* GetWarningDialogBox() const { return m_pWarningDialogBox; }

    UTexture* GetMoveAllItemTexture() const { return m_pMoveAllItemTex; }
    INT GetBalloonTimer() const { return m_BalloonTimer; }
    INT GetElapsedSeconds() const { return m_nElapsedSeconds; }

    // One row of the registration of native windows with the UI states in which they show.
    struct FStateRow {
        KtWnd* KtConsole::*Member;
        const TCHAR* States[6];
    };
    // The rows in registration order.
    static const FStateRow* GetStateRows(INT& count);

private:
    // Hides a shown window or shows and focuses a hidden one; the interface sounds of the two
    // directions are given.
    static void ToggleWindow(KtWnd* window, INT hideSound, INT showSound);
    static void PlayInterfaceSound(INT sound);
    // The XML debug window: 1000 x 300, centred, in no UI state (KtConsoleXMLDebug.cpp).
    void CreateXMLDebugWnd();
    // The chat window: 348 x 187 at the bottom-left corner, in "GamingState" (KtConsoleChat.cpp).
    void CreateChatWnd();
    // The GM petition window: 310 x 412 at the left edge above the middle of the screen, titled
    // with system string 472; the seal window: 334 x 354 at the centre, titled with system
    // string 2; both remembered where the player leaves them (KtConsolePetition.cpp).
    void CreateGMPetitionWnd();
    // The debug console: a hidden bar across the bottom of the screen, 17 pixels high, on top
    // and transparent (KtConsolePetition.cpp).
    void CreateDebugConsole();
    void CreateXMasSealWnd();
    // The two NPC dialogs (KtConsoleHtml.cpp), and the HTML test viewer while the engine's
    // test-HTML flag is set.
    void CreateNPCHtmlViewers();
    void CreateTestHtmlViewer();
    // The developer viewers, unless the engine runs as a console or in network login
    // (KtConsoleViewers.cpp).
    void CreateViewers();
    // The messenger's main window: 256 x 401 at (384, 180), minimisable and stuckable, titled
    // with system string 999, its position saved; in "GamingState".
    void CreateMessengerWnd();
    // The native inventory and skill windows, hidden at the screen's right edge, in
    // "GamingState"; the item and skill list packets fill them (KtConsoleItemWindows.cpp).
    void CreateItemWindows();
    // The pre-game windows before the lobby (logos, login, login functions, warning, warning
    // dialog box, licence, announcement, server select, message bar) and after the character
    // creation (credits, benchmark result), in their order (KtConsoleLogin.cpp).
    void CreatePreGameWindows();
    void CreateCreditAndBenchMarkWnds();
    // The lobby and the character creation screen: each the whole root window but its bottom
    // 52 pixels (KtConsoleLobby.cpp).
    void CreateLobbyWnds();

    KtWnd* m_pDebugConsole = nullptr;
    KtWnd* m_pLoginServerWnd = nullptr;
    KtWnd* m_pLogoTexture = nullptr;
    KtWnd* m_pMiniLogoTexture = nullptr;
    KtWnd* m_pAuthWnd = nullptr;
    KtWnd* m_pLoginFunctionWnd = nullptr;
    KtWnd* m_pWarningWnd = nullptr;
    KtWnd* m_pEulaWnd = nullptr;
    KtWnd* m_pAnnounceWnd = nullptr;
    KtWnd* m_pMessageWnd = nullptr;
    KtWnd* m_pCreditWnd = nullptr;
    KtWnd* m_pLobbyWnd = nullptr;
    KtWnd* m_pPawnCreateWnd = nullptr;
    KtWnd* m_pWarningDialogBox = nullptr;
    KtWnd* m_pBenchMarkResultWnd = nullptr;
    KtWnd* m_pChatWnd = nullptr;
    KtWnd* m_pNPCHtmlViewer = nullptr;
    KtWnd* m_pNPCHtmlViewer2 = nullptr;
    KtWnd* m_pGMPetitionWnd = nullptr;
    KtWnd* m_pMessengerWnd = nullptr;
    KtWnd* m_pXMLDebugWnd = nullptr;
    KtWnd* m_pTestHtmlViewer = nullptr;
    KtWnd* m_pInventoryWnd = nullptr;
    KtWnd* m_pMagicSkillWnd = nullptr;
    KtWnd* m_pDialogBox = nullptr;
    KtWnd* m_pDialogBox2 = nullptr;
    KtWnd* m_pPawnViewerWnd = nullptr;
    KtWnd* m_pNpcViewerWnd = nullptr;
    KtWnd* m_pMSViewerWnd = nullptr;
    KtWnd* m_pXMasSealWnd = nullptr;
    UTexture* m_pMoveAllItemTex = nullptr;
    TArray<KtChatMsgInfo*> m_ChatMsgInfos;
    INT m_BalloonTimer = 0;
    INT m_nElapsedSeconds = 0;
    INT m_JoypadRadarX = 0;
    INT m_JoypadRadarY = 0;
    FLOAT m_fJoypadRadarWidth = 0.f;
    FLOAT m_fJoypadRadarHeight = 0.f;
    INT m_FrameClickX = 0;
    INT m_FrameClickY = 0;
    KtWnd* m_pClickedFrame = nullptr;
};

// The native chat window. Every typed chat line, every command line given as text and every
// chat line the interface shows passes through it: it tells plain chat from chat commands and
// builder commands, picks a plain line's channel from its first character, keeps the whisper
// names, applies flood control and hands the line to the console for the server; every shown
// line goes to the scripts (UI event 540) and, while the engine asks for it, into the text
// capture file.
#pragma once

#include "KConsoleCmdParser.h"
#include "KtChatMark.h"
#include "KtWnd.h"

class FArchive;
class KtTextBuffer;

// The whisper names typed or received, oldest first, at most 64; the current index and the
// browsing flag of the chat edit box's Up and Down keys.
class KWINDOW_API KtChatWhisperInfo {
public:
    enum : INT { MaxNames = 64 };
    ~KtChatWhisperInfo() { Empty(); }
    void Empty();
    INT Num() const { return m_Names.Num(); }
    const TCHAR* Name(INT index) const;

    TArray<KtTextBuffer*> m_Names;
    INT m_nCurrent = -1;
    INT m_bBrowsing = 0;
};

class KWINDOW_API KtChatWnd : public KtWnd {
    DECLARE_CLASS(KtChatWnd, KtWnd, 0, KWindow)
public:
    enum : INT {
        FloodTimerID = 0xF017,
        FloodTimerInterval = 1000,
        ChatEditBoxID = 0x1501,
        ChannelCount = 18,
        WhisperChannel = 2,
        LineBuffer = 1024,
        WhisperTargetSize = 32,
        JoinedTextSize = 100,
        ChatEvent = 540,
        FillEditEvent = 560,
    };
    // The command types of a typed line.
    enum : INT {
        CMD_None = KConsoleCmdParser::CMD_None,
        CMD_ServerBuilder = KConsoleCmdParser::CMD_BuilderServer,
        CMD_ClientBuilder = KConsoleCmdParser::CMD_BuilderClient,
        CMD_PlainChat = KConsoleCmdParser::CMD_Chat,
    };
    static constexpr DWORD NoticeColour = 0xFFB09B79;
    static constexpr DWORD DefaultColour = 0xFFDCDCDC;

    KtChatWnd();
    ~KtChatWnd() override;

    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    INT OnTimer(INT timerId) override;
    INT OnCreate() override;
    INT OnDestroy() override;
    void Clear() override;
    virtual void OpenTextCapture();
    virtual void CloseTextCapture();
    virtual void CaptureString(const TCHAR* text);
    virtual void CaptureString(INT) {}
    // Called by the console's frame tick: starts or stops the capture as GQxTextCapture asks.
    virtual void ProcessEvent();
    // The chat edit box's codes: 3 whisper name, 4 previous name, 5 next name; answers 1.
    virtual INT OnChatEditBox(INT code);

    // ---- Lines ----
    // The one entry for typed lines: plain chat, builder commands or a chat command.
    void ProcessChatLine(const TCHAR* line, INT selector);
    void ExecuteCommand(const TCHAR* line) { ProcessChatLine(line, 0); }
    // A command line of an HTML page's anchor: routed like a typed line, except that a builder
    // command (for the server or the client) is dropped whatever the player's authority, so a
    // page can never run one.
    void ExecuteCommandFromPage(const TCHAR* line);
    void ProcessNonCommandChatString(const TCHAR* line, INT selector);
    // The line with its predefined variables replaced, in out (LineBuffer characters).
    void CompleteSentenceWithoutPDV(TCHAR* out, const TCHAR* line);
    // The command type of a line: -1 for none, plain chat, a builder command or a command number.
    INT GetCommandType(const TCHAR* line);
    // A chat command by number (KtChatWndCommands.cpp).
    void ExecuteCommand(INT id);
    // A chat command by number that no typed line carries (the engine's action names): it reads
    // no words, rather than those left over from the last line the parser was given.
    void ExecuteCommandWithoutWords(INT id);
    // A builder command line ("//" for the server, "///" for the client).
    void ExecuteBuilderUnrealCommand(INT type, const TCHAR* line);

    // The prefix of a channel in ASCII (form 0) or full-width (form 1); empty for an unused one.
    static const TCHAR* GetChannelPrefix(INT channel, INT form);
    // The default channel of the chat tab's selector in the new chat mode.
    static INT GetSelectorChannel(INT selector);

    // ---- Whisper names ----
    void SetWhisperName(const TCHAR* name);
    void AddWhisperName(const TCHAR* name);
    void AttachWhisperName(const TCHAR* name);
    void ChangeWhisperName(BOOL up);
    const TCHAR* GetWhisperTarget() const { return m_szWhisperTarget; }
    const KtChatWhisperInfo& GetWhisperInfo() const { return m_WhisperInfo; }

    // One shown line to the scripts (UI event 540) and to the capture file.
    void AddChatMessage(const TCHAR* text, DWORD colour, INT type, INT sysType);

    KtChatMark& GetChatMark() { return m_ChatMark; }
    INT GetFloodTimer() const { return m_nTimerID; }
    UBOOL IsCapturing() const { return m_pCaptureWriter != nullptr; }

private:
    // Flood control then the send; 0 when refused (system message 966).
    UBOOL SendChecked(INT channel, const TCHAR* text, const TCHAR* target);
    // UI event 560 that fills the chat edit box.
    static void FillEditBox(const FString& text);

    // Command arguments (KtChatWndCommands.cpp).
    const TCHAR* NextToken();
    // Whether any word follows the last token handed out.
    UBOOL HasWords();
    FString RestOfLine();
    // The remaining tokens with their variables replaced, joined by one blank, cut to
    // JoinedTextSize - 1 characters.
    FString JoinedText();
    // Page 1-10 and slot 1-12 from the next two tokens (variables replaced) as
    // (page - 1) x 12 + slot - 1; -1 when either is missing or out of its range.
    INT QuickSlotNumber();
    void ShowUsageNotice();
    // The skill that the joined text names (commands 24 to 26); -1 with the usage notice when
    // no word follows, -1 when the game data knows no such skill.
    INT SkillByName();
    // The commands with rules of their own, one named function each, and their table
    // (KtChatWndCommands.cpp).
    struct FCommands;

    TCHAR m_szWhisperTarget[WhisperTargetSize] = {};
    KtChatWhisperInfo m_WhisperInfo;
    FArchive* m_pCaptureWriter = nullptr;
    INT m_nTimerID = 0;
    KtChatMark m_ChatMark;
    // The tokenizer of the typed line (blank, comma, tab and line feed separate tokens), which
    // also replaces the predefined variables ("%target", "%self", ...).
    KConsoleCmdParser m_Parser;
};

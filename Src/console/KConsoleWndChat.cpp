// The console's chat operations: the chat line to the server, the engine's command entries that
// the chat window runs, and the builder commands of the client with their short history.
#include "KConsoleWnd.h"

#include "EngineGlobals.h"
#include "FQxGameData.h"
#include "KtChatWnd.h"
#include "KtConsole.h"
#include "NetworkInterface.h"
#include "Parse.h"
#include "QxParamStack.h"
#include "UEngine.h"
#include "UViewport.h"
#include "User.h"

namespace {
// Received chat lines are unpacked, given a speaker name and a colour, and handed to the native
// root window, while typed lines are packed into a parameter stack for the network. Client builder
// commands take a separate road: ExecuteClientBuilderCommand checks the player's authority,
// carries out the few words it knows and gives the rest to the engine's viewport.
// AddToReCommandList fills a short numbered history, and the word "re" lists it or runs one entry
// through ExecuteClientBuilderCommand again.
const INT GReCommandKeep = 8;

// The colour and the type handed on of each received chat type (0 to 18); any other type is
// shown like type 0.
struct FChatTypeRow {
    DWORD Colour;
    INT Type;
};
const FChatTypeRow GChatTypes[] = {
    {0xFFDCDCDC, 0}, {0xFFFF7200, 1}, {0xFFFF00FF, 2}, {0xFF00FF00, 3}, {0xFF7D77FF, 4},
    {0xFFDCDCDC, 0}, {0xFF80FFFF, 6}, {0xFF80FFFF, 7}, {0xFFEAA5F5, 8}, {0xFF77FF99, 9},
    {0xFF80FFFF, 7}, {0xFFDCDCDC, 0}, {0xFFDCDCDC, 0}, {0xFFDCDCDC, 0}, {0xFFDCDCDC, 0},
    {0xFFFF9695, 7}, {0xFFFFF8B2, 7}, {0xFFDCDCDC, 0}, {0xFF7B7DF2, 7},
};
// The fixed speaker of chat type 10, a text of the game data.
const TCHAR* const GAnnouncerText = u"ChatAnnouncer";
}  // namespace

// The row count comes from the table itself, so a row added at its end widens the accepted range.
// Type 15 gives 0xFFFF9695 and type 7, while -1 and 19 both fall back to row 0.
void KConsoleWnd::GetChatTypeStyle(INT chatType, DWORD& colour, INT& type) {
    const INT rows = (INT)(sizeof(GChatTypes) / sizeof(GChatTypes[0]));
    const FChatTypeRow& row = chatType >= 0 && chatType < rows ? GChatTypes[chatType] : GChatTypes[0];
    colour = row.Colour;
    type = row.Type;
}

// 1 when the line was shown; 0 for an empty text (or without the native root window).
INT KConsoleWnd::DisplayChatMsg(QxParamStack& Stack) {
    guard(KConsoleWnd::DisplayChatMsg);
    // Each read moves on to the next value, so the order creature, type, speaker, text is part of
    // the contract with the caller.
    const INT creatureID = Stack.TopInt();
    const INT chatType = Stack.TopInt();
    const INT speakerCode = Stack.TopInt();
    const TCHAR* text = Stack.TopString();
    if (!text || !text[0] || !m_pConsole) return 0;
    const FString message(text);
    FString speaker;
    if (GQxGameData) {
        // Speaker codes carry an offset of 1000000: code 1012345 looks up NPC 12345. Type 10
        // ignores the code. A null name leaves the speaker empty and the line is still shown.
        const TCHAR* name = chatType == 10 ? GQxGameData->GetText(GAnnouncerText) : GQxGameData->GetNpcName(speakerCode - 1000000);
        if (name) speaker = name;
    }
    DWORD colour = 0;
    INT type = 0;
    GetChatTypeStyle(chatType, colour, type);
    m_pConsole->AddChatMessage(creatureID, *speaker, *message, colour, type);
    // Tests the received type, not the one handed on, because several received types share a
    // handed-on type.
    if (chatType == 2)
        if (KtChatWnd* chat = GetChatWnd()) chat->AddWhisperName(*speaker);
    return 1;
    unguard;
}

KtChatWnd* KConsoleWnd::GetChatWnd() const { return m_pConsole ? Cast<KtChatWnd>(m_pConsole->GetChatWnd()) : nullptr; }

// Returns 0 on both paths, so the answer says nothing about delivery. With GIsOnlyQxConsole set
// the line is only echoed in the chat window, and channel and target go unused.
INT KConsoleWnd::SendChatMsgToServer(INT channel, const TCHAR* text, const TCHAR* target) {
    guard(KConsoleWnd::SendChatMsgToServer);
    if (GIsOnlyQxConsole) {
        if (KtChatWnd* chat = GetChatWnd()) chat->AddChatMessage(text, KtChatWnd::DefaultColour, 0, 0);
        return 0;
    }
    QxParamStack stack(10);
    stack.PushBack(channel);
    stack.PushBack(text);
    stack.PushBack(target);
    if (NetworkInterface* network = GetNetwork()) network->SendChatMessage(stack);
    return 0;
    unguard;
}

void KConsoleWnd::ExecuteCommand(const TCHAR* Command) {
    if (KtChatWnd* chat = GetChatWnd()) chat->ExecuteCommand(Command);
}

void KConsoleWnd::ExecuteCommandFromAction(const TCHAR* Action) {
    KtChatWnd* chat = GetChatWnd();
    if (chat && GQxGameData) chat->ExecuteCommandWithoutWords(GQxGameData->GetCommandTypeFromAction(Action));
}

// ---------------------------------------------------------------------------------------------
// Builder commands

INT KConsoleWnd::GetBuilderAuthority() {
    // Outside a final release the authority is 1 without a look at the player. In a final release
    // a missing player means 0, which ExecuteClientBuilderCommand refuses.
    if (!IsFinalRelease()) return 1;
    const User* player = GetPlayerInfo();
    return player ? player->BuilderLevel : 0;
}

INT KConsoleWnd::PassCommandToUnreal(const TCHAR* command) {
    UViewport* viewport = GetFirstViewport();
    if (!viewport || !command) return 0;
    return viewport->Exec(command, *GLog) ? 1 : 0;
}

UBOOL KConsoleWnd::ExecuteClientBuilderCommand(FString command) {
    guard(KConsoleWnd::ExecuteClientBuilderCommand);
    const INT authority = GetBuilderAuthority();
    if (authority == 0 || command.IsEmpty()) return 0;
    // Level 9 is a narrow right, not a high one: "stat fps" is the one command it lets through.
    if (authority == 9 && !(command == FString(u"stat fps"))) return 0;
    // ParseCommand moves stream past a word it matches, so the branches read their argument from
    // stream, while the fallback at the end passes on the whole command.
    const TCHAR* stream = *command;
    if (ParseCommand(&stream, u"ReloadUI")) {
        ReloadXMLUINextTick();
        return 1;
    }
    if (ParseCommand(&stream, u"UIDebug")) {
        if (KtWnd* debug = m_pConsole ? m_pConsole->GetXMLDebugWnd() : nullptr) debug->ShowWindow();
        return 1;
    }
    if (ParseCommand(&stream, u"SetState")) {
        while (*stream == u' ') ++stream;
        m_UIGameStateManager.SetState(FString(stream));
        return 1;
    }
    if (ParseCommand(&stream, u"re")) {
        while (*stream == u' ') ++stream;
        if (!*stream) {
            PrintReCommandList();
        } else {
            // Text that is no number gives 0 and falls outside the range. It is ignored, yet the
            // command still counts as handled.
            const INT n = appAtoi(stream);
            if (n >= 1 && n <= GReCommandKeep) ExecuteReCommand(n);
        }
        return 1;
    }
    return PassCommandToUnreal(*command);
    unguard;
}

void KConsoleWnd::AddToReCommandList(FString command) {
    const TCHAR* stream = *command;
    // An entry such as "re 1" stored as number 1 would run itself without end, so these commands
    // are not kept.
    if (ParseCommand(&stream, u"re")) return;
    // Dropping the oldest entry shifts the numbers: after a ninth command the former number 2
    // answers to 1.
    if (m_ReCommands.Num() >= GReCommandKeep) m_ReCommands.Remove(0);
    m_ReCommands.AddItem(command);
}

void KConsoleWnd::ExecuteReCommand(INT n) {
    // Numbers count from 1 as in the printed list, so 3 runs m_ReCommands(2). The bound here is
    // the present count, which may be below GReCommandKeep.
    if (n >= 1 && n <= m_ReCommands.Num()) ExecuteClientBuilderCommand(m_ReCommands(n - 1));
}

void KConsoleWnd::PrintReCommandList() {
    KtChatWnd* chat = GetChatWnd();
    if (!chat) return;
    chat->AddChatMessage(u"SYS: Client Builder Command History.", KtChatWnd::DefaultColour, 0, 0);
    for (INT i = 0; i < m_ReCommands.Num(); ++i)
        chat->AddChatMessage(*FString::Printf(u"SYS: %d : %s", i + 1, *m_ReCommands(i)), KtChatWnd::DefaultColour, 0, 0);
    chat->AddChatMessage(u"SYS: ///re commandNo", KtChatWnd::DefaultColour, 0, 0);
}

void KConsoleWnd::SendBypassBuildCmd(FString Command) {
    QxParamStack stack(10);
    // Command is this function's own copy, so the pushed text lives until the request returns.
    stack.PushBack(*Command);
    RequestBuilderCommand(stack);
}

INT KConsoleWnd::ExecutionConsole(const TCHAR* Command) {
    const TCHAR* stream = Command;
    if (!stream || !ParseCommand(&stream, u"SetState")) return 0;
    while (*stream == u' ') ++stream;
    SetUIState(FString(stream));
    return 1;
}

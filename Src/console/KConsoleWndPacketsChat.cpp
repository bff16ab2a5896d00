// Packet operations of received chat: a chat line from the server, shown through the native
// root window in the colour of its chat type; the copy of another player's chat that a game
// master observes (the snoop window's event); and the notice that mail has arrived. The texts
// are other players' own: they reach the scripts only through KtParam::AddOutsideText.
#include "KConsoleWnd.h"

#include "FQxGameData.h"
#include "KPacketFields.h"
#include "KtChatWnd.h"
#include "KtConsole.h"
#include "KtParam.h"
#include "QxParamStack.h"
#include "XMLUIManager.h"

#include <vector>

namespace {
enum : INT { CHAT_Whisper = 2, CHAT_Announce = 10, CHAT_Nameless = 18 };
// The system string that names the speaker of an announcement.
const INT GAnnouncerString = 328;

// The colour and the type handed on of each received chat type; any other is shown as type 0.
struct FReceivedChatStyle {
    INT ChatType;
    DWORD Colour;
    INT Type;
};
const FReceivedChatStyle GReceivedChatStyles[] = {
    {1, 0xFFFF7200, 1},   {2, 0xFFFF00FF, 2},   {3, 0xFF00FF00, 3},   {4, 0xFF7D77FF, 4},
    {6, 0xFF80FFFF, 6},   {7, 0xFF80FFFF, 7},   {8, 0xFFEAA5F5, 8},   {9, 0xFF77FF99, 9},
    {10, 0xFF80FFFF, 10}, {11, 0xFFFF7200, 1},  {14, 0xFFDCDCDC, 14}, {15, 0xFFFF9695, 15},
    {16, 0xFFFFF8B2, 16}, {17, 0xFF408CFF, 17}, {18, 0xFF00FFFF, 18},
};
const FReceivedChatStyle GOtherChatStyle = {0, 0xFFDCDCDC, 0};

const FReceivedChatStyle& ReceivedChatStyle(INT chatType) {
    for (const FReceivedChatStyle& style : GReceivedChatStyles)
        if (style.ChatType == chatType) return style;
    return GOtherChatStyle;
}
}  // namespace

void KConsoleWnd::ReceiveChatMessage(QxParamStack& Stack) {
    guard(KConsoleWnd::ReceiveChatMessage);
    const INT creatureID = Stack.TopInt();
    const INT chatType = Stack.TopInt();
    const FString speaker = KPacketFields::PopText(Stack);
    const TCHAR* popped = Stack.TopString();
    if (!popped) return;
    // The bad-word filter masks in place, in a copy of the message.
    std::vector<TCHAR> message(popped, popped + appStrlen(popped) + 1);
    FilterBadWords(message.data(), (INT)message.size());
    const FReceivedChatStyle& style = ReceivedChatStyle(chatType);
    FString name = speaker;
    if (chatType == CHAT_Announce) name = FString(GQxGameData ? GQxGameData->GetSystemString(GAnnouncerString) : nullptr);
    if (m_pConsole)
        m_pConsole->AddChatMessage(creatureID, chatType == CHAT_Nameless ? nullptr : *name, message.data(), style.Colour,
                                   style.Type);
    // A whisper's speaker joins the whisper-name history after the line is shown.
    if (chatType == CHAT_Whisper)
        if (KtChatWnd* chat = GetChatWnd()) chat->AddWhisperName(*speaker);
    unguard;
}

void KConsoleWnd::OnExMailArrivedPacket() {
    KtParam param;
    param.AddParam(u"IdxMail", 0);
    XMLUIManager::RaiseUIEvent(1530, param.GetString());
}

// Every value is popped first; a copy without its chat message is no line.
void KConsoleWnd::GMSnoop(QxParamStack& Stack) {
    guard(KConsoleWnd::GMSnoop);
    const INT snoopID = Stack.TopInt();
    const FString snoopName = KPacketFields::PopText(Stack);
    const INT creatureID = Stack.TopInt();
    const INT type = Stack.TopInt();
    const FString characterName = KPacketFields::PopText(Stack);
    const TCHAR* message = Stack.TopString();
    if (!message) return;
    KtParam param;
    param.AddParam(u"SnoopID", snoopID);
    param.AddOutsideText(u"SnoopName", snoopName);
    param.AddParam(u"CreatureID", creatureID);
    param.AddParam(u"Type", type);
    param.AddOutsideText(u"CharacterName", characterName);
    param.AddOutsideText(u"ChatMessage", FString(message));
    XMLUIManager::RaiseUIEvent(2410, param.GetString());
    unguard;
}

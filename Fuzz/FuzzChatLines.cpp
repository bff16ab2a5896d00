// Feeds arbitrary UTF-16 lines to the chat window. Typed lines go through the line routing (plain
// chat on every channel and whispers, in either chat mode and with any tab selector; chat
// commands with their words; builder commands; the command lines of HTML pages); a chat command
// may also be run by any number with the rest of the input as its words. Received lines go
// through the bad-word filter, the shown-line event and the whisper history. The whisper history
// keeps at most 64 names shorter than 24 characters, the whisper target stays terminated within
// its buffer, flood control remembers no more than its bound of sentences, a filtered text stays
// within its buffer, and nothing here may crash.
#include "EngineGlobals.h"
#include "FQxGameData.h"
#include "FuzzSupport.h"
#include "KConsoleWnd.h"
#include "KModuleState.h"
#include "KtChatWnd.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// The game data of the chat: a command word for each command that reads words, the bad words
// and their mask.
FQxGameData& ChatGameData() {
    static FQxGameData data = [] {
        FQxGameData d;
        const INT numbers[] = {1, 12, 16, 18, 24, 25, 27, 29, 36, 44, 45, 80, 84, 85, 94, 98, 111, 200};
        for (INT number : numbers) {
            FQxCommandData command;
            command.Command = FString::Printf(u"c%d", number);
            command.Number = number;
            d.Commands.AddItem(command);
        }
        FQxMSCommandData skill;
        skill.SkillID = 101;
        skill.Command = u"ember";
        d.SkillCommands.AddItem(skill);
        d.BadWords.AddItem(u"grub");
        d.BadWords.AddItem(u"mud");
        d.BadWordMask = u"****";
        return d;
    }();
    return data;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSilenceLogs();
    const size_t count = size / 2;
    if (count == 0) return 0;
    std::vector<TCHAR> units(count + 1, 0);
    std::memcpy(units.data(), data, count * 2);
    // First unit: the way in (low 3 bits) and a selector or command number (the rest).
    const INT way = units[0] & 7;
    const INT number = (units[0] >> 3) & 0x7F;
    const FString line = FString(*FString(units.data() + 1, (INT)(count - 1)));

    GQxGameData = &ChatGameData();
    static KConsoleWnd* console = ConstructObject<KConsoleWnd>();
    static KtChatWnd* chat = ConstructObject<KtChatWnd>();
    KModule().Console = console;
    GIsOldChat = way == 1 ? 1 : 0;

    switch (way) {
    case 0:
    case 1: chat->ProcessChatLine(*line, number % 6); break;
    case 2: chat->ExecuteCommandFromPage(*line); break;
    case 3: {
        // A command by number, its words after a command word.
        chat->GetCommandType(*(FString(u"/c ") + line));
        chat->ExecuteCommand(number);
        break;
    }
    default: {
        // A received line: filtered in its buffer, shown, its speaker kept when it whispers.
        TCHAR text[KConsoleWnd::NAME_BUFFER + 1];
        text[KConsoleWnd::NAME_BUFFER] = 0x5A5A;
        appStrncpy(text, *line, KConsoleWnd::NAME_BUFFER);
        KConsoleWnd::FilterBadWords(text, KConsoleWnd::NAME_BUFFER);
        if (text[KConsoleWnd::NAME_BUFFER] != 0x5A5A || appStrlen(text) >= KConsoleWnd::NAME_BUFFER) __builtin_trap();
        chat->AddChatMessage(text, 0xFFDCDCDC, number % 20, number);
        const INT blank = line.InStr(u" ");
        chat->AddWhisperName(*(blank >= 0 ? line.Left(blank) : line));
        chat->OnChatEditBox(3 + number % 3);
        break;
    }
    }
    chat->OnTimer(KtChatWnd::FloodTimerID);

    const KtChatWhisperInfo& history = chat->GetWhisperInfo();
    if (history.Num() > KtChatWhisperInfo::MaxNames) __builtin_trap();
    for (INT i = 0; i < history.Num(); ++i)
        if (!history.Name(i) || appStrlen(history.Name(i)) >= 24) __builtin_trap();
    if (appStrlen(chat->GetWhisperTarget()) >= KtChatWnd::WhisperTargetSize) __builtin_trap();
    if (chat->GetChatMark().GetSentenceCount() > KtChatMark::MaxSentences) __builtin_trap();

    KModule().Console = nullptr;
    GQxGameData = nullptr;
    return 0;
}

// The hero's words, with the listed bad words masked. A text longer than the working buffer is
// refused instead of cut or written past it.
#include "FeatureNatives.h"
#include "KConsoleWnd.h"

#include "UFeatureAPIClasses.h"

using namespace FeatureNatives;

namespace {
constexpr INT WordsBuffer = 1024;
}

void UHeroTowerAPI::execRequestWriteHeroWords(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(Words);
    P_FINISH;
    KConsoleWnd* console = Console();
    TCHAR buffer[WordsBuffer] = {};
    if (!console || !FilterIntoBuffer(Words, buffer, WordsBuffer, u"RequestWriteHeroWords")) return;
    console->RequestWriteHeroWords(FString(buffer));
}

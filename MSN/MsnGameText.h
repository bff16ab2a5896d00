// The messenger windows' texts from the engine's game data: system messages and system strings
// by number (an empty text when the game data lacks the number), and the "$s1" / "$s2"
// substitution the windows do themselves. Every text a window builds is held to the size of the
// working text it is formatted in, so that no text grows past what its window keeps.
#pragma once

#include "FString.h"
#include "KWindowApi.h"

class KWINDOW_API MsnGameText {
public:
    // The sizes of the working texts, terminating zero included.
    enum : INT { LineText = 2048, HeaderText = 1024, NoticeText = 260 };

    static FString SystemMessage(INT number);
    static FString SystemString(INT number);
    // The text cut to fit a working text of that size.
    static FString Fit(const FString& text, INT size);
    // Replaces every "$s1" (or "$s2") by the value; answers whether the text held one.
    static bool Substitute(FString& text, const TCHAR* parameter, const FString& value);
};

// Chat flood control of a chat input line: every line about to be sent raises a total mark with
// its length, and a line sent before raises its own sentence mark faster on each repetition.
// Above the block threshold the sender is blocked until a once-a-second reduction brings every
// mark down again. This is the edit box's variant, whose notices go to the scripts as UI event
// 1600.
#pragma once

#include "KWindowApi.h"
#include "FString.h"
#include "TArray.h"

class KWINDOW_API KtChatMark {
public:
    enum : INT {
        BlockThreshold = 20000,
        ReleaseThreshold = 10000,
        Reduction = 200,
        PerCharacter = 60,
        PerLine = 100,
        SentenceBase = 2000,
    };

    INT GetChatLimit() const { return m_bBlocked; }
    void ClearData();
    // Records a line about to be sent (null: nothing).
    void UpdateMarkInMatch(INT length, const TCHAR* text);
    // The periodic reduction.
    void ReduceMarkInMatch();

    INT GetTotal() const { return m_nTotal; }
    INT GetSentenceCount() const { return m_Sentences.Num(); }

    static INT GetSpeedMark(INT length, INT total);
    static INT GetSentence(INT mark);

private:
    struct FSentence {
        FString Text;
        INT Mark = 0;
    };
    // UI event 1600 with the text of a system message and the notice colour.
    static void RaiseNotice(INT systemMessage);
    void Block();

    INT m_nTotal = 0;
    INT m_bBlocked = 0;
    TArray<FSentence> m_Sentences;
};

// Chat flood control: every line about to be sent raises a total mark with its length, and a
// line sent before raises its own sentence mark faster on each repetition. Above the block
// threshold the sender is blocked until a once-a-second reduction brings every mark down again.
// The chat window's notices are system messages (UpdateMark, ReduceMark); the chat edit box's
// go to the scripts as UI event 1600 (UpdateMarkInMatch, ReduceMarkInMatch).
#pragma once

#include "KWindowApi.h"
#include "FString.h"
#include "KtTextBuffer.h"
#include "TArray.h"

// The thresholds and rates of the flood control.
class KWINDOW_API KtChatLimit {
public:
    INT m_nMarkOver = 20000;     // a mark above it blocks
    INT m_nChatLimit = 10000;    // the block lifts only when no mark is above it
    INT m_nThird = 100000;       // kept, read by no operation
    INT m_nReduction = 200;      // subtracted from every mark at each reduction
    INT m_nPerCharacter = 60;
    INT m_nPerLine = 100;
    INT m_nSentenceBase = 2000;  // first mark of a new sentence, constant part of a repeat
    FLOAT m_fFactor = 0.1f;      // share of the existing mark added on each line

    UBOOL IsMarkOver(INT mark) const { return mark > m_nMarkOver; }
    UBOOL IsChatLimit(INT mark) const { return mark > m_nChatLimit; }
    // per character x length + per line + factor x total, truncated toward zero.
    INT GetSpeedMark(INT length, INT total) const;
    // factor x mark + sentence base, truncated toward zero.
    INT GetSentence(INT mark) const;
};

// One remembered sentence: its text and its mark.
class KWINDOW_API KtChatData {
public:
    KtTextBuffer m_Text;
    INT m_nMark = 0;
};

class KWINDOW_API KtChatMark {
public:
    enum : INT {
        BlockThreshold = 20000,
        ReleaseThreshold = 10000,
        Reduction = 200,
        PerCharacter = 60,
        PerLine = 100,
        SentenceBase = 2000,
        // The most sentences remembered at once; a new one beyond drops the oldest.
        MaxSentences = 512,
    };

    KtChatMark() = default;
    ~KtChatMark() { ClearData(); }
    KtChatMark(const KtChatMark&) = delete;
    KtChatMark& operator=(const KtChatMark&) = delete;

    INT GetChatLimit() const { return m_bBlocked; }
    // Total and flag to 0, every sentence forgotten; a block is lifted silently.
    void ClearData();
    // Records a line about to be sent (null: nothing); a new block shows system messages 964
    // and 1078 in the notice colour.
    void UpdateMark(INT length, const TCHAR* text);
    // The periodic reduction; a lifted block shows system message 965.
    void ReduceMark();
    // The same two with the notices raised as UI event 1600 (the chat edit box's).
    void UpdateMarkInMatch(INT length, const TCHAR* text);
    void ReduceMarkInMatch();

    INT GetTotal() const { return m_nTotal; }
    INT GetSentenceCount() const { return m_Sentences.Num(); }
    INT GetSentenceMark(INT index) const;
    const KtChatLimit& GetLimit() const { return m_Limit; }

    static INT GetSpeedMark(INT length, INT total) { return KtChatLimit().GetSpeedMark(length, total); }
    static INT GetSentence(INT mark) { return KtChatLimit().GetSentence(mark); }

private:
    using FNotice = void (*)(INT systemMessage);
    void Update(INT length, const TCHAR* text, FNotice notice);
    void Reduce(FNotice notice);
    void Block(FNotice notice);

    INT m_nTotal = 0;
    INT m_bBlocked = 0;
    KtChatLimit m_Limit;
    TArray<KtChatData*> m_Sentences;
};

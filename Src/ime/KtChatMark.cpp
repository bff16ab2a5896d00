#include "KtChatMark.h"

#include "FQxGameData.h"
#include "KtParam.h"
#include "XMLUIManager.h"

#include <cstring>

namespace {
constexpr FLOAT GFactor = 0.1f;
constexpr INT GChatNoticeEvent = 1600;
// The notice colour 0xFFB09B79 by bytes.
constexpr INT GNoticeR = 176, GNoticeG = 155, GNoticeB = 121, GNoticeA = 255;
}

INT KtChatMark::GetSpeedMark(INT length, INT total) {
    return (INT)((FLOAT)(PerCharacter * length + PerLine) + GFactor * (FLOAT)total);
}

INT KtChatMark::GetSentence(INT mark) { return (INT)(GFactor * (FLOAT)mark + (FLOAT)SentenceBase); }

void KtChatMark::ClearData() {
    m_nTotal = 0;
    m_bBlocked = 0;
    m_Sentences.Empty();
}

void KtChatMark::RaiseNotice(INT systemMessage) {
    KtParam param;
    const FQxSystemMsgData* msg = GQxGameData ? GQxGameData->GetSystemMsgData(systemMessage) : nullptr;
    param.AddParam(TEXT("Msg"), msg ? msg->Text : FString());
    param.AddParam(TEXT("ColorR"), GNoticeR);
    param.AddParam(TEXT("ColorG"), GNoticeG);
    param.AddParam(TEXT("ColorB"), GNoticeB);
    param.AddParam(TEXT("ColorA"), GNoticeA);
    XMLUIManager::RaiseUIEvent(GChatNoticeEvent, param.GetString());
}

void KtChatMark::Block() {
    m_bBlocked = 1;
    RaiseNotice(964);
    RaiseNotice(1078);
}

void KtChatMark::UpdateMarkInMatch(INT length, const TCHAR* text) {
    if (!text) return;
    m_nTotal += GetSpeedMark(length, m_nTotal);
    if (!m_bBlocked && m_nTotal > BlockThreshold) Block();
    for (FSentence& s : m_Sentences) {
        // Exact comparison: lines that differ in letter case are different sentences.
        if (appStrcmp(*s.Text, text) != 0) continue;
        s.Mark += GetSentence(s.Mark);
        if (!m_bBlocked && s.Mark > BlockThreshold) Block();
        return;
    }
    FSentence added;
    added.Text = text;
    added.Mark = SentenceBase;
    m_Sentences.AddItem(added);
}

void KtChatMark::ReduceMarkInMatch() {
    m_nTotal = m_nTotal - Reduction < 0 ? 0 : m_nTotal - Reduction;
    UBOOL release = m_nTotal <= ReleaseThreshold;
    for (FSentence& s : m_Sentences) {
        s.Mark = s.Mark - Reduction < 0 ? 0 : s.Mark - Reduction;
        if (s.Mark > ReleaseThreshold) release = 0;
    }
    if (m_bBlocked && release) {
        m_bBlocked = 0;
        RaiseNotice(965);
    }
}

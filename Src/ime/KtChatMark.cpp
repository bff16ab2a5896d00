#include "KtChatMark.h"

#include "FQxGameData.h"
#include "KConsoleServices.h"
#include "KModuleState.h"
#include "KtParam.h"
#include "XMLUIManager.h"

#include <limits>

namespace {
constexpr INT GChatNoticeEvent = 1600;
constexpr DWORD GNoticeColour = 0xFFB09B79;

// The chat window's notice: a system message in the notice colour.
void SystemNotice(INT systemMessage) {
    if (KConsoleServices* console = KConsoleServices::Get()) console->AddSystemMessage(systemMessage, GNoticeColour);
}

// The chat edit box's notice: UI event 1600 with the message's text and the colour's bytes.
void EventNotice(INT systemMessage) {
    KtParam param;
    const FQxSystemMsgData* msg = GQxGameData ? GQxGameData->GetSystemMsgData(systemMessage) : nullptr;
    param.AddParam(TEXT("Msg"), msg ? msg->Text : FString());
    param.AddParam(TEXT("ColorR"), (INT)((GNoticeColour >> 16) & 0xFF));
    param.AddParam(TEXT("ColorG"), (INT)((GNoticeColour >> 8) & 0xFF));
    param.AddParam(TEXT("ColorB"), (INT)(GNoticeColour & 0xFF));
    param.AddParam(TEXT("ColorA"), (INT)((GNoticeColour >> 24) & 0xFF));
    XMLUIManager::RaiseUIEvent(GChatNoticeEvent, param.GetString());
}
}  // namespace

namespace {
// A mark saturates at the largest INT: lines sent faster than the reduction make the marks grow
// by a tenth each time, and a wrapped (negative) mark would lift the block it stands for.
constexpr INT GMarkCeiling = std::numeric_limits<INT>::max();
INT Saturate(DOUBLE value) {
    return value >= (DOUBLE)GMarkCeiling ? GMarkCeiling : value <= -(DOUBLE)GMarkCeiling ? -GMarkCeiling : (INT)value;
}
INT SaturatedSum(INT a, INT b) { return Saturate((DOUBLE)a + (DOUBLE)b); }
}  // namespace

INT KtChatLimit::GetSpeedMark(INT length, INT total) const {
    // The integer part is exact and the factor's part a 32-bit float, summed in floating point
    // as the rule has it; a value beyond the largest INT saturates.
    const DOUBLE integral = (DOUBLE)m_nPerCharacter * length + m_nPerLine;
    if (integral >= (DOUBLE)GMarkCeiling || integral <= -(DOUBLE)GMarkCeiling) return Saturate(integral);
    return Saturate((DOUBLE)((FLOAT)(INT)integral + m_fFactor * (FLOAT)total));
}

INT KtChatLimit::GetSentence(INT mark) const {
    return Saturate((DOUBLE)(m_fFactor * (FLOAT)mark + (FLOAT)m_nSentenceBase));
}

INT KtChatMark::GetSentenceMark(INT index) const {
    return index >= 0 && index < m_Sentences.Num() ? m_Sentences(index)->m_nMark : 0;
}

void KtChatMark::ClearData() {
    m_nTotal = 0;
    m_bBlocked = 0;
    for (KtChatData* sentence : m_Sentences) delete sentence;
    m_Sentences.Empty();
}

void KtChatMark::Block(FNotice notice) {
    m_bBlocked = 1;
    notice(964);
    notice(1078);
}

void KtChatMark::Update(INT length, const TCHAR* text, FNotice notice) {
    if (!text) return;
    m_nTotal = SaturatedSum(m_nTotal, m_Limit.GetSpeedMark(length, m_nTotal));
    if (!m_bBlocked && m_Limit.IsMarkOver(m_nTotal)) Block(notice);
    for (KtChatData* s : m_Sentences) {
        // Exact comparison: lines that differ in letter case are different sentences.
        if (appStrcmp(s->m_Text.GetText() ? s->m_Text.GetText() : TEXT(""), text) != 0) continue;
        s->m_nMark = SaturatedSum(s->m_nMark, m_Limit.GetSentence(s->m_nMark));
        if (!m_bBlocked && m_Limit.IsMarkOver(s->m_nMark)) Block(notice);
        return;
    }
    // The list is bounded: a sender of ever new lines drops the oldest one remembered.
    if (m_Sentences.Num() >= MaxSentences) {
        delete m_Sentences(0);
        m_Sentences.Remove(0);
    }
    KtChatData* added = new KtChatData;
    added->m_Text.Append(text);
    added->m_nMark = m_Limit.m_nSentenceBase;
    m_Sentences.AddItem(added);
}

void KtChatMark::Reduce(FNotice notice) {
    m_nTotal = Max(m_nTotal - m_Limit.m_nReduction, 0);
    UBOOL release = !m_Limit.IsChatLimit(m_nTotal);
    for (INT i = 0; i < m_Sentences.Num();) {
        KtChatData* s = m_Sentences(i);
        s->m_nMark = Max(s->m_nMark - m_Limit.m_nReduction, 0);
        if (m_Limit.IsChatLimit(s->m_nMark)) release = 0;
        // A sentence whose mark is back at 0 counts exactly like a new one (a repeat would raise
        // it to the sentence base, as a first sending does), so it is forgotten.
        if (s->m_nMark == 0) {
            delete s;
            m_Sentences.Remove(i);
        } else {
            ++i;
        }
    }
    if (m_bBlocked && release) {
        m_bBlocked = 0;
        notice(965);
    }
}

void KtChatMark::UpdateMark(INT length, const TCHAR* text) { Update(length, text, &SystemNotice); }
void KtChatMark::ReduceMark() { Reduce(&SystemNotice); }
void KtChatMark::UpdateMarkInMatch(INT length, const TCHAR* text) { Update(length, text, &EventNotice); }
void KtChatMark::ReduceMarkInMatch() { Reduce(&EventNotice); }

/*
 * Copies the system's candidate list into a byte record and shows one page of it in a candidate
 * box. OpenCandidateList fetches the record, works out the page start and calls FillCandidateBox,
 * which fills the box and asks the parent where the caret is. The answer comes back as
 * KIME_CANDPOS, and OnCandidatePos then places and shows the box. The getters read the record
 * through HeaderWord and bound its values, so they can be called without a list.
 */
#include "KtKeptContextIME.h"

#include "KEditText.h"
#include "KReadingString.h"
#include "KtCandidateBox.h"
#include "KtIMEManager.h"
#include "Win32.h"

#include <cstring>

IMPLEMENT_CLASS(KtKeptContextIME)

namespace {
// A CANDIDATELIST starts with six DWORDs, 24 bytes; the candidates' text offsets follow from word
// 6 on.
constexpr INT GHeaderWords = 6;
}

INT KtKeptContextIME::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    guard(KtKeptContextIME::DispatchWndMsg);
    // The base hands every input-method message to its (virtual) handler once.
    if (KtIME::DispatchWndMsg(message, wParam, lParam)) return 1;
    if (message == KIME_CANDPOS) return OnCandidatePos((INT)wParam, (INT)lParam) ? 1 : 0;
    return 0;
    unguard;
}

INT KtKeptContextIME::OnCreate() {
    guard(KtKeptContextIME::OnCreate);
    KtIME::OnCreate();
    m_pCandidateBox = KtCandidateBox::Make(9, 15);
    if (m_pCandidateBox) {
        m_pCandidateBox->SetPosition(0, 0, 100, 135, 0, 0, 3);
        // The box stays hidden until OnCandidatePos receives a position.
        if (AttachChild(m_pCandidateBox, 0x2800002)) m_pCandidateBox->HideWindow();
    }
    return 1;
    unguard;
}

INT KtKeptContextIME::OnDestroy() {
    ReleaseCandidateList();
    // Cleared before the base tears down, so the methods that test the pointer do nothing from
    // here on.
    m_pCandidateBox = nullptr;
    KtIME::OnDestroy();
    return 1;
}

void KtKeptContextIME::ShowWindow() {
    KtIME::ShowWindow();
    HideCandidateBox();
}

INT KtKeptContextIME::OnImeEndComposition(WPARAM wParam, LPARAM lParam) {
    m_bEndComposition = 1;
    SendMessageToParent(KIME_ENDCOMPOSITION, 0, 0);
    return 1;
}

void KtKeptContextIME::CancelComposition() {
    CancelWithKeptContext();
    ReleaseCandidateList();
    HideCandidateBox();
}

void KtKeptContextIME::HideCandidateBox() {
    if (m_pCandidateBox && m_pCandidateBox->IsShowWindow(0)) m_pCandidateBox->HideWindow();
}

void KtKeptContextIME::SendReadingString(const FReadingStringKind& kind) {
    guard(KtKeptContextIME::SendReadingString);
    INT error = 0;
    const INT length = KReadingString::Read(kind, KtIMEManager::GetKeptContext(), Buffers().ReadingStr, StrSize, error);
    // An empty reading sends no report.
    if (length > 0) SendMessageToParent(KIME_BOPOMOFOSTR, (WPARAM)length, (LPARAM)error);
    unguard;
}

void KtKeptContextIME::MoveCandidateBoxHome() {
    if (!m_pCandidateBox) return;
    KtPoint relative;
    m_pCandidateBox->GetRelativePosition(relative);
    // MoveWindow takes a distance, not a target: a box at (30, 50) moves by (-30, -50) to reach
    // the origin.
    m_pCandidateBox->MoveWindow(-relative.x, -relative.y, 0.f);
}

INT KtKeptContextIME::OnCandidatePos(INT x, INT y) {
    if (!m_pCandidateBox) return 1;
    // A box already on screen keeps its place, so refreshing an open list does not move it. A
    // hidden one goes home first, because x and y are distances from there.
    if (!m_pCandidateBox->IsShowWindow(0)) {
        MoveCandidateBoxHome();
        m_pCandidateBox->MoveWindow(x, y, 0.f);
    }
    m_pCandidateBox->SetBoxType(0);
    m_pCandidateBox->ShowWindow();
    return 1;
}

// ---------------------------------------------------------------------------------------------
// The kept candidate list

void KtKeptContextIME::ReleaseCandidateList() {
    m_CandList.clear();
    // clear alone would keep the capacity; this asks for the memory back as well.
    m_CandList.shrink_to_fit();
}

DWORD KtKeptContextIME::HeaderWord(INT i) const {
    // Word i needs (i + 1) * 4 bytes: a 28-byte record answers words 0 to 6 and gives 0 for word
    // 7. GetCandidate reads the text offsets through here too.
    if (i < 0 || (size_t)(i + 1) * sizeof(DWORD) > m_CandList.size()) return 0;
    DWORD value;
    memcpy(&value, m_CandList.data() + (size_t)i * sizeof(DWORD), sizeof(DWORD));
    return value;
}

void KtKeptContextIME::SetHeaderWord(INT i, DWORD value) {
    if (i < 0 || (size_t)(i + 1) * sizeof(DWORD) > m_CandList.size()) return;
    memcpy(m_CandList.data() + (size_t)i * sizeof(DWORD), &value, sizeof(DWORD));
}

INT KtKeptContextIME::GetCandidateCount() const {
    if (m_CandList.size() < GHeaderWords * sizeof(DWORD)) return 0;
    // The number of offsets that fit behind the header: a 40-byte record has room for (40 - 24) /
    // 4 = 4, so a stated count of 9 becomes 4.
    const size_t room = (m_CandList.size() - GHeaderWords * sizeof(DWORD)) / sizeof(DWORD);
    const DWORD count = HeaderWord(2);
    return (INT)(count < room ? count : room);
}

INT KtKeptContextIME::GetCandidateSelection() const {
    const DWORD v = HeaderWord(3);
    return v > (DWORD)GetCandidateCount() ? GetCandidateCount() : (INT)v;
}

INT KtKeptContextIME::GetCandidatePageStart() const {
    const DWORD v = HeaderWord(4);
    return v > (DWORD)GetCandidateCount() ? GetCandidateCount() : (INT)v;
}

INT KtKeptContextIME::GetCandidatePageSize() const {
    // A page longer than both the list and the box's own page is as long as the longer of them.
    const DWORD v = HeaderWord(5);
    // With 5 candidates and a box page of 9 the bound is 9, so a stated page size of 200 becomes
    // 9.
    const INT count = GetCandidateCount(), bound = count > CandidatePageLength() ? count : CandidatePageLength();
    return v > (DWORD)bound ? bound : (INT)v;
}

FString KtKeptContextIME::GetCandidate(INT index) const {
    if (index < 0 || index >= GetCandidateCount()) return FString();
    const DWORD offset = HeaderWord(GHeaderWords + index);
    // Offsets count from the start of the record; one below 24 would point into the header.
    if (offset < GHeaderWords * sizeof(DWORD) || offset >= m_CandList.size()) return FString();
    const size_t units = (m_CandList.size() - offset) / sizeof(TCHAR);
    FString text;
    for (size_t i = 0; i < units; ++i) {
        TCHAR c;
        // Copied bytewise because an offset need not be aligned for a TCHAR.
        memcpy(&c, m_CandList.data() + offset + i * sizeof(TCHAR), sizeof(TCHAR));
        if (!c) break;
        text += c;
    }
    return text;
}

void KtKeptContextIME::SelectCandidate(INT boxIndex) {
    // Box rows count from the page start: row 2 of a page starting at 18 is candidate 20.
    const INT index = GetCandidatePageStart() + boxIndex;
    if (!HasCandidateList() || boxIndex < 0 || index >= GetCandidateCount()) return;
    ImmNotifyIME(KtIMEManager::GetKeptContext(), NI_SELECTCANDIDATESTR, 0, (DWORD)index);
}

void KtKeptContextIME::SetCandidatePageStart(INT s) {
    // Nothing is sent when the list already starts there, since a change notification would lead
    // back into OpenCandidateList.
    if ((INT)HeaderWord(4) != s) ImmNotifyIME(KtIMEManager::GetKeptContext(), NI_SETCANDIDATE_PAGESTART, 0, (DWORD)s);
}

void KtKeptContextIME::OpenCandidateList() {
    guard(KtKeptContextIME::OpenCandidateList);
    HIMC context = KtIMEManager::GetKeptContext();
    // A call without a buffer answers the bytes needed; the second call below fills the record.
    const DWORD size = ImmGetCandidateListW(context, 0, nullptr, 0);
    ReleaseCandidateList();
    if (size == 0) {
        OnEmptyCandidateList();
        return;
    }
    m_CandList.assign(size, 0);
    // The record's first word is its own size, set before the read; the shorter length keeps the
    // copy inside a record of under 4 bytes.
    memcpy(m_CandList.data(), &size, size < sizeof(DWORD) ? size : sizeof(DWORD));
    if (size < GHeaderWords * sizeof(DWORD) ||
        ImmGetCandidateListW(context, 0, reinterpret_cast<LPCANDIDATELIST>(m_CandList.data()), size) == 0) {
        // A record too small for its header, or one that could not be read, is no list.
        ReleaseCandidateList();
        return;
    }
    // Such a list stays in the record but is neither paged nor shown.
    if (!AcceptsSelectionPastCount() && HeaderWord(3) >= HeaderWord(2)) return;
    const INT listPageSize = (INT)HeaderWord(5);
    const INT p = listPageSize == 0 ? 0 : CandidatePageLength();
    const INT selection = GetCandidateSelection();
    // Rounds the selection down to the first candidate of its page: with p = 9, selection 20 gives
    // 20 / 9 * 9 = 18, and selection 5 gives 0.
    const INT s = (selection == 0 || p == 0 || p > selection) ? 0 : selection / p * p;
    SetCandidatePageStart(s);
    FillCandidateBox();
    unguard;
}

void KtKeptContextIME::FillCandidateBox() {
    guard(KtKeptContextIME::FillCandidateBox);
    if (!m_pCandidateBox) return;
    m_pCandidateBox->ClearCandidates();
    const INT start = GetCandidatePageStart(), pageSize = GetCandidatePageSize(), count = GetCandidateCount();
    const INT selection = (INT)HeaderWord(3);
    const INT modulus = CandidatePageLength();
    INT widest = 0;
    // The first pass runs even for a page size of 0. From start 18 with page size 9 and 21
    // candidates the rows are 18, 19 and 20.
    for (INT i = start; i == start || (i < start + pageSize && i < count); ++i) {
        const FString text = GetCandidate(i);
        m_pCandidateBox->AddCandidate(*text);
        const INT w = KEditText::TextWidth(text);
        if (w > widest) widest = w;
        // The box counts rows within its page: candidate 20 with modulus 9 is row 2.
        if (i == selection) m_pCandidateBox->SetSelection(i % modulus);
        if (i >= count) break;
    }
    m_pCandidateBox->SetPageSize(pageSize);
    m_pCandidateBox->SetBoxSize(widest + 20, CandidateBoxHeight());
    // The handle tells the parent which IME to answer with KIME_CANDPOS; the box is shown only on
    // that answer.
    SendMessageToParent(KIME_CANDCURSORPOS, (WPARAM)GetHandle(), 0);
    unguard;
}

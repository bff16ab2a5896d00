// The common part of the Japanese, traditional-Chinese and simplified-Chinese input methods:
// strings are read through the kept input context, and the candidate lists that the input
// method offers are read on its notifications, paged and shown in the game's own candidate
// box, which the IME places where the edit control answers the caret is.
#pragma once

#include "KtIME.h"

#include <vector>

struct FReadingStringKind;

class KWINDOW_API KtKeptContextIME : public KtIME {
    DECLARE_CLASS(KtKeptContextIME, KtIME, 0, KWindow)
public:
    using KtIME::KtIME;
    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    INT OnCreate() override;
    INT OnDestroy() override;
    void ShowWindow() override;
    INT OnImeEndComposition(WPARAM wParam, LPARAM lParam) override;
    void CancelComposition() override;
    KtCandidateBox* GetCandidateBox() override { return m_pCandidateBox; }
    // The edit control's answer (0xF0000016) to the candidate-position question.
    virtual INT OnCandidatePos(INT x, INT y);

    // The kept candidate list, read on IMN_OPENCANDIDATE and IMN_CHANGECANDIDATE.
    void OpenCandidateList();
    void FillCandidateBox();
    void ReleaseCandidateList();
    // Makes candidate i of the box's page (from the list's page start) the input method's
    // selection; the input method answers with a change notification.
    void SelectCandidate(INT boxIndex);
    INT HasCandidateList() const { return !m_CandList.empty(); }
    // The list's header values, each bounded by what the list holds: the count by the offsets
    // that fit in the record, the selection and page start by the count, the page size by the
    // longer of the count and the box's own page.
    INT GetCandidateCount() const;
    INT GetCandidateSelection() const;
    INT GetCandidatePageStart() const;
    INT GetCandidatePageSize() const;
    // Candidate i's text; empty for an index outside the list or an offset outside the record,
    // and cut at the record's end when its NUL is missing.
    FString GetCandidate(INT index) const;

protected:
    // Language points of the candidate list.
    // The candidates of one page and the modulus of the box's selection index (9; 10 for the
    // simplified-Chinese mode 9).
    virtual INT CandidatePageLength() const { return 9; }
    // The box's height after a fill.
    virtual INT CandidateBoxHeight() const { return 135; }
    // A list of size 0 arrived.
    virtual void OnEmptyCandidateList() {}
    // Whether a list whose selection is not below its count is still shown.
    virtual INT AcceptsSelectionPastCount() const { return 1; }
    // The page-start notification for the computed page start s.
    virtual void SetCandidatePageStart(INT s);
    // The raw header word at index i (0 size, 1 style, 2 count, 3 selection, 4 page start,
    // 5 page size); 0 without a list.
    DWORD HeaderWord(INT i) const;
    void SetHeaderWord(INT i, DWORD value);
    void HideCandidateBox();
    // Reads the reading through the kind's export into the reading buffer and, when there is
    // one, reports it with 0xF000001A (length, error index).
    void SendReadingString(const FReadingStringKind& kind);
    // Moves the candidate box back onto the IME's own position.
    void MoveCandidateBoxHome();

    KtCandidateBox* m_pCandidateBox = nullptr;
    std::vector<BYTE> m_CandList;
};

/*
 * Turns the Windows input-method messages for simplified Chinese into work on two boxes, the
 * candidate list and the composition text. OnImeNotify opens, changes and closes the list, while
 * OnImeComposition reads the text through the kept context. Most branches depend on GetIMEMode; in
 * mode 12 the keyboard state itself is read, and a pick goes through SetResult, which fills the
 * shared result buffer before it tells the parent. The composition box is a child made in OnCreate
 * and may be null, so the methods test it first.
 */
#include "KtChineseIME.h"

#include "KImeMode.h"
#include "KReadingString.h"
#include "KtCandidateBox.h"
#include "KtCompositeBox.h"
#include "KtIMEManager.h"
#include "Win32.h"

#include <cstring>

IMPLEMENT_CLASS(KtChineseIME)

namespace {
FGetReadingStringFunc GSimplifiedReadingString = nullptr;
const UPTRINT GSimplifiedLayouts[] = {0xE00E0804};
const char* const GSimplifiedFiles[] = {"PINTLGNT.IME", "MSSCIPYA.IME"};
const DWORD GSimplifiedVersions[] = {0x40001, 0x40002, 0x50003};
// The numbers 1, 2 and 3 repeat the lengths of the three arrays above, so an entry added to an
// array counts only once its number here is raised too.
const FReadingStringKind GSimplified = {GSimplifiedLayouts, 1, GSimplifiedFiles, 2, GSimplifiedVersions, 3,
                                        &GSimplifiedReadingString};
}

INT KtChineseIME::OnCreate() {
    guard(KtChineseIME::OnCreate);
    KtKeptContextIME::OnCreate();
    m_strPrevComp.Empty();
    m_bSelectToggle = 0;
    m_pCompositeBox = KtCompositeBox::Make(100, 15, 0, 0, 0);
    if (m_pCompositeBox) {
        m_pCompositeBox->SetPosition(0, 0, 100, 15, 0, 0, 3);
        if (AttachChild(m_pCompositeBox, KWS_VISIBLE)) m_pCompositeBox->HideWindow();
    }
    LoadReadingStringAPI();
    KReadingString::UpdateCodePage(m_nCodePage);
    return 1;
    unguard;
}

INT KtChineseIME::OnDestroy() {
    // Cleared before the base teardown, so a call that arrives during it fails the null tests
    // instead of reaching the box.
    m_pCompositeBox = nullptr;
    return KtKeptContextIME::OnDestroy();
}

void KtChineseIME::ShowWindow() {
    KtKeptContextIME::ShowWindow();
    if (m_pCompositeBox) m_pCompositeBox->HideWindow();
}

// m_strPrevComp must still hold the previous composition here, since the two lengths decide the
// direction; this method does not update it. The text is set before the step because
// MoveCursorRight stops at the text's length: from "ni" to "nih" the caret can go from 2 to 3 only
// once the box holds three characters.
void KtChineseIME::FollowComposition(const FString& composition) {
    if (!m_pCompositeBox) return;
    m_pCompositeBox->SetString(*composition);
    if (m_strPrevComp.Len() > composition.Len()) m_pCompositeBox->MoveCursorLeft();
    else if (m_strPrevComp.Len() < composition.Len()) m_pCompositeBox->MoveCursorRight();
    // SetString restarts the scroll at 0 and fits it to the caret just moved. After a step left
    // this can bring earlier characters back into view, which MoveCursorLeft alone does not do.
    m_pCompositeBox->SetString(*composition);
}

void KtChineseIME::FollowCompositionOf(KtIMEManager* manager, const FString& composition) {
    const INT mode = GetIMEMode();
    if ((mode != 9 && mode != 10) || !manager || !manager->HasIME()) return;
    if (KtChineseIME* chinese = Cast<KtChineseIME>(manager->GetIME())) chinese->FollowComposition(composition);
}

void KtChineseIME::LoadReadingStringAPI() { KReadingString::LoadReadingStringAPI(GSimplified); }
DWORD KtChineseIME::GetIMEVersion() { return KReadingString::GetIMEVersion(GSimplified); }

void KtChineseIME::UpdateReadingString() { SendReadingString(GSimplified); }

// Page length and box height belong together at 15 pixels a candidate: 150 / 10 in mode 9 and 135
// / 9 otherwise.
INT KtChineseIME::CandidatePageLength() const { return GetIMEMode() == 9 ? 10 : 9; }
INT KtChineseIME::CandidateBoxHeight() const { return GetIMEMode() == 9 ? 150 : 135; }

void KtChineseIME::SetCandidatePageStart(INT s) {
    if (GetIMEMode() == 10) SetHeaderWord(4, (DWORD)s);
    ImmNotifyIME(KtIMEManager::GetKeptContext(), NI_SETCANDIDATE_PAGESTART, 0, (DWORD)s);
}

INT KtChineseIME::OnImeComposition(WPARAM wParam, LPARAM lParam) {
    guard(KtChineseIME::OnImeComposition);
    if (!IsValidIME()) return 1;
    // Only mode 10 hands over m_strPrevComp; the other modes pass null.
    ReadComposition(KtIMEManager::GetKeptContext(), lParam, 0, GetIMEMode() == 10 ? &m_strPrevComp : nullptr);
    return 1;
    unguard;
}

INT KtChineseIME::OnImeEndComposition(WPARAM wParam, LPARAM lParam) {
    // Set before the parent is told, so a handler that reads the flag during the message finds it
    // set.
    m_bEndComposition = 1;
    if (GetIMEMode() == 12) {
        if (m_pCompositeBox) m_pCompositeBox->SetString(TEXT(""));
        HideCandidateBox();
    }
    SendMessageToParent(KIME_ENDCOMPOSITION, 0, 0);
    return 1;
}

void KtChineseIME::CancelComposition() {
    // Sampled before the base call, so whatever that call does to the candidate box cannot change
    // the decision below.
    const UBOOL shown = m_pCandidateBox && m_pCandidateBox->IsShowWindow(0);
    KtKeptContextIME::CancelComposition();
    if (shown && m_pCompositeBox) m_pCompositeBox->HideWindow();
}

INT KtChineseIME::OnCandidatePos(INT x, INT y) {
    if (!m_pCandidateBox) return 1;
    if (!m_pCandidateBox->IsShowWindow(0)) {
        MoveCandidateBoxHome();
        m_pCandidateBox->MoveWindow(x, y, 0.f);
    }
    const INT mode = GetIMEMode();
    const INT wide = mode == 9 || mode == 12;
    m_pCandidateBox->SetBoxType(wide ? 5 : 0);
    m_pCandidateBox->SetPageSize(wide ? 10 : 9);
    // Back onto the IME: the edit control's drawing places the simplified-Chinese boxes.
    m_pCandidateBox->SetPosition(0, 0, 100, wide ? 150 : 135, 0, 0, 3);
    m_pCandidateBox->ShowWindow();
    return 1;
}

// The cleared buffer supplies the terminating zero, as at most StrSize - 1 characters are copied
// and a longer text is cut. Buffer and length are complete before the first message goes out.
void KtChineseIME::SetResult(const FString& text, INT both) {
    TCHAR* result = Buffers().ResultStr;
    memset(result, 0, sizeof(KtIMEBuffers::ResultStr));
    const INT n = text.Len() < StrSize - 1 ? text.Len() : StrSize - 1;
    if (n > 0) memcpy(result, *text, (size_t)n * sizeof(TCHAR));
    m_nResultLen = n;
    SendMessageToParent(KIME_RESULTSTR, 0, 0);
    if (both) SendMessageToParent(KIME_CANDSTR, 1, 1);
}

// With the flag at 0 the call sets it, clears the result and sends the first character of the
// candidate after the page start; with the flag at 1 it only resets it. Without a candidate list
// the flag still changes, but nothing is sent.
void KtChineseIME::ToggleSelection() {
    if (m_bSelectToggle) {
        m_bSelectToggle = 0;
        return;
    }
    m_bSelectToggle = 1;
    memset(Buffers().ResultStr, 0, sizeof(Buffers().ResultStr));
    m_nResultLen = 0;
    if (HasCandidateList()) SetResult(GetCandidate(GetCandidatePageStart() + 1).Left(1), 0);
}

void KtChineseIME::ApplyModeKeys() {
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    // The high bit of a key's byte means it is down. If GetKeyboardState fails, the zeroed array
    // reads as no key pressed.
    auto down = [&](INT vk) { return (keys[vk] & 0x80) != 0; };
    if (m_pCompositeBox) {
        FString text = m_pCompositeBox->GetString();
        for (INT k = 'A'; k <= 'Z'; ++k)
            if (down(k)) text += (TCHAR)(k - 'A' + 'a');
        m_pCompositeBox->SetString(*text);
        // The local text already includes the letters added above, so backspace removes the last
        // of those; space is tested last and empties the box whatever else is down.
        if (down(VK_BACK) && !text.IsEmpty()) m_pCompositeBox->SetString(*text.LeftChop(1));
        if (down(VK_SPACE)) m_pCompositeBox->SetString(TEXT(""));
    }
    if (!HasCandidateList()) return;
    memset(Buffers().ResultStr, 0, sizeof(Buffers().ResultStr));
    m_nResultLen = 0;
    INT digit = -1;
    if (down('0')) digit = 0;
    else
        for (INT d = 1; d <= 9; ++d)
            if (down('0' + d)) digit = d;
    if (digit < 0) return;
    // Digit 0 stands for the tenth place. With a page start of 10, key 3 gives index 12 and key 0
    // gives 19; with 15 candidates the latter is ignored.
    const INT index = GetCandidatePageStart() + (digit == 0 ? 9 : digit - 1);
    if (index >= GetCandidateCount()) return;
    // Copied out before the list is released, because the text is still needed for the result.
    const FString picked = GetCandidate(index);
    ReleaseCandidateList();
    m_bSelectToggle = 0;
    SetResult(picked.Mid(1), 1);
}

INT KtChineseIME::OnImeNotify(WPARAM wParam, LPARAM lParam) {
    guard(KtChineseIME::OnImeNotify);
    if (!IsValidIME()) return 0;
    if (!IsActive()) return 0;
    const INT mode = GetIMEMode();
    switch (wParam) {
    case IMN_OPENCANDIDATE: OpenCandidateList(); return 1;
    case IMN_CHANGECANDIDATE:
        OpenCandidateList();
        if (mode == 12) ToggleSelection();
        return 1;
    case 4:
        // Mode 12 closes on whatever lParam comes; the other modes close only on 1. Resetting the
        // toggle makes the next list start with a change that takes a candidate.
        if (lParam == 1 || mode == 12) {
            ReleaseCandidateList();
            HideCandidateBox();
            if (m_pCompositeBox) m_pCompositeBox->HideWindow();
            m_bSelectToggle = 0;
        }
        return 1;
    case IMN_PRIVATE: {
        if (IsEngInputOnly()) return KtIME::OnImeNotify(wParam, lParam);
        if (mode == 12) ApplyModeKeys();
        // An open candidate box holds back the reading string, except in mode 8, which updates it
        // each time.
        if (!m_pCandidateBox || !m_pCandidateBox->IsShowWindow(0) || mode == 8) UpdateReadingString();
        const DWORD v = GetIMEVersion();
        // These version and lParam pairs end here with 1 instead of going on to KtIME: under
        // 0x50003 an lParam of 16 stops here, while 3 is passed on.
        if ((v == 0x40001 || v == 0x40002) && (lParam == 1 || lParam == 2)) return 1;
        if (v == 0x50003 && (lParam == 16 || lParam == 17 || lParam == 26 || lParam == 27 || lParam == 28)) return 1;
        return KtIME::OnImeNotify(wParam, lParam);
    }
    default: return KtIME::OnImeNotify(wParam, lParam);
    }
    unguard;
}

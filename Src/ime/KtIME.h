// The language input method under an IME manager: it takes the operating system's input-method
// messages, reads the strings through IMM32 into its buffers and reports every change to its
// parent (the IME manager) with the private messages of KtIMEMessages.h.
#pragma once

#include "KControl.h"
#include "KtIMEBuffers.h"
#include "KtIMEMessages.h"

#include <memory>

class KtCandidateBox;
class KtCompositeBox;

class KWINDOW_API KtIME : public KControl {
    DECLARE_CLASS(KtIME, KControl, 0, KWindow)
public:
    enum : INT { StrSize = KtIMEBuffers::StrSize, ClauseCount = KtIMEBuffers::ClauseCount };

    explicit KtIME(INT englishOnly = 0);
    // The English-only flag is handed over right after construction by the manager.
    void SetEnglishOnly(INT englishOnly) { m_bEngInputOnly = englishOnly; }

    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    INT OnCreate() override;
    INT OnDestroy() override;

    // Language slots.
    virtual void Activate();
    virtual void Deactivate();
    virtual KtCompositeBox* GetCompositeBox() { return nullptr; }
    virtual KtCandidateBox* GetCandidateBox() { return nullptr; }
    virtual INT OnImeNotify(WPARAM wParam, LPARAM lParam);
    virtual INT OnImeStartComposition(WPARAM wParam, LPARAM lParam);
    virtual INT OnImeEndComposition(WPARAM wParam, LPARAM lParam);
    virtual INT OnImeSetContext(WPARAM wParam, LPARAM lParam);
    virtual INT OnImeComposition(WPARAM wParam, LPARAM lParam);
    virtual INT OnInputLangChange(WPARAM wParam, LPARAM lParam);
    virtual INT OnImeControl(WPARAM wParam, LPARAM lParam);
    virtual INT OnImeCompositionFull(WPARAM wParam, LPARAM lParam);
    virtual INT OnImeChar(WPARAM wParam, LPARAM lParam);
    virtual void CancelComposition() {}

    INT IsEngInputOnly() const { return m_bEngInputOnly == 1; }
    const TCHAR* GetCompStr() const { return Buffers().CompStr; }
    const TCHAR* GetResultStr() const { return Buffers().ResultStr; }
    const TCHAR* GetReadingStr() const { return Buffers().ReadingStr; }
    const TCHAR* GetCompReadStr() const { return Buffers().CompReadStr; }
    INT IsEndComposition() const { return m_bEndComposition; }
    INT IsActive() const { return m_bActive; }
    const BYTE* GetCompAttr() const { return Buffers().CompAttr; }
    const DWORD* GetCompClause() const { return Buffers().CompClause; }
    INT GetCompLen() const { return m_nCompLen; }
    INT GetCompAttrLen() const { return m_nCompAttrLen; }
    INT GetCompClauseLen() const { return m_nCompClauseLen; }
    INT GetResultLen() const { return m_nResultLen; }
    INT GetCursorPos() const { return m_nCursorPos; }

protected:
    // The shared reading of one WM_IME_COMPOSITION (Korean, Japanese and the Chinese IMEs):
    // fetches every announced item into its buffer, then reports it; an item that the message
    // does not announce is cleared. sendEnd adds the closing 0xF0000012 of the attribute rule.
    // previous (the simplified-Chinese IME in mode 10) receives the composition before the new
    // one is fetched, and the clauses and reading clauses are then left as they were.
    void ReadComposition(HIMC context, LPARAM flags, INT sendEnd, FString* previous = nullptr);
    // ImmGetCompositionStringW of a string item into a buffer of StrSize units (cut at 1023);
    // answers the length in characters (0 when the item is empty or the call failed).
    static INT FetchString(HIMC context, DWORD item, TCHAR* buffer);
    // The same for a byte item (attributes, clauses) into a buffer of size bytes.
    static INT FetchBytes(HIMC context, DWORD item, void* buffer, INT size);
    // Cancels the composition and closes the candidate list on the kept input context.
    static void CancelWithKeptContext();
    // True when the active keyboard layout is a Japanese one.
    static INT IsJapaneseLayout();

    // The buffers, made on the first composition read; until then every text is empty.
    KtIMEBuffers& Buffers();
    const KtIMEBuffers& Buffers() const;
    std::unique_ptr<KtIMEBuffers> m_pBuffers;
    INT m_nCompLen = 0;
    INT m_nCompAttrLen = 0;
    INT m_nCompClauseLen = 0;
    INT m_nCompReadLen = 0;
    INT m_nCompReadAttrLen = 0;
    INT m_nCompReadClauseLen = 0;
    INT m_nResultLen = 0;
    INT m_nResultClauseLen = 0;
    INT m_nCursorPos = 0;
    INT m_bEndComposition = 1;
    INT m_nCodePage = 0;
    INT m_bEngInputOnly = 0;
    INT m_bActive = 0;
};

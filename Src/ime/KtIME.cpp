#include "KtIME.h"

#include "EngineGlobals.h"
#include "KImeMode.h"
#include "KtIMEManager.h"
#include "Win32.h"

#include <cstring>
#include <string>

IMPLEMENT_CLASS(KtIME)

KtIME::KtIME(INT englishOnly) : m_bEngInputOnly(englishOnly) {}

KtIMEBuffers& KtIME::Buffers() {
    if (!m_pBuffers) m_pBuffers = std::make_unique<KtIMEBuffers>();
    return *m_pBuffers;
}

const KtIMEBuffers& KtIME::Buffers() const {
    static const KtIMEBuffers s_empty;
    return m_pBuffers ? *m_pBuffers : s_empty;
}

INT KtIME::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    guard(KtIME::DispatchWndMsg);
    if (KControl::DispatchWndMsg(message, wParam, lParam)) return 1;
    INT result = 0;
    switch (message) {
    case WM_IME_NOTIFY: result = OnImeNotify(wParam, lParam); break;
    case WM_IME_SETCONTEXT: result = OnImeSetContext(wParam, lParam); break;
    case WM_IME_STARTCOMPOSITION: result = OnImeStartComposition(wParam, lParam); break;
    case WM_IME_ENDCOMPOSITION: result = OnImeEndComposition(wParam, lParam); break;
    case WM_IME_CONTROL: result = OnImeControl(wParam, lParam); break;
    case WM_INPUTLANGCHANGE: result = OnInputLangChange(wParam, lParam); break;
    case WM_IME_COMPOSITIONFULL: result = OnImeCompositionFull(wParam, lParam); break;
    case WM_IME_COMPOSITION: result = OnImeComposition(wParam, lParam); break;
    case WM_IME_CHAR: result = OnImeChar(wParam, lParam); break;
    default: return 0;
    }
    return result ? 1 : 0;
    unguard;
}

INT KtIME::OnCreate() { return KtWnd::OnCreate(); }

INT KtIME::OnDestroy() {
    KtWnd::OnDestroy();
    return 1;
}

// ---------------------------------------------------------------------------------------------
// Focus

void KtIME::Activate() {
    guard(KtIME::Activate);
    if (m_bActive) return;
    m_bActive = 1;
    if (IsEngInputOnly()) KtIMEManager::DisableIME();
    else KtIMEManager::EnableIME();
    unguard;
}

void KtIME::Deactivate() {
    guard(KtIME::Deactivate);
    if (!m_bActive) return;
    m_bActive = 0;
    CancelComposition();
    if (GIsEnterChatting) KtIMEManager::DisableIME();
    m_bEndComposition = 1;
    unguard;
}

// ---------------------------------------------------------------------------------------------
// Handlers of the base: most messages are consumed without effect.

INT KtIME::OnImeNotify(WPARAM wParam, LPARAM lParam) {
    if (m_bActive && (wParam == IMN_SETCONVERSIONMODE || wParam == IMN_SETOPENSTATUS)) KtIMEManager::RaiseIMEChanged();
    return 0;
}

INT KtIME::OnImeStartComposition(WPARAM wParam, LPARAM lParam) {
    SendMessageToParent(KIME_STARTCOMPOSITION, wParam, lParam);
    m_bEndComposition = 0;
    return 1;
}

INT KtIME::OnImeEndComposition(WPARAM wParam, LPARAM lParam) {
    m_bEndComposition = 1;
    return 1;
}

void KtIME::CancelWithKeptContext() {
    HIMC context = KtIMEManager::GetKeptContext();
    ImmNotifyIME(context, NI_COMPOSITIONSTR, CPS_CANCEL, 0);
    ImmNotifyIME(context, NI_CLOSECANDIDATE, 0, 0);
}

INT KtIME::IsJapaneseLayout() { return (LOWORD(GetKeyboardLayout(0)) & 0x3FF) == 0x11; }

INT KtIME::OnImeSetContext(WPARAM wParam, LPARAM lParam) { return KImeMode::QueryFirstViewport(); }
INT KtIME::OnImeComposition(WPARAM wParam, LPARAM lParam) { return 1; }
INT KtIME::OnInputLangChange(WPARAM wParam, LPARAM lParam) { return 1; }
INT KtIME::OnImeControl(WPARAM wParam, LPARAM lParam) { return 1; }
INT KtIME::OnImeCompositionFull(WPARAM wParam, LPARAM lParam) { return 1; }
INT KtIME::OnImeChar(WPARAM wParam, LPARAM lParam) { return 1; }

// ---------------------------------------------------------------------------------------------
// Reading a composition

INT KtIME::FetchString(HIMC context, DWORD item, TCHAR* buffer) {
    memset(buffer, 0, StrSize * sizeof(TCHAR));
    const LONG bytes = ImmGetCompositionStringW(context, item, buffer, StrSize * sizeof(TCHAR));
    if (bytes <= 0) {
        buffer[0] = 0;
        return 0;
    }
    // A string that fills the buffer is cut so that its NUL fits.
    INT length = (INT)(bytes / (LONG)sizeof(TCHAR));
    if (length > StrSize - 1) length = StrSize - 1;
    buffer[length] = 0;
    return length;
}

INT KtIME::FetchBytes(HIMC context, DWORD item, void* buffer, INT size) {
    memset(buffer, 0, (size_t)size);
    const LONG bytes = ImmGetCompositionStringW(context, item, buffer, (DWORD)size);
    if (bytes <= 0) return 0;
    return bytes > size ? size : (INT)bytes;
}

namespace {
// Runs one fetch under its own unwind label ("<Class>::OnImeComposition::<FLAG>::Unicode"), so
// that a crash report names the item.
template <class F>
void Guarded(const char* owner, const char* item, F&& fetch) {
    try {
        fetch();
    } catch (...) {
        static thread_local std::string label;
        label = std::string(owner) + "::OnImeComposition::" + item + "::Unicode";
        appUnwindAdd(label.c_str());
        throw;
    }
}
}

void KtIME::ReadComposition(HIMC context, LPARAM lParam, INT sendEnd, FString* previous) {
    const DWORD flags = (DWORD)lParam;
    // Classes are registered without their first letter ("tKoreanIME").
    const std::string owner = "K" + (GetClass() ? appToUtf8(GetClass()->GetName()) : std::string("tIME"));
    const char* o = owner.c_str();
    KtIMEBuffers& b = Buffers();

    // Result.
    if (flags & GCS_RESULTSTR) {
        if (flags & GCS_RESULTCLAUSE)
            Guarded(o, "GCS_RESULTCLAUSE", [&] { m_nResultClauseLen = FetchBytes(context, GCS_RESULTCLAUSE, b.ResultClause, StrSize); });
        else {
            memset(b.ResultClause, 0, sizeof(b.ResultClause));
            m_nResultClauseLen = 0;
        }
        Guarded(o, "GCS_RESULTSTR", [&] { m_nResultLen = FetchString(context, GCS_RESULTSTR, b.ResultStr); });
        SendMessageToParent(KIME_RESULTSTR, 0, 0);
        SendMessageToParent(KIME_CANDSTR, 1, 1);
    } else {
        memset(b.ResultStr, 0, sizeof(b.ResultStr));
        memset(b.ResultClause, 0, sizeof(b.ResultClause));
        m_nResultLen = 0;
        m_nResultClauseLen = 0;
    }

    // Composition string: always reported, with its last character.
    if (previous && (flags & GCS_COMPSTR)) *previous = b.CompStr;
    if (flags & GCS_COMPSTR) Guarded(o, "GCS_COMPSTR", [&] { m_nCompLen = FetchString(context, GCS_COMPSTR, b.CompStr); });
    else {
        memset(b.CompStr, 0, sizeof(b.CompStr));
        m_nCompLen = 0;
    }
    SendMessageToParent(KIME_COMPSTR, m_nCompLen > 0 ? (WPARAM)b.CompStr[m_nCompLen - 1] : 0, 0);
    if (previous && !(flags & GCS_COMPSTR)) *previous = b.CompStr;

    // Attributes: plain input (first attribute 0) reports (0, 0); anything else sets the mark.
    INT attributeMark = 0;
    if (flags & GCS_COMPATTR) {
        Guarded(o, "GCS_COMPATTR", [&] { m_nCompAttrLen = FetchBytes(context, GCS_COMPATTR, b.CompAttr, StrSize); });
        if (b.CompAttr[0] == ATTR_INPUT) SendMessageToParent(KIME_CANDSTR, 0, 0);
        else attributeMark = 1;
    } else {
        memset(b.CompAttr, 0, sizeof(b.CompAttr));
        m_nCompAttrLen = 0;
    }

    // Clauses.
    if (previous) {
    } else if (flags & GCS_COMPCLAUSE)
        Guarded(o, "GCS_COMPCLAUSE", [&] {
            m_nCompClauseLen = FetchBytes(context, GCS_COMPCLAUSE, b.CompClause, sizeof(b.CompClause)) / (INT)sizeof(DWORD);
        });
    else {
        memset(b.CompClause, 0, sizeof(b.CompClause));
        m_nCompClauseLen = 0;
    }

    // Cursor: kept as it was unless announced.
    if (flags & GCS_CURSORPOS) {
        Guarded(o, "GCS_CURSORPOS", [&] { m_nCursorPos = (INT)ImmGetCompositionStringW(context, GCS_CURSORPOS, nullptr, 0); });
        SendMessageToParent(KIME_CURSORPOS, (WPARAM)m_nCursorPos, 0);
    }

    // Reading items: kept, never reported.
    if (flags & GCS_COMPREADSTR)
        Guarded(o, "GCS_COMPREADSTR", [&] { m_nCompReadLen = FetchString(context, GCS_COMPREADSTR, b.CompReadStr); });
    else {
        memset(b.CompReadStr, 0, sizeof(b.CompReadStr));
        m_nCompReadLen = 0;
    }
    if (previous) {
    } else if (flags & GCS_COMPREADCLAUSE)
        Guarded(o, "GCS_COMPREADCLAUSE", [&] { m_nCompReadClauseLen = FetchBytes(context, GCS_COMPREADCLAUSE, b.CompReadClause, StrSize); });
    else {
        memset(b.CompReadClause, 0, sizeof(b.CompReadClause));
        m_nCompReadClauseLen = 0;
    }
    if (flags & GCS_COMPREADATTR)
        Guarded(o, "GCS_COMPREADATTR", [&] { m_nCompReadAttrLen = FetchBytes(context, GCS_COMPREADATTR, b.CompReadAttr, StrSize); });
    else {
        memset(b.CompReadAttr, 0, sizeof(b.CompReadAttr));
        m_nCompReadAttrLen = 0;
    }

    // End rule: a marked composition that is empty, or whose attribute information is incomplete.
    if (sendEnd && attributeMark) {
        if (m_nCompLen == 0) SendMessageToParent(KIME_COMPSTR, 0, 0);
        else if (m_nCompClauseLen == 0 || m_nCompAttrLen == 0) SendMessageToParent(KIME_COMPSTR, 1, 0);
    }
}

/*
 * Builds system message texts in two ways. In the first, parameters come from a value stack or a
 * key text, are turned into text and wait in m_Params until EndSystemMessageParam or
 * SetSystemMessageParam puts them into the message's placeholders, shows or copies the result and
 * clears the list; so they must be added before that call, in placeholder order. In the second,
 * MakeFullSystemMsg fills a format from three texts of the call and leaves m_Params alone. Both
 * pick Korean particles to suit the word before.
 */
#include "KSystemMessageManager.h"

#include "FQxGameData.h"
#include "KConsoleWnd.h"
#include "KItemDataManager.h"
#include "KModuleState.h"
#include "KWndUtil.h"
#include "KtParam.h"
#include "QxParamStack.h"
#include "XMLUIManager.h"

namespace {

// A particle key with its form after a vowel (or a character that is no Hangul syllable), after a
// final consonant, and before any word.
struct FParticle {
    TCHAR Key, AfterVowel, AfterConsonant, Fixed;
};
const FParticle GParticles[] = {
    {u'\uC774', u'\uAC00', u'\uC774', u'\uC774'},  // 이 / 가
    {u'\uC744', u'\uB97C', u'\uC744', u'\uB97C'},  // 을 / 를
    {u'\uC740', u'\uB294', u'\uC740', u'\uB294'},  // 은 / 는
    {u'\uC640', u'\uC640', u'\uACFC', u'\uC640'},  // 와 / 과
};

// A text that grows up to MSG_BUFFER - 1 characters; what comes after is cut.
class FBoundedText {
public:
    void Add(TCHAR c) {
        // The place held back is for the closing zero that CopyOut writes.
        if (m_text.Len() < KSystemMessageManager::MSG_BUFFER - 1) m_text += c;
    }
    void Add(const FString& s) {
        for (INT i = 0; i < s.Len(); ++i) Add(s[i]);
    }
    // The 0 of an empty text makes ChooseParticle take the fixed form.
    TCHAR Last() const { return m_text.Len() ? m_text[m_text.Len() - 1] : 0; }
    const FString& Text() const { return m_text; }

private:
    FString m_text;
};

FString Number(SQWORD value) { return appI64toa(value); }

const FQxSystemMsgData* FindMessage(INT number) {
    // The number may come straight from a stack, so it is checked against the range before the
    // table is asked.
    return GQxGameData && number >= 0 && number < KSystemMessageManager::MAX_MESSAGES
               ? GQxGameData->GetSystemMsgData(number)
               : nullptr;
}

// A failed look-up becomes an empty text, which still takes its place in the list, so later
// parameters keep their numbers.
FString NameOrEmpty(const TCHAR* name) { return name ? FString(name) : FString(); }

}  // namespace

KSystemMessageManager::~KSystemMessageManager() { ClearParams(); }

TCHAR KSystemMessageManager::ChooseParticle(TCHAR key, TCHAR last) {
    for (const FParticle& p : GParticles)
        if (p.Key == key) {
            if (!last) return p.Fixed;
            // For the key 이 a word ending in a vowel gets 가 and one ending in a consonant gets 이.
            return KWndUtil::Han_ChongSung_AType_Check(last) ? p.AfterVowel : p.AfterConsonant;
        }
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Parameters

FString KSystemMessageManager::ReadParam(INT type, QxParamStack& stack) const {
    // Each type takes its own number of values: two for 4, three for 8, none for an unknown type
    // and one for the rest. The writer must push just as many, or the next parameter's type is
    // read from the wrong place.
    switch (type) {
        case 0:
        case 7: return NameOrEmpty(stack.TopString());
        case 1: return Number(stack.TopInt());
        case 2: {
            const INT value = stack.TopInt();
            // The table is asked with 1000000 taken off: 1000012 asks for 12.
            return NameOrEmpty(GQxGameData ? GQxGameData->GetNpcName(value - 1000000) : nullptr);
        }
        case 3: return NameOrEmpty(KConsoleWnd::GetItemName(stack.TopInt()));
        case 4: {
            // The reads stand in separate statements because C++ does not fix the order in which
            // call arguments are evaluated, and the id has to come off first.
            const INT id = stack.TopInt();
            const INT level = stack.TopInt();
            return NameOrEmpty(KConsoleWnd::GetMSName(id, level));
        }
        case 5: return NameOrEmpty(KConsoleWnd::GetCastleName(stack.TopInt()));
        case 6: return Number((SQWORD)stack.TopInt());
        case 8: {
            const INT classID = stack.TopInt();
            const INT option1 = stack.TopInt();
            const INT option2 = stack.TopInt();
            return KItemDataManager::GetInstance()->GetRefineryItemName(classID, option1, option2);
        }
        default: return FString();
    }
}

void KSystemMessageManager::AddSystemMessageParam(QxParamStack& stack) {
    const INT type = stack.TopInt();
    KeepParam(ReadParam(type, stack));
}

void KSystemMessageManager::KeepParam(const FString& text) {
    if (m_Params.Num() >= MaxParams) {
        // A message names at most MaxParams parameters: the ones collected belong to a message
        // that never ended, and would fill the next one's placeholders. They are dropped.
        if (!m_bUnendedReported)
            GWarn->Logf(NAME_Warning, u"System message: more than %d parameters without an end; the %d collected are dropped",
                        (INT)MaxParams, m_Params.Num());
        // While this flag is set, further drops are not logged.
        m_bUnendedReported = 1;
        m_Params.Empty();
    }
    m_Params.AddItem(text);
}

void KSystemMessageManager::AddSystemMessageParam(const FString& param) {
    const KtParam text(param);
    // A type of -1 matches no case, so a text without a type still adds an empty parameter.
    INT type = -1, value = 0;
    text.GetValue(u"Type", type);
    FString result;
    switch (type) {
        case 0:
        case 7: text.GetValue(u"param1", result); break;
        case 1:
            if (text.GetValue(u"param1", value)) result = Number(value);
            break;
        case 2:
            if (text.GetValue(u"param1", value) && GQxGameData) result = NameOrEmpty(GQxGameData->GetNpcName(value - 1000000));
            break;
        case 3:
            if (text.GetValue(u"param1", value)) result = NameOrEmpty(KConsoleWnd::GetItemName(value));
            break;
        case 4: {
            INT level = 0;
            if (text.GetValue(u"param1", value) && text.GetValue(u"param2", level))
                result = NameOrEmpty(KConsoleWnd::GetMSName(value, level));
            break;
        }
        case 5:
            if (text.GetValue(u"param1", value)) result = NameOrEmpty(KConsoleWnd::GetCastleName(value));
            break;
        case 6: {
            FINT64 wide;
            // Each half goes through DWORD so that a negative low half does not spread its sign
            // over the high one: high 1 and low -1 give 8589934591.
            if (text.GetValue(u"param1", wide)) result = Number((SQWORD)(((QWORD)(DWORD)wide.high << 32) | (DWORD)wide.low));
            break;
        }
        default: break;
    }
    // Kept even when a value was missing, so that the parameters after it still match their
    // placeholders.
    KeepParam(result);
}

// ---------------------------------------------------------------------------------------------
// Composition

FString KSystemMessageManager::Substitute(const FString& text, KtParam* keys) const {
    FBoundedText out;
    INT last = -1;
    const INT len = text.Len();
    for (INT i = 0; i < len;) {
        const TCHAR c = text[i];
        if (c == u'$') {
            if (i + 2 >= len) break;  // a placeholder cut short ends the message
            // Only the third character counts: "$s1" and "$c1" both mean index 0. An index outside
            // the list adds no text, but the three characters are skipped all the same.
            const INT p = (INT)text[i + 2] - u'1';
            if (p >= 0 && p < m_Params.Num() && m_Params(p).Len() > 0) {
                out.Add(m_Params(p));
                // The caller's key list gets the same text under the placeholder's number,
                // "Param1" for "$s1".
                if (keys) keys->AddOutsideText(FString::Printf(u"Param%d", p + 1), m_Params(p));
            }
            // Remembered even when no text was added, so that a particle after it can tell the
            // word is lacking.
            last = p;
            i += 3;
            continue;
        }
        // Asking with 0 only tests whether the character is a particle key; a "%" before anything
        // else, as in "50% of", is copied as it stands.
        if (c == u'%' && i + 1 < len && ChooseParticle(text[i + 1], 0)) {
            // Before the first placeholder there is no word to suit, so the fixed form is written.
            if (last < 0) {
                out.Add(ChooseParticle(text[i + 1], 0));
                i += 2;
                continue;
            }
            // A placeholder that named no parameter with a text leaves no word to follow: the
            // "%" goes and the particle stays as written.
            if (last >= m_Params.Num() || m_Params(last).Len() == 0) {
                ++i;
                continue;
            }
            // The particle follows the last parameter named, not the last character written, so
            // text between the two does not change it.
            const FString& word = m_Params(last);
            out.Add(ChooseParticle(text[i + 1], word[word.Len() - 1]));
            i += 2;
            continue;
        }
        out.Add(c);
        ++i;
    }
    return out.Text();
}

void KSystemMessageManager::CopyOut(TCHAR* out, const FString& text) {
    if (!out) return;
    // The buffer must hold MSG_BUFFER characters: a longer text is cut to one less, and the zero
    // takes the last place.
    const INT n = text.Len() < MSG_BUFFER - 1 ? text.Len() : MSG_BUFFER - 1;
    for (INT i = 0; i < n; ++i) out[i] = text[i];
    out[n] = 0;
}

void KSystemMessageManager::EndSystemMessageParam(QxParamStack& stack, BYTE returnText, TCHAR* out,
                                                  UBOOL asDialog) {
    guard(KSystemMessageManager::EndSystemMessageParam);
    // The message number is on top of the stack; a dialog's time limit and request value are read
    // after it, and only once the message is found.
    const INT number = stack.TopInt();
    KConsoleWnd* console = KModule().Console;
    // Number 0 for a dialog means closing the one shown, not a message.
    if (asDialog && number == 0) {
        if (console) console->HideSystemDialogBox();
        ClearParams();
        return;
    }
    KtParam keys;
    keys.AddParam(u"Index", number);
    const FQxSystemMsgData* msg = FindMessage(number);
    if (!msg || !msg->Defined) {
        // The line names the number; it is shown as a system notice (display type 0, the
        // notice colour).
        if (console) console->ShowSystemMessageText(*FString::Printf(UnknownFormat(), number), 0, FColor(0xFFB09B79));
        ClearParams();
        return;
    }
    const FString text = Substitute(msg->Text, &keys);
    // A dialog request is shown and, with returnText, copied as well. Without asDialog, returnText
    // only copies: nothing is shown, no sound plays and no event is raised.
    if (asDialog) {
        const INT timeLimit = stack.TopInt();
        const INT requestValue = stack.TopInt();
        if (console) console->ShowSystemMessageDialog(70, *text, number, timeLimit, requestValue);
        if (returnText) CopyOut(out, text);
    } else if (returnText) {
        CopyOut(out, text);
    } else if (msg->DisplayType == 4) {
        // Display type 4 opens a dialog instead of a text line, without sounds or the event.
        if (console) console->ShowSystemMessageDialog(31, *text, number, 0, 0);
    } else if (console) {
        console->ShowSystemMessageText(*text, msg->DisplayType, msg->Color);
        console->PlayConsoleSound(*msg->Sound);
        console->PlaySystemMsgSound(*msg->Sound2);
        // The event carries "Index" and one "ParamN" for each placeholder that was filled, so a
        // listener can rebuild the message's parts.
        XMLUIManager::RaiseUIEvent(580, keys.GetString());
    }
    // The early returns clear too: texts left behind would fill the next message's placeholders.
    ClearParams();
    unguard;
}

void KSystemMessageManager::SetSystemMessageParam(QxParamStack& stack, TCHAR* out) {
    const INT number = stack.TopInt();
    INT count = stack.TopInt();
    // Every parameter takes at least one value (its type): a count beyond what the stack holds
    // would only read zeros.
    const INT left = stack.Num() - stack.GetReadPos();
    if (count > left) count = left;
    for (INT i = 0; i < count; ++i) AddSystemMessageParam(stack);
    // An unknown message leaves out as it was, but the parameters have been read and are cleared
    // below.
    if (const FQxSystemMsgData* msg = FindMessage(number); msg && msg->Defined) CopyOut(out, Substitute(msg->Text, nullptr));
    ClearParams();
}

void KSystemMessageManager::GetSystemMsgWithParamNumber(INT number, INT value, TCHAR* out) {
    KeepParam(Number(value));
    // A stack of one value lets EndSystemMessageParam read the number as usual. With returnText 1
    // and no dialog the text is only copied; an unknown number shows the notice and leaves out
    // unwritten.
    QxParamStack stack(1);
    stack.PushBack(number);
    EndSystemMessageParam(stack, 1, out, 0);
}

const TCHAR* KSystemMessageManager::MakeFullSystemMsg(TCHAR* out, const TCHAR* format, const TCHAR* p1,
                                                      const TCHAR* p2, const TCHAR* p3) {
    if (!out) return format;
    FBoundedText text;
    const TCHAR* given[3] = {p1, p2, p3};
    UBOOL used[3] = {0, 0, 0};
    const INT len = format ? appStrlen(format) : 0;
    for (INT i = 0; i < len;) {
        const TCHAR c = format[i];
        if (c == u'$') {
            // The texts are used in the order given, whatever the digit says: "$s2 $s1" with "A"
            // and "B" gives "A B". A null text is passed over.
            INT next = 0;
            while (next < 3 && (used[next] || !given[next])) ++next;
            if (next == 3) {
                // With no text left only the "$" goes, and the characters after it are copied.
                ++i;
                continue;
            }
            used[next] = 1;
            text.Add(FString(given[next]));
            i = i + 3 < len ? i + 3 : len;
            continue;
        }
        if (c == u'%') {
            // The particle suits the last character written so far. The "%" and the character
            // after it are skipped even when that is no key.
            if (i + 1 < len)
                if (const TCHAR form = ChooseParticle(format[i + 1], text.Last())) text.Add(form);
            i = i + 2 < len ? i + 2 : len;
            continue;
        }
        text.Add(c);
        ++i;
    }
    CopyOut(out, text.Text());
    return format;
}

void KSystemMessageManager::MakeFullSystemMsg(FString& out, const FString& format, const FString& p1,
                                              const FString& p2, const FString& p3) {
    FBoundedText text;
    // Text already in out stays in front, counts towards the length limit and can decide a
    // particle at the start of the format.
    text.Add(out);
    const FString* given[3] = {&p1, &p2, &p3};
    const INT len = format.Len();
    for (INT i = 0; i < len;) {
        const TCHAR c = format[i];
        if (c == u'$' && i + 2 < len) {
            const TCHAR digit = format[i + 2];
            // Here the digit chooses the text: "$s2 $s1" with "A" and "B" gives "B A". When the
            // form does not fit or the text is empty, only the "$" is dropped and "s2" stays
            // readable.
            if (format[i + 1] == u's' && digit >= u'1' && digit <= u'3' && given[digit - u'1']->Len() > 0) {
                text.Add(*given[digit - u'1']);
                i += 3;
            } else {
                ++i;
            }
            continue;
        }
        if (c == u'%' && i + 1 < len) {
            if (const TCHAR form = ChooseParticle(format[i + 1], text.Last())) text.Add(form);
            i += 2;
            continue;
        }
        text.Add(c);
        ++i;
    }
    // Written only at the end, so out may be the same string as one of the parameters.
    out = text.Text();
}

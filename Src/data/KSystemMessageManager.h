// System messages: numbered texts of the engine's game data with "$s<d>" placeholders for the
// parameters the server sends (numbers, NPC, item, skill and castle names) and Korean particle
// keys ("%" and one of 이 을 은 와) whose form follows the word before them.
//
// The parameters of one message are collected in arrival order (AddSystemMessageParam) and used
// up by EndSystemMessageParam. Three forms substitute:
//   collected  EndSystemMessageParam / SetSystemMessageParam: "$s<d>" is collected parameter d
//   ordered    MakeFullSystemMsg(TCHAR*...): each "$xx" takes the next given text
//   numbered   MakeFullSystemMsg(FString&...): "$s1" to "$s3" are the given texts by number
// The message format always comes from the game data; parameters are only ever substituted, so
// a server's text cannot act as a format. Every composition stops at MSG_BUFFER - 1 characters.
#pragma once

#include "Core.h"
#include "KWindowApi.h"

class KtParam;
class QxParamStack;

class KWINDOW_API KSystemMessageManager : public TSingleton<KSystemMessageManager> {
public:
    // Characters of a composed message, the terminating zero included; output buffers given to
    // the manager hold at least this many.
    enum { MSG_BUFFER = 1024, MAX_MESSAGES = 3000 };
    // The parameters one message can name ("$s1" to "$s9"). A parameter beyond them starts a
    // new collection: the ones before belong to a message that never ended (logged once until
    // the next message ends).
    enum { MaxParams = 9 };
    // The line for a number without a message.
    static const TCHAR* UnknownFormat() { return u"\uC54C \uC218 \uC5C6\uB294 System Message format : %d"; }

    ~KSystemMessageManager() override;

    // One parameter from a parameter text ("Type", then "param1", "param2" as the type needs).
    void AddSystemMessageParam(const FString& param);
    // One parameter from a stack: its type, then its values.
    void AddSystemMessageParam(QxParamStack& stack);
    // Pops the message number and composes it with the collected parameters; then shows it, or
    // with returnText only copies it to out (when not null). asDialog pops a time limit and a
    // request value after the number. The collected parameters are gone afterwards.
    void EndSystemMessageParam(QxParamStack& stack, BYTE returnText, TCHAR* out, UBOOL asDialog);
    // Pops the number and a count of parameters, each a type and its values; composes the
    // message into out (left as it is for an unknown number) and shows nothing.
    void SetSystemMessageParam(QxParamStack& stack, TCHAR* out);
    // The message with one number parameter, composed into out, nothing shown.
    void GetSystemMsgWithParamNumber(INT number, INT value, TCHAR* out);

    // Ordered form into a buffer of MSG_BUFFER characters (terminated); answers format.
    static const TCHAR* MakeFullSystemMsg(TCHAR* out, const TCHAR* format, const TCHAR* p1, const TCHAR* p2,
                                          const TCHAR* p3);
    // Numbered form, appended to out.
    static void MakeFullSystemMsg(FString& out, const FString& format, const FString& p1, const FString& p2,
                                  const FString& p3);

    // The collected parameters (an empty text is a parameter without text).
    INT GetParamCount() const { return m_Params.Num(); }
    const FString& GetParam(INT index) const { return m_Params(index); }
    void ClearParams() {
        m_Params.Empty();
        m_bUnendedReported = 0;
    }

    // The form of a particle key after a word ending in last; lastOrNone 0 means no word (the
    // fixed form). 0 when key is no particle key.
    static TCHAR ChooseParticle(TCHAR key, TCHAR last);

private:
    // Collected-form substitution of a message text; adds "Param<d>" keys to keys when given.
    FString Substitute(const FString& text, KtParam* keys) const;
    // Reads one parameter of a type from a stack (the type already popped).
    FString ReadParam(INT type, QxParamStack& stack) const;
    static void CopyOut(TCHAR* out, const FString& text);
    // Collects one parameter, within MaxParams.
    void KeepParam(const FString& text);

    TArray<FString> m_Params;
    UBOOL m_bUnendedReported = 0;
};

// The call list of a recording stand-in (console, network interface, the console base's own
// operations).
#pragma once

#include "FRecordedCall.h"

// The call list of a recording stand-in, with the integer answers that tests set by operation
// name. Record keeps one call and answers for a result of type Ret: the value set for the name
// when Ret is an integer, else the neutral value.
class ENGINE_API FCallRecorder {
public:
    template <class Ret, class... A> Ret Record(const TCHAR* name, const std::tuple<A...>& args) {
        m_calls.AddItem(RecordArg::Make(name, args));
        if (!m_logPrefix.IsEmpty()) LogCall(m_calls.Last());
        if constexpr (std::is_integral_v<Ret>) return (Ret)m_answers.FindRef(FString(name));
        else return SlotDefault<Ret>();
    }
    void SetAnswer(const FString& name, INT answer) { m_answers.Set(name, answer); }
    // Every call so far, in order.
    const TArray<FRecordedCall>& GetCalls() const { return m_calls; }
    // The calls of one operation, in order.
    TArray<FRecordedCall> CallsOf(const FString& name) const;
    // The last call, or an empty record when there was none.
    FRecordedCall LastCall() const { return m_calls.Num() ? m_calls.Last() : FRecordedCall(); }
    void ClearCalls() { m_calls.Empty(); }
    // With a prefix, every call is also written to the log as "<prefix>Name(a, b)"; an empty
    // prefix (the start) keeps the calls to the list.
    void SetLogPrefix(const FString& prefix) { m_logPrefix = prefix; }

private:
    void LogCall(const FRecordedCall& call) const;
    FString m_logPrefix;
    TArray<FRecordedCall> m_calls;
    TMap<FString, INT> m_answers;
};

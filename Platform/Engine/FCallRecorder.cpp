/*
 * Picks recorded calls out by name as copies in recording order, and logs single calls behind the
 * prefix.
 */
#include "FCallRecorder.h"

TArray<FRecordedCall> FCallRecorder::CallsOf(const FString& name) const {
    TArray<FRecordedCall> out;
    for (INT i = 0; i < m_calls.Num(); ++i)
        if (m_calls(i).Name.Equals(name)) out.AddItem(m_calls(i));
    return out;
}

void FCallRecorder::LogCall(const FRecordedCall& call) const { debugf(TEXT("%s%s"), *m_logPrefix, *call.ToString()); }

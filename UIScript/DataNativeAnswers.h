// The shapes of the data natives, each written once: a native takes an id (or an id and a
// level), finds a record through a finder and answers one value of it. A finder is a function
// that answers the record or null; a value is a member of the record or a function of it.
//   AnswerOf<Find, &Record::Field>       no result for an unknown id
//   AnswerOr<Find, &Record::Field, Def>  the integer Def for an unknown id
//   TextOr<Find, &Record::Field>         "" for an unknown id
//   FlagOf<Find, &Record::Field>         the field is non-zero; false for an unknown id
//   AnswerLookup<Lookup>                 what a look-up of a text or a number answers
#pragma once

#include "ScriptFrame.h"

#include <type_traits>

namespace DataNativeAnswers {

// The value of a record: a data member, or a function of the record.
template <auto Value, class R> decltype(auto) ValueOf(const R& record) {
    if constexpr (std::is_member_object_pointer_v<decltype(Value)>) return (record.*Value);
    else return Value(record);
}

// The record of the parameters that a finder takes: one int, or two (an id and a level).
template <auto Find> auto ReadAndFind(FFrame& Stack) {
    if constexpr (std::is_invocable_v<decltype(Find), INT>) {
        P_GET_INT(ID);
        P_FINISH;
        return Find(ID);
    } else {
        P_GET_INT(ID);
        P_GET_INT(Level);
        P_FINISH;
        return Find(ID, Level);
    }
}

template <auto Find, auto Value> void AnswerOf(FFrame& Stack, RESULT_DECL) {
    const auto* record = ReadAndFind<Find>(Stack);
    if (!record) return;
    using T = std::decay_t<decltype(ValueOf<Value>(*record))>;
    *(T*)Result = ValueOf<Value>(*record);
}

template <auto Find, auto Value, INT Default> void AnswerOr(FFrame& Stack, RESULT_DECL) {
    const auto* record = ReadAndFind<Find>(Stack);
    *(INT*)Result = record ? (INT)ValueOf<Value>(*record) : Default;
}

// True when the record's flag is non-zero; false for an unknown id.
template <auto Find, auto Value> void FlagOf(FFrame& Stack, RESULT_DECL) {
    const auto* record = ReadAndFind<Find>(Stack);
    *(UBOOL*)Result = record && ValueOf<Value>(*record) != 0;
}

template <auto Find, auto Value> void TextOr(FFrame& Stack, RESULT_DECL) {
    const auto* record = ReadAndFind<Find>(Stack);
    *(FString*)Result = record ? FString(ValueOf<Value>(*record)) : FString();
}

// A native whose parameters are those of a look-up (one int, or an id and a level) and whose
// answer is the look-up's: a text ("" for null) or a number.
template <auto Lookup> void AnswerLookup(FFrame& Stack, RESULT_DECL) {
    const auto answer = ReadAndFind<Lookup>(Stack);
    if constexpr (std::is_same_v<std::decay_t<decltype(answer)>, const TCHAR*>)
        *(FString*)Result = answer ? FString(answer) : FString();
    else *(std::decay_t<decltype(answer)>*)Result = answer;
}

// A text that a look-up may answer as null, as a string result.
inline void AnswerText(RESULT_DECL, const TCHAR* text) { *(FString*)Result = text ? FString(text) : FString(); }

} // namespace DataNativeAnswers

// The engine's parameter stack: the ordered list of pointer-sized values that carries the
// arguments of requests (interface to server) and of packets (server to interface).
//
// Reading is first in, first out: Top answers the value at the read position and moves it on.
// Each slot remembers whether it was pushed as an integer or as a text, so that a text is never
// read out of an integer slot. Reading past the last value answers 0 (a null text) and counts an
// underflow; a text read from an integer slot answers null, and an integer read from a text slot
// answers 0, each counting a mismatch.
#pragma once

#include "Core.h"
#include "EngineApi.h"

class ENGINE_API QxParamStack {
public:
    // What a slot was pushed as.
    enum ESlotKind : BYTE { SLOT_Int, SLOT_Text, SLOT_Pointer };
    struct FSlot {
        PTRINT Value;
        ESlotKind Kind;
    };

    // The capacity is a hint: the stack grows past it.
    explicit QxParamStack(INT capacity = 10);
    QxParamStack(const QxParamStack& other) = default;
    QxParamStack& operator=(const QxParamStack& other) = default;

    // Appends a value; the answer (the new number of values) is kept for callers that want it.
    INT PushBack(INT value);
    // A text is kept as a pointer: the pusher keeps it valid until the receiver returns.
    INT PushBack(const TCHAR* text);
    INT PushBack(void* pointer);

    // The value at the read position, then the position moves on; 0 past the end.
    PTRINT Top();
    // The next value as a 32-bit integer (the low word, as the engine's slots carry it); 0 for a
    // text slot, which counts a mismatch.
    INT TopInt();
    // The next value as a text; null past the end, for a null text and for an integer slot.
    const TCHAR* TopString();

    // Rewinds the read position to the first value.
    void Restart() { m_readPos = 0; }
    // Removes every value and rewinds.
    void Clear();

    INT Num() const { return m_slots.Num(); }
    INT GetReadPos() const { return m_readPos; }
    INT GetCapacity() const { return m_capacity; }
    const FSlot& GetSlot(INT index) const { return m_slots(index); }
    // Reads past the end since the stack was made (or ResetCounters).
    INT GetUnderflowCount() const { return m_underflows; }
    // Texts asked for from integer slots, and integers from text slots.
    INT GetMismatchCount() const { return m_mismatches; }
    void ResetCounters() { m_underflows = m_mismatches = 0; }

    // The values in push order, for logs and tests: (5, "abc", -1); a null text is null,
    // a raw pointer is shown as ptr:<hex>.
    FString Describe() const;

private:
    INT Append(PTRINT value, ESlotKind kind);

    TArray<FSlot> m_slots;
    INT m_readPos = 0;
    INT m_capacity = 0;
    INT m_underflows = 0;
    INT m_mismatches = 0;
};

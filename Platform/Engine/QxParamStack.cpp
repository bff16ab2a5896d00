/*
 * Keeps call parameters as tagged slots and reads them back in push order, so despite the names it
 * works as a queue. Append adds at the end, while the Top methods share one read position, which
 * moves on by one slot per read. Reads past the end and reads of the wrong kind are counted and
 * answer 0 or null.
 */
#include "QxParamStack.h"

// A negative capacity counts as 0. The value only reserves room; Append does not check it.
QxParamStack::QxParamStack(INT capacity) : m_capacity(Max(capacity, 0)) {
    m_slots.Reserve(m_capacity);
}

INT QxParamStack::Append(PTRINT value, ESlotKind kind) {
    m_slots.AddItem(FSlot{value, kind});
    return m_slots.Num();
}

INT QxParamStack::PushBack(INT value) { return Append((PTRINT)value, SLOT_Int); }
// Keeps the address and not the characters, so the text must stay alive until it has been read or
// described.
INT QxParamStack::PushBack(const TCHAR* text) { return Append((PTRINT)text, SLOT_Text); }
INT QxParamStack::PushBack(void* pointer) { return Append((PTRINT)pointer, SLOT_Pointer); }

// Answers the raw value whatever the slot's kind, so no mismatch is counted here.
PTRINT QxParamStack::Top() {
    if (m_readPos >= m_slots.Num()) {
        ++m_underflows;
        return 0;
    }
    return m_slots(m_readPos++).Value;
}

INT QxParamStack::TopInt() {
    if (m_readPos >= m_slots.Num()) {
        ++m_underflows;
        return 0;
    }
    // The slot is used up even when its kind does not fit, which keeps the following reads in step
    // with the pushes.
    const FSlot& slot = m_slots(m_readPos++);
    if (slot.Kind == SLOT_Text) {
        // A text's address is no number: reading one as a count or an id answers 0.
        if (slot.Value != 0) ++m_mismatches;
        return 0;
    }
    return (INT)slot.Value;
}

const TCHAR* QxParamStack::TopString() {
    if (m_readPos >= m_slots.Num()) {
        ++m_underflows;
        return nullptr;
    }
    const FSlot& slot = m_slots(m_readPos++);
    if (slot.Kind == SLOT_Int) {
        // An integer slot never becomes a pointer; 0 is the null text that callers push for "".
        if (slot.Value != 0) ++m_mismatches;
        return nullptr;
    }
    return (const TCHAR*)slot.Value;
}

// Rewinds the read position with the slots; the underflow and mismatch counts run on.
void QxParamStack::Clear() {
    m_slots.Empty();
    m_readPos = 0;
}

// Starts at the first slot and leaves the read position alone, so values already read are shown
// too.
FString QxParamStack::Describe() const {
    FString out = TEXT("(");
    for (INT i = 0; i < m_slots.Num(); ++i) {
        const FSlot& slot = m_slots(i);
        if (i) out += TEXT(", ");
        switch (slot.Kind) {
        case SLOT_Int: out += FString::Printf(TEXT("%d"), (INT)slot.Value); break;
        case SLOT_Text:
            if (slot.Value) {
                out += TEXT("\"");
                out += (const TCHAR*)slot.Value;
                out += TEXT("\"");
            } else {
                out += TEXT("null");
            }
            break;
        case SLOT_Pointer: out += FString::Printf(TEXT("ptr:%llx"), (unsigned long long)slot.Value); break;
        }
    }
    out += TEXT(")");
    return out;
}

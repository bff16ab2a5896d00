/*
 * Bounds the list counts that packets announce and reads packet values without passing the end of
 * the stack. BoundCount holds the rule; ReadCount and KPacketReader::Count both go through it. The
 * reader suits entries of varying length: Int and Text note a missing value in m_short, and
 * EndsEntry turns that note into a warning after each entry.
 */
#include "KPacketList.h"

#include "KtParam.h"
#include "QxParamStack.h"
#include "XMLUIManager.h"

INT KPacketList::ReadCount(QxParamStack& stack, INT valuesPerEntry, INT limit, const TCHAR* operation) {
    const INT count = stack.TopInt();
    return BoundCount(stack, count, valuesPerEntry, limit, operation);
}

INT KPacketList::BoundCount(const QxParamStack& stack, INT count, INT valuesPerEntry, INT limit,
                            const TCHAR* operation) {
    // Kept because count is cut below, while both warnings quote the number the packet gave.
    const INT announced = count;
    if (count < 0) count = 0;
    if (count > limit) {
        GWarn->Logf(NAME_Warning, u"%s: a list of %d entries is longer than its limit of %d", operation, announced, limit);
        count = limit;
    }
    const INT left = Max(stack.Num() - stack.GetReadPos(), 0);
    // With 7 values left and 3 per entry, whole is 2, so an announced 5 becomes 2. An entry size
    // of 0 or less skips this check and avoids the division by zero.
    const INT whole = valuesPerEntry > 0 ? left / valuesPerEntry : count;
    if (count > whole) {
        GWarn->Logf(NAME_Warning, u"%s: the packet ends after %d of the %d entries it announces", operation, whole,
                    announced);
        count = whole;
    }
    return count;
}

void KPacketList::RaiseInts(INT eventId, std::initializer_list<std::pair<const TCHAR*, INT>> pairs) {
    KtParam param;
    for (const auto& [key, value] : pairs) param.AddParam(key, value);
    XMLUIManager::RaiseUIEvent(eventId, param.GetString());
}

INT KPacketReader::Left() const { return Max(m_stack.Num() - m_stack.GetReadPos(), 0); }

INT KPacketReader::Int() {
    if (Left() <= 0) {
        // The 0 returned may equally be a real value; only m_short tells them apart, and nothing
        // clears it again.
        m_short = 1;
        return 0;
    }
    return m_stack.TopInt();
}

FString KPacketReader::Text(INT maxLength) {
    if (Left() <= 0) {
        m_short = 1;
        return FString();
    }
    const TCHAR* text = m_stack.TopString();
    // A null text counts as an empty one and does not mark the packet as short, because its value
    // was there.
    if (!text) return FString();
    INT length = 0;
    while (length < maxLength && text[length]) ++length;
    return FString(text, length);
}

INT KPacketReader::Count(INT announced, INT minValues, INT limit) const {
    return KPacketList::BoundCount(m_stack, announced, minValues, limit, m_operation);
}

UBOOL KPacketReader::EndsEntry(INT index, INT announced) {
    // Ask this after reading an entry and before using it: index is then the number of whole
    // entries that came before.
    if (!m_short) return 0;
    GWarn->Logf(NAME_Warning, u"%s: the packet ends after %d of the %d entries it announces", m_operation, index,
                announced);
    return 1;
}

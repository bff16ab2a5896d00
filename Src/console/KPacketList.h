// The count of a list that a packet delivers whole on the parameter stack (a count, then the
// entries' values). A count from the packet bounds a loop only after it is checked: below 0 it
// is 0, above the list's limit it is the limit, and a stack that holds fewer entries than the
// count announces ends the list at the last whole entry, with one warning line naming the
// operation. Reading on past the end of the stack never happens.
#pragma once

#include "Core.h"
#include "FString.h"
#include "KWindowApi.h"

#include <initializer_list>
#include <utility>

class QxParamStack;

class KWINDOW_API KPacketList {
public:
    // Pops the count and answers how many entries of valuesPerEntry values the loop may read.
    static INT ReadCount(QxParamStack& stack, INT valuesPerEntry, INT limit, const TCHAR* operation);
    // The same for a count read already.
    static INT BoundCount(const QxParamStack& stack, INT count, INT valuesPerEntry, INT limit, const TCHAR* operation);
    // Raises one UI event whose parameter text is the integer pairs, in the order given.
    static void RaiseInts(INT eventId, std::initializer_list<std::pair<const TCHAR*, INT>> pairs);
};

// Reads the values of one packet from the parameter stack in order, noting when the stack ends
// before a value: such a value reads 0 (an empty text) and nothing past the end is read. A list
// whose entries vary in length reads each entry whole, then asks EndsEntry whether the stack
// ended inside it; the entry is then dropped with one warning line, and the list ends.
class KWINDOW_API KPacketReader {
public:
    // The longest text that a packet's name or message field keeps, terminator excluded.
    enum : INT { NameLength = 255, MessageLength = 1023 };
    // The most entries a list delivered whole on one stack carries.
    enum : INT { ListLimit = 1024 };

    KPacketReader(QxParamStack& stack, const TCHAR* operation) : m_stack(stack), m_operation(operation) {}
    INT Int();
    // The low byte, sign-extended; the low 16 bits, sign-extended.
    INT Byte() { return (INT)(SBYTE)(Int() & 0xFF); }
    INT Word() { return (INT)(SWORD)(Int() & 0xFFFF); }
    // A text, cut to at most maxLength characters.
    FString Text(INT maxLength = NameLength);
    // True once a value was asked for past the end of the stack.
    UBOOL IsShort() const { return m_short; }
    // The values the stack holds after the read position.
    INT Left() const;
    // The announced count of a list bounded as KPacketList::BoundCount does, each entry taking
    // at least minValues values.
    INT Count(INT announced, INT minValues, INT limit) const;
    // True when the stack ended inside entry index of a list of announced entries: the warning
    // line is written, and the caller ends the list.
    UBOOL EndsEntry(INT index, INT announced);

private:
    QxParamStack& m_stack;
    const TCHAR* m_operation;
    UBOOL m_short = 0;
};

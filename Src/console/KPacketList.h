// The count of a list that a packet delivers whole on the parameter stack (a count, then the
// entries' values). A count from the packet bounds a loop only after it is checked: below 0 it
// is 0, above the list's limit it is the limit, and a stack that holds fewer entries than the
// count announces ends the list at the last whole entry, with one warning line naming the
// operation. Reading on past the end of the stack never happens.
#pragma once

#include "Core.h"
#include "KWindowApi.h"

class QxParamStack;

class KWINDOW_API KPacketList {
public:
    // Pops the count and answers how many entries of valuesPerEntry values the loop may read.
    static INT ReadCount(QxParamStack& stack, INT valuesPerEntry, INT limit, const TCHAR* operation);
    // The same for a count read already.
    static INT BoundCount(const QxParamStack& stack, INT count, INT valuesPerEntry, INT limit, const TCHAR* operation);
};

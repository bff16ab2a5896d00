#include "KPacketList.h"

#include "QxParamStack.h"

INT KPacketList::ReadCount(QxParamStack& stack, INT valuesPerEntry, INT limit, const TCHAR* operation) {
    const INT count = stack.TopInt();
    return BoundCount(stack, count, valuesPerEntry, limit, operation);
}

INT KPacketList::BoundCount(const QxParamStack& stack, INT count, INT valuesPerEntry, INT limit,
                            const TCHAR* operation) {
    const INT announced = count;
    if (count < 0) count = 0;
    if (count > limit) {
        GWarn->Logf(NAME_Warning, u"%s: a list of %d entries is longer than its limit of %d", operation, announced, limit);
        count = limit;
    }
    const INT left = Max(stack.Num() - stack.GetReadPos(), 0);
    const INT whole = valuesPerEntry > 0 ? left / valuesPerEntry : count;
    if (count > whole) {
        GWarn->Logf(NAME_Warning, u"%s: the packet ends after %d of the %d entries it announces", operation, whole,
                    announced);
        count = whole;
    }
    return count;
}

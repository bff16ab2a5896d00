/*
 * Empties the texts by their first character only, then zeroes the whole number array.
 */
#include "HennaChangeInfo.h"

void HennaChangeInfo::Reset() {
    Text1[0] = Text2[0] = Description[0] = 0;
    for (INT& value : Values) value = 0;
}

/*
 * A local INT carries the value, so one path both loads and saves.
 */
#include "EEditBoxType.h"

FArchive& operator<<(FArchive& ar, EEditBoxType& type) {
    INT value = (INT)type;
    ar << value;
    type = (EEditBoxType)value;
    return ar;
}

// A run of four-byte fields (INT, FLOAT) of a definition record's entry in Interface.xdat, written
// or read in one piece.
#pragma once

#include "Core.h"

#include <bit>
#include <cstring>

// Writes or reads the fields in order, each as the archive's operator<< does (four bytes,
// little-endian): in one piece where the archive's window holds the whole run, else one by one
// through operator<< (an archive without a window, a short or failed one), with the same bytes,
// values and failures.
template <class... Fields>
void XMLSerializeFieldRun(FArchive& ar, Fields&... fields) {
    static_assert(((sizeof(Fields) == 4) && ...), "four-byte fields only");
    constexpr INT Bytes = INT(4 * sizeof...(Fields));
    if constexpr (std::endian::native == std::endian::little) {
        if (ar.IsSaving()) {
            if (BYTE* room = ar.WriteRoom(Bytes)) {
                ((std::memcpy(room, &fields, 4), room += 4), ...);
                return;
            }
        } else if (const BYTE* bytes = ar.ViewBytes(Bytes)) {
            ((std::memcpy(&fields, bytes, 4), bytes += 4), ...);
            return;
        }
    }
    (ar << ... << fields);
}

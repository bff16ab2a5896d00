#include "FArchive.h"

#include "OutputDevice.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

namespace {
// Room for the bytes of one string: on the stack for the usual short ones.
class FScratchBytes {
public:
    explicit FScratchBytes(INT size) { Resize(size); }
    void Resize(INT size) {
        if (size > (INT)sizeof(m_small)) m_large.resize((size_t)size);
    }
    BYTE* Data() { return m_large.empty() ? m_small : m_large.data(); }

private:
    BYTE m_small[256];
    std::vector<BYTE> m_large;
};

void StoreLittleEndian(BYTE* out, INT value) {
    DWORD bits = (DWORD)value;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(out, &bits, 4);
    } else {
        for (INT i = 0; i < 4; ++i) out[i] = (BYTE)(bits >> (8 * i));
    }
}

// count UTF-16 units as UTF-16LE.
void StoreUnits(BYTE* out, const TCHAR* units, INT count) {
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(out, units, (size_t)count * 2);
    } else {
        for (INT i = 0; i < count; ++i) {
            out[2 * i] = (BYTE)(units[i] & 0xFF);
            out[2 * i + 1] = (BYTE)(units[i] >> 8);
        }
    }
}
}  // namespace

INT FArchive::BytesLeftBySize() {
    if (!m_loading) return 0;
    INT total = TotalSize();
    INT pos = Tell();
    return (total < 0 || pos > total) ? 0 : total - pos;
}

void FArchive::SetError(const FString& reason) {
    if (m_error) return;
    m_error = 1;
    m_errorText = reason;
    m_ReadEnd = m_ReadCursor;
    m_WriteEnd = m_WriteCursor;
    GWarn->Logf(NAME_Warning, u"Archive %s: %s", *GetArchiveName(), *reason);
}

void FArchive::ByteOrderSerializeSwapped(void* data, INT length) {
    BYTE* b = (BYTE*)data;
    if (IsSaving()) {
        BYTE tmp[16];
        for (INT i = 0; i < length; ++i) tmp[i] = b[length - 1 - i];
        SerializeBytes(tmp, length);
    } else {
        SerializeBytes(data, length);
        std::reverse(b, b + length);
    }
}

UBOOL FArchive::CountDoesNotFit(INT count, const TCHAR* what) {
    if (IsError()) return 0;
    SetError(FString::Printf(u"%s count %d does not fit in the %d bytes left at offset %d", what, count, BytesLeft(), Tell()));
    return 0;
}

FArchive& operator<<(FArchive& ar, FString& s) {
    if (ar.IsLoading()) {
        std::u16string& text = s.Std();
        text.clear();
        INT count = 0;
        ar << count;
        if (ar.IsError() || count == 0) return ar;
        if (count > 0) {
            if (!ar.CheckCount(count, 1, u"string")) return ar;
            // The bytes where they stand in memory, else in one read (on the stack for the usual
            // short strings); widened up to the first zero.
            FScratchBytes scratch(0);
            const BYTE* bytes = ar.ViewBytes(count);
            if (!bytes) {
                scratch.Resize(count);
                ar.Serialize(scratch.Data(), count);
                if (ar.IsError()) return ar;
                bytes = scratch.Data();
            }
            const BYTE* zero = (const BYTE*)std::memchr(bytes, 0, (size_t)count);
            text.resize(zero ? (size_t)(zero - bytes) : (size_t)count);
            for (size_t i = 0; i < text.size(); ++i) text[i] = (TCHAR)bytes[i];
        } else {
            if (count == INT_MIN || !ar.CheckCount(-count, 2, u"string")) {
                if (!ar.IsError()) ar.SetError(FString::Printf(u"string count %d is out of range", count));
                return ar;
            }
            // Every unit in one piece, then the string ends at its first zero; the units after it
            // belong to this string and are skipped with it.
            text.resize((size_t)-count);
            if (const BYTE* units = ar.ViewBytes(-count * 2)) {
                std::memcpy(text.data(), units, (size_t)-count * 2);
            } else {
                ar.Serialize(text.data(), -count * 2);
                if (ar.IsError()) {
                    text.clear();
                    return ar;
                }
            }
            if constexpr (std::endian::native != std::endian::little)
                for (TCHAR& c : text) c = (TCHAR)((c >> 8) | (c << 8));
            text.resize(std::char_traits<TCHAR>::length(text.data()));
        }
        return ar;
    }

    const INT len = s.Len();
    const TCHAR* chars = s.Std().c_str();
    if (len == 0) {
        INT zero = 0;
        ar << zero;
        return ar;
    }
    const bool narrow = std::all_of(chars, chars + len, [](TCHAR c) { return c < 0x100; });
    INT count = narrow ? len + 1 : -(len + 1);
    // The characters with their zero: one byte each, or two little-endian units.
    const long long size = narrow ? (long long)len + 1 : ((long long)len + 1) * 2;
    auto storeChars = [&](BYTE* out) {
        if (narrow) {
            for (INT i = 0; i <= len; ++i) out[i] = (BYTE)chars[i];
        } else {
            StoreUnits(out, chars, len + 1);
        }
    };
    if (size <= INT_MAX - 4) {
        if (BYTE* out = ar.WriteRoom(4 + (INT)size)) {
            // The count and the characters straight into the archive's buffer.
            StoreLittleEndian(out, count);
            storeChars(out + 4);
            return ar;
        }
    }
    ar << count;
    if (!narrow && std::endian::native == std::endian::little) {
        // The units and the zero after them as they stand in memory.
        ar.SerializeBytes(const_cast<TCHAR*>(chars), (len + 1) * 2);
    } else {
        // In one write (on the stack for the usual short strings).
        FScratchBytes scratch((INT)size);
        storeChars(scratch.Data());
        ar.SerializeBytes(scratch.Data(), (INT)size);
    }
    return ar;
}

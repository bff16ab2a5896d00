#include "FArchive.h"

#include "OutputDevice.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstring>

INT FArchive::BytesLeft() {
    if (!m_loading) return 0;
    INT total = TotalSize();
    INT pos = Tell();
    return (total < 0 || pos > total) ? 0 : total - pos;
}

void FArchive::SetError(const FString& reason) {
    if (m_error) return;
    m_error = 1;
    m_errorText = reason;
    GWarn->Logf(NAME_Warning, u"Archive %s: %s", *GetArchiveName(), *reason);
}

void FArchive::ByteOrderSerialize(void* data, INT length) {
    if constexpr (std::endian::native == std::endian::little) {
        Serialize(data, length);
    } else {
        BYTE* b = (BYTE*)data;
        if (IsSaving()) {
            BYTE tmp[16];
            for (INT i = 0; i < length; ++i) tmp[i] = b[length - 1 - i];
            Serialize(tmp, length);
        } else {
            Serialize(data, length);
            std::reverse(b, b + length);
        }
    }
}

UBOOL FArchive::CheckCount(INT count, INT minBytes, const TCHAR* what) {
    if (IsError()) return 0;
    INT left = BytesLeft();
    if (count < 0 || (long long)count * minBytes > left) {
        SetError(FString::Printf(u"%s count %d does not fit in the %d bytes left at offset %d", what, count, left, Tell()));
        return 0;
    }
    return 1;
}

FArchive& operator<<(FArchive& ar, FString& s) {
    if (ar.IsLoading()) {
        s.Empty();
        INT count = 0;
        ar << count;
        if (ar.IsError() || count == 0) return ar;
        std::u16string text;
        if (count > 0) {
            if (!ar.CheckCount(count, 1, u"string")) return ar;
            std::string bytes((size_t)count, '\0');
            ar.Serialize(bytes.data(), count);
            if (ar.IsError()) return ar;
            for (char c : bytes) {
                if (c == 0) break;
                text += (TCHAR)(BYTE)c;
            }
        } else {
            if (count == INT_MIN || !ar.CheckCount(-count, 2, u"string")) {
                if (!ar.IsError()) ar.SetError(FString::Printf(u"string count %d is out of range", count));
                return ar;
            }
            for (INT i = 0; i < -count; ++i) {
                TCHAR c = 0;
                ar << c;
                if (ar.IsError()) return ar;
                if (c == 0) {
                    // The rest up to the count belongs to this string: skip it unread.
                    for (INT j = i + 1; j < -count && !ar.IsError(); ++j) ar << c;
                    break;
                }
                text += c;
            }
            if (ar.IsError()) return ar;
        }
        s = FString(std::move(text));
        return ar;
    }

    INT len = s.Len();
    if (len == 0) {
        INT zero = 0;
        ar << zero;
        return ar;
    }
    bool narrow = std::all_of(s.Std().begin(), s.Std().end(), [](TCHAR c) { return c < 0x100; });
    INT count = narrow ? len + 1 : -(len + 1);
    ar << count;
    if (narrow) {
        std::string bytes((size_t)len + 1, '\0');
        for (INT i = 0; i < len; ++i) bytes[(size_t)i] = (char)(BYTE)s[i];
        ar.Serialize(bytes.data(), len + 1);
    } else {
        for (INT i = 0; i <= len; ++i) {
            TCHAR c = s[i];
            ar << c;
        }
    }
    return ar;
}

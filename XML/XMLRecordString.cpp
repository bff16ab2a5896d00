#include "XMLRecordString.h"

#include <cstring>

namespace {
const TCHAR* const UNDEFINED = u"undefined";
// "undefined" as the archive writes it: the count 10 (nine characters and the zero), then one
// byte each.
const BYTE GUndefinedEntry[14] = {10, 0, 0, 0, 'u', 'n', 'd', 'e', 'f', 'i', 'n', 'e', 'd', 0};
}  // namespace

const FString& XMLRecordString::Undefined() {
    static const FString undefined(UNDEFINED);
    return undefined;
}

XMLRecordString& XMLRecordString::operator=(const FString& value) {
    m_Undefined = value.Equals(Undefined());
    if (m_Undefined) m_Value.Empty();
    else m_Value = value;
    return *this;
}

XMLRecordString& XMLRecordString::operator=(FString&& value) {
    m_Value = std::move(value);
    SettleValue();
    return *this;
}

void XMLRecordString::SettleValue() {
    m_Undefined = m_Value.Equals(Undefined());
    if (m_Undefined) m_Value.Empty();
}

XMLRecordString& XMLRecordString::operator=(const TCHAR* value) {
    m_Undefined = false;
    if (value) {
        INT i = 0;
        while (UNDEFINED[i] && value[i] == UNDEFINED[i]) ++i;
        m_Undefined = UNDEFINED[i] == 0 && value[i] == 0;
    }
    if (m_Undefined) m_Value.Empty();
    else m_Value = value;
    return *this;
}

FArchive& operator<<(FArchive& ar, XMLRecordString& s) {
    if (ar.IsSaving()) {
        if (!s.m_Undefined) return ar << s.m_Value;
        ar.SerializeBytes(const_cast<BYTE*>(GUndefinedEntry), (INT)sizeof(GUndefinedEntry));
        return ar;
    }
    // An archive that shows its bytes in memory answers them in place: the marker is recognised
    // there and skipped; anything else is read as a string.
    const BYTE* entry = ar.PeekBytes((INT)sizeof(GUndefinedEntry));
    if (entry && std::memcmp(entry, GUndefinedEntry, sizeof(GUndefinedEntry)) == 0) {
        ar.ViewBytes((INT)sizeof(GUndefinedEntry));
        s.m_Undefined = true;
        s.m_Value.Empty();
        return ar;
    }
    ar << s.m_Value;
    if (s.m_Value.Equals(XMLRecordString::Undefined())) {
        s.m_Undefined = true;
        s.m_Value.Empty();
    } else {
        s.m_Undefined = false;
    }
    return ar;
}

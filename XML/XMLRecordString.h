// A text setting of a definition record. Most settings are never given and hold the undefined
// marker "undefined"; this holds the marker as a flag and answers one shared string for it, so
// that a record made, read from Interface.xdat or destroyed builds no string for each of them.
// Every other value is an FString of its own. The value seen through it is always the same as
// an FString holding the text would give.
#pragma once

#include "KWindowApi.h"
#include "Core.h"

class KWINDOW_API XMLRecordString {
public:
    XMLRecordString() = default;  // the undefined marker
    XMLRecordString(const FString& value) { *this = value; }
    XMLRecordString(const TCHAR* value) { *this = value; }
    XMLRecordString(const XMLRecordString&) = default;
    XMLRecordString& operator=(const XMLRecordString&) = default;

    XMLRecordString& operator=(const FString& value);
    // The same, taking the text's storage.
    XMLRecordString& operator=(FString&& value);
    XMLRecordString& operator=(const TCHAR* value);

    void SetUndefined() {
        m_Undefined = true;
        m_Value.Empty();
    }
    // The empty text (not the marker).
    void SetEmpty() {
        m_Undefined = false;
        m_Value.Empty();
    }
    // The shared "undefined".
    static const FString& Undefined();
    UBOOL IsUndefinedMarker() const { return m_Undefined; }

    const FString& Get() const { return m_Undefined ? Undefined() : m_Value; }
    operator const FString&() const { return Get(); }
    const TCHAR* operator*() const { return *Get(); }
    INT Len() const { return Get().Len(); }
    UBOOL IsEmpty() const { return !m_Undefined && m_Value.IsEmpty(); }
    // Case-insensitive, as FString's.
    bool operator==(const TCHAR* o) const { return Get() == o; }
    bool operator==(const FString& o) const { return Get() == o; }
    bool operator!=(const TCHAR* o) const { return !(Get() == o); }
    bool operator!=(const FString& o) const { return !(Get() == o); }

    // The FString form of the archive, byte for byte; "undefined" is read without building it.
    friend KWINDOW_API FArchive& operator<<(FArchive& ar, XMLRecordString& s);

private:
    friend class XMLNode;
    // After m_Value was written in place: the text "undefined" becomes the marker.
    void SettleValue();

    FString m_Value;
    bool m_Undefined = true;
};

// The engine's archive: one interface that reads or writes a stream of bytes, so that the same
// Serialize code writes a record when saving and reads it back when loading.
//
// Form on the wire: integers and floats little-endian in their own width; an FString as a
// signed 32-bit count of characters including the terminating zero, then the characters: one
// byte each when the count is positive (every character below U+0100), UTF-16LE units when it
// is negative; 0 for an empty string. A TArray is its INT count followed by its elements.
//
// A loading archive checks every count against the bytes left. A read past the end, or a count
// that cannot fit, sets the error flag, logs one warning line and yields zeros or an empty value;
// once in error an archive reads only zeros and writes nothing, so a caller may check IsError once
// after a whole record.
//
// A loading archive that holds all its bytes in memory shows them to the base class as its read
// window: numbers and strings are then taken from there without a call per field, and reads that
// the window cannot serve (the end, an error) go through Serialize as before. A saving archive
// that writes into a buffer of its own shows the room left in it as its write window in the same
// way: fields that fit are written there, anything else (the buffer full, an error) goes through
// Serialize, which may grow the buffer and show the window again.
#pragma once

#include "FString.h"
#include "TArray.h"

#include <bit>
#include <cstring>

class CORE_API FArchive {
public:
    virtual ~FArchive() = default;

    // Reads into, or writes from, length raw bytes.
    virtual void Serialize(void* data, INT length) = 0;
    virtual INT Tell() { return 0; }
    virtual void Seek(INT pos) {}
    // Total size in bytes of what a loading archive reads (-1 when unknown).
    virtual INT TotalSize() { return -1; }
    virtual void Flush() {}
    // Finishes the archive; answers false when anything went wrong. Deleting also closes.
    virtual UBOOL Close() { return !m_error; }
    // A name for log lines (a file name, or "memory").
    virtual FString GetArchiveName() const { return FString(u"archive"); }

    UBOOL IsLoading() const { return m_loading; }
    UBOOL IsSaving() const { return !m_loading; }
    UBOOL IsError() const { return m_error; }
    // Bytes between the position and the end (0 when the size is unknown or for a writer).
    INT BytesLeft() {
        if (m_ReadCursor && !m_error) return (INT)(m_ReadEnd - m_ReadCursor);
        return BytesLeftBySize();
    }
    // Sets the error flag; the first failure is logged as a warning with the reason.
    void SetError(const FString& reason);
    // The reason of the first failure (empty while there is none).
    const FString& GetErrorText() const { return m_errorText; }

    // Reads into, or writes from, length raw bytes: from the read window when it holds them, into
    // the write window when it has room for them.
    void SerializeBytes(void* data, INT length) {
        if (length > 0) {
            if (m_ReadEnd - m_ReadCursor >= length) {
                std::memcpy(data, m_ReadCursor, (size_t)length);
                m_ReadCursor += length;
                return;
            }
            if (m_WriteEnd - m_WriteCursor >= length) {
                std::memcpy(m_WriteCursor, data, (size_t)length);
                m_WriteCursor += length;
                return;
            }
        }
        Serialize(data, length);
    }
    // Numbers in little-endian byte order whatever the host's.
    void ByteOrderSerialize(void* data, INT length) {
        if constexpr (std::endian::native == std::endian::little) SerializeBytes(data, length);
        else ByteOrderSerializeSwapped(data, length);
    }
    // For loading: the next length bytes where they stand in the read window, the position moved
    // past them; null when the window does not hold them (read them with Serialize then).
    const BYTE* ViewBytes(INT length) {
        const BYTE* bytes = PeekBytes(length);
        if (bytes) m_ReadCursor += length;
        return bytes;
    }
    // For loading: the same, the position left where it is.
    const BYTE* PeekBytes(INT length) const {
        if (length < 0 || m_ReadEnd - m_ReadCursor < length) return nullptr;
        return m_ReadCursor;
    }
    // For saving: the room for the next length bytes where they go in the write window, the
    // position moved past them; null when the window has not that much room (write them with
    // Serialize then). The caller fills every byte of it.
    BYTE* WriteRoom(INT length) {
        if (length < 0 || m_WriteEnd - m_WriteCursor < length) return nullptr;
        BYTE* room = m_WriteCursor;
        m_WriteCursor += length;
        return room;
    }
    // For loading: answers true when count elements of at least minBytes each fit in what is
    // left, else sets the error flag (reason names what was read).
    UBOOL CheckCount(INT count, INT minBytes, const TCHAR* what) {
        if (!m_error && count >= 0 && (long long)count * minBytes <= BytesLeft()) return 1;
        return CountDoesNotFit(count, what);
    }

    friend FArchive& operator<<(FArchive& ar, BYTE& v) { ar.SerializeBytes(&v, 1); return ar; }
    friend FArchive& operator<<(FArchive& ar, SBYTE& v) { ar.SerializeBytes(&v, 1); return ar; }
    friend FArchive& operator<<(FArchive& ar, ANSICHAR& v) { ar.SerializeBytes(&v, 1); return ar; }
    friend FArchive& operator<<(FArchive& ar, _WORD& v) { ar.ByteOrderSerialize(&v, 2); return ar; }
    friend FArchive& operator<<(FArchive& ar, SWORD& v) { ar.ByteOrderSerialize(&v, 2); return ar; }
    friend FArchive& operator<<(FArchive& ar, TCHAR& v) { ar.ByteOrderSerialize(&v, 2); return ar; }
    friend FArchive& operator<<(FArchive& ar, DWORD& v) { ar.ByteOrderSerialize(&v, 4); return ar; }
    friend FArchive& operator<<(FArchive& ar, INT& v) { ar.ByteOrderSerialize(&v, 4); return ar; }
    friend FArchive& operator<<(FArchive& ar, FLOAT& v) { ar.ByteOrderSerialize(&v, 4); return ar; }
    friend FArchive& operator<<(FArchive& ar, QWORD& v) { ar.ByteOrderSerialize(&v, 8); return ar; }
    friend FArchive& operator<<(FArchive& ar, SQWORD& v) { ar.ByteOrderSerialize(&v, 8); return ar; }
    friend FArchive& operator<<(FArchive& ar, DOUBLE& v) { ar.ByteOrderSerialize(&v, 8); return ar; }
    friend CORE_API FArchive& operator<<(FArchive& ar, FString& s);

protected:
    explicit FArchive(UBOOL loading) : m_loading(loading) {}
    // The bytes from the position to the end of a loading archive over memory (the archive
    // keeps its position as m_ReadCursor). An error closes the window.
    void SetReadWindow(const BYTE* cursor, const BYTE* end) {
        m_ReadCursor = cursor;
        m_ReadEnd = m_error ? cursor : end;
    }
    // The room from the position to the end of a saving archive's own buffer (the archive keeps
    // its position as m_WriteCursor). An error closes the window.
    void SetWriteWindow(BYTE* cursor, BYTE* end) {
        m_WriteCursor = cursor;
        m_WriteEnd = m_error ? cursor : end;
    }
    const BYTE* m_ReadCursor = nullptr;
    const BYTE* m_ReadEnd = nullptr;
    BYTE* m_WriteCursor = nullptr;
    BYTE* m_WriteEnd = nullptr;

private:
    void ByteOrderSerializeSwapped(void* data, INT length);
    INT BytesLeftBySize();
    // The failure of CheckCount (false; the error set unless it already was).
    UBOOL CountDoesNotFit(INT count, const TCHAR* what);

    UBOOL m_loading;
    UBOOL m_error = 0;
    FString m_errorText;
};

// An array: its INT count, then each element in order. A loaded count must be non-negative and
// fit in the bytes left (each element takes at least one byte); on failure the array is empty.
template <class T>
FArchive& operator<<(FArchive& ar, TArray<T>& a) {
    INT count = a.Num();
    ar << count;
    if (ar.IsLoading()) {
        a.Empty();
        if (ar.IsError() || !ar.CheckCount(count, 1, u"array")) return ar;
        for (INT i = 0; i < count; ++i) {
            T item{};
            ar << item;
            if (ar.IsError()) {
                a.Empty();
                return ar;
            }
            a.AddItem(item);
        }
    } else {
        for (INT i = 0; i < count; ++i) ar << a(i);
    }
    return ar;
}

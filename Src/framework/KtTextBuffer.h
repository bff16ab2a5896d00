// A growable, zero-terminated UTF-16 text kept by list boxes, combo boxes and other lists.
// Its capacity grows in blocks of 256 characters (more when one insertion needs more); the
// memory behind it is only what the text takes, rounded up, and grows within the capacity as
// the text does, so that a list of short rows does not hold 512 bytes a row.
#pragma once

#include "KWindowApi.h"

class KWINDOW_API KtTextBuffer {
public:
    static constexpr DWORD BlockSize = 256;

    KtTextBuffer() { Init(); }
    explicit KtTextBuffer(const TCHAR* text);
    KtTextBuffer(const KtTextBuffer& other);
    KtTextBuffer(KtTextBuffer&& other) noexcept;
    KtTextBuffer& operator=(const KtTextBuffer& other);
    KtTextBuffer& operator=(KtTextBuffer&& other) noexcept;
    ~KtTextBuffer() { Free(); }

    // Sets every field to 0 without releasing anything.
    void Init();
    DWORD GetLength() const { return m_nLength; }
    DWORD GetCapacity() const { return m_nCapacity; }
    // The character at index; index == length gives the terminator; null beyond it or
    // while there is no text.
    const TCHAR* GetAt(DWORD index) const;
    TCHAR* GetAt(DWORD index);
    const TCHAR* GetText() const { return m_pData; }
    // Inserts text before index; answers the number of characters inserted (0 for a null or
    // empty text, or an index beyond the length).
    INT Insert(const TCHAR* text, DWORD index);
    INT Append(const TCHAR* text) { return Insert(text, m_nLength); }
    // Releases the characters; the capacity is kept until the next allocation.
    void Free();

    // Two words left to the holder (list rows keep a colour and an indent in them).
    DWORD m_dwHolder1 = 0;
    DWORD m_dwHolder2 = 0;

private:
    // Makes room for at least count characters, terminator included, within the capacity.
    UBOOL Reserve(DWORD count);

    DWORD m_nCapacity = 0;
    TCHAR* m_pData = nullptr;
    DWORD m_nLength = 0;
    // Characters allocated behind m_pData (at most the capacity).
    DWORD m_nAllocated = 0;
};

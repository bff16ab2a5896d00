/*
 * Keeps one block of characters under two limits: the capacity, which grows in large steps, and
 * the allocation, which follows the text. Insert does the growing: within the capacity Reserve
 * enlarges the block and the tail is shifted, beyond it a new block is put together from head, new
 * text and tail. While a block exists, length + 1 <= allocated <= capacity holds and the text ends
 * in a zero.
 */
#include "KtTextBuffer.h"

#include "Memory.h"

#include <cstring>

namespace {
// The characters live in the engine's allocator.
TCHAR* AllocChars(DWORD count) {
    return static_cast<TCHAR*>(appMalloc((SIZE_T)count * sizeof(TCHAR), TEXT("KtTextBuffer")));
}
void FreeChars(TCHAR* p) { appFree(p); }
// Allocations are whole steps of 16 characters.
DWORD RoundedUp(DWORD count) { return count > 0xFFFFFFF0u ? count : (count + 15) & ~15u; }
}

KtTextBuffer::KtTextBuffer(const TCHAR* text) {
    Init();
    Insert(text, 0);
}

KtTextBuffer::KtTextBuffer(const KtTextBuffer& other) {
    Init();
    *this = other;
}

KtTextBuffer::KtTextBuffer(KtTextBuffer&& other) noexcept {
    Init();
    *this = std::move(other);
}

KtTextBuffer& KtTextBuffer::operator=(const KtTextBuffer& other) {
    if (this == &other) return *this;
    Free();
    m_dwHolder1 = other.m_dwHolder1;
    m_dwHolder2 = other.m_dwHolder2;
    if (other.m_pData) {
        // The copy is sized by the text, not by the source's allocation: length 20 takes 32
        // characters.
        const DWORD allocated = Min(RoundedUp(other.m_nLength + 1), other.m_nCapacity);
        m_pData = AllocChars(allocated);
        // The copy is then an empty text that already has the holder words.
        if (!m_pData) return *this;
        std::memcpy(m_pData, other.m_pData, ((size_t)other.m_nLength + 1) * sizeof(TCHAR));
        m_nAllocated = allocated;
        m_nCapacity = other.m_nCapacity;
        m_nLength = other.m_nLength;
    }
    return *this;
}

KtTextBuffer& KtTextBuffer::operator=(KtTextBuffer&& other) noexcept {
    if (this == &other) return *this;
    Free();
    m_nCapacity = other.m_nCapacity;
    m_pData = other.m_pData;
    m_nLength = other.m_nLength;
    m_nAllocated = other.m_nAllocated;
    m_dwHolder1 = other.m_dwHolder1;
    m_dwHolder2 = other.m_dwHolder2;
    // The source must forget the block, or its destructor would free it a second time.
    other.Init();
    return *this;
}

void KtTextBuffer::Init() {
    m_nCapacity = 0;
    m_pData = nullptr;
    m_nLength = 0;
    m_nAllocated = 0;
    m_dwHolder1 = 0;
    m_dwHolder2 = 0;
}

const TCHAR* KtTextBuffer::GetAt(DWORD index) const {
    if (!m_pData || index > m_nLength) return nullptr;
    return m_pData + index;
}

TCHAR* KtTextBuffer::GetAt(DWORD index) {
    if (!m_pData || index > m_nLength) return nullptr;
    return m_pData + index;
}

INT KtTextBuffer::Insert(const TCHAR* text, DWORD index) {
    if (!text || !*text || index > m_nLength) return 0;
    const DWORD n = (DWORD)appStrlen(text);
    if (!m_pData) {
        // A first text of 5 takes 16 characters. One of 300 gets 256 here, then fails the capacity
        // test below and moves to a block of 304 under a capacity of 556.
        const DWORD allocated = Min(RoundedUp(n + 1), BlockSize);
        m_pData = AllocChars(allocated);
        if (!m_pData) return 0;
        m_nAllocated = allocated;
        m_nCapacity = BlockSize;
        m_nLength = 0;
        m_pData[0] = 0;
    }
    // A length that would not fit the 32-bit counters is refused rather than wrapped.
    const DWORD grow = n > BlockSize ? n : BlockSize;
    if ((QWORD)m_nLength + n >= 0xFFFFFFFFull || (QWORD)m_nCapacity + grow > 0xFFFFFFFFull) return 0;

    // Strictly less, so the terminator fits: at capacity 256 a total of 255 stays here and 256
    // takes the other branch.
    if (m_nLength + n < m_nCapacity) {
        if (!Reserve(m_nLength + n + 1)) return 0;
        // The tail moves up before the gap is filled, and memmove is needed because the two ranges
        // can overlap. The text must lie outside this buffer, since Reserve may have freed the old
        // block.
        std::memmove(m_pData + index + n, m_pData + index, (size_t)(m_nLength - index) * sizeof(TCHAR));
        std::memcpy(m_pData + index, text, (size_t)n * sizeof(TCHAR));
    } else {
        const DWORD capacity = m_nCapacity + grow;
        const DWORD allocated = Min(RoundedUp(m_nLength + n + 1), capacity);
        TCHAR* block = AllocChars(allocated);
        if (!block) return 0;
        std::memcpy(block, m_pData, (size_t)index * sizeof(TCHAR));
        std::memcpy(block + index, text, (size_t)n * sizeof(TCHAR));
        std::memcpy(block + index + n, m_pData + index, (size_t)(m_nLength - index) * sizeof(TCHAR));
        // Freed only after head and tail are copied out; a failed allocation above leaves the old
        // text whole.
        FreeChars(m_pData);
        m_pData = block;
        m_nAllocated = allocated;
        m_nCapacity = capacity;
    }
    m_nLength += n;
    m_pData[m_nLength] = 0;
    return (INT)n;
}

void KtTextBuffer::Free() {
    if (m_pData) FreeChars(m_pData);
    m_pData = nullptr;
    m_nLength = 0;
    m_nAllocated = 0;
}

UBOOL KtTextBuffer::Reserve(DWORD count) {
    if (count <= m_nAllocated) return 1;
    // Doubling within the capacity keeps a text typed character by character to a few moves.
    const DWORD allocated = (DWORD)Min<QWORD>(Max<QWORD>(RoundedUp(count), (QWORD)m_nAllocated * 2), m_nCapacity);
    // With 32 allocated, a request for 33 takes the larger of 48 and 64. The block must already
    // exist, which Insert sees to before calling.
    TCHAR* block = AllocChars(allocated);
    if (!block) return 0;
    std::memcpy(block, m_pData, ((size_t)m_nLength + 1) * sizeof(TCHAR));
    FreeChars(m_pData);
    m_pData = block;
    m_nAllocated = allocated;
    return 1;
}

// The size of a definition: absolute (width and height in pixels) or relative (fractions of a
// reference window's size plus offsets).
#pragma once

#include "KWindowApi.h"
#include "Core.h"
#include "XMLFieldRun.h"

class KtWnd;

class KWINDOW_API XMLUISize {
public:
    enum { RELATIVE_SIZE = 0, ABSOLUTE_SIZE = 1 };
    virtual ~XMLUISize() = default;
    virtual INT GetWidth() = 0;
    virtual INT GetHeight() = 0;
    void SetParentWnd(KtWnd* wnd) { m_pParentWnd = wnd; }
    INT GetKind() const { return m_Kind; }

protected:
    explicit XMLUISize(INT kind) : m_Kind(kind) {}
    INT m_Kind;
    KtWnd* m_pParentWnd = nullptr;
};

class KWINDOW_API XMLUIAbsoluteSize : public XMLUISize {
public:
    XMLUIAbsoluteSize() : XMLUISize(ABSOLUTE_SIZE) {}
    XMLUIAbsoluteSize(INT width, INT height) : XMLUISize(ABSOLUTE_SIZE), m_Width(width), m_Height(height) {}
    INT GetWidth() override { return m_Width; }
    INT GetHeight() override { return m_Height; }
    friend FArchive& operator<<(FArchive& ar, XMLUIAbsoluteSize& s) {
        XMLSerializeFieldRun(ar, s.m_Width, s.m_Height);
        return ar;
    }

private:
    INT m_Width = 0;
    INT m_Height = 0;
};

class KWINDOW_API XMLUIRelativeSize : public XMLUISize {
public:
    XMLUIRelativeSize() : XMLUISize(RELATIVE_SIZE) {}
    // An offset given as -9999 (not defined) is kept as 0.
    XMLUIRelativeSize(FLOAT widthRate, FLOAT heightRate, INT widthOffset, INT heightOffset, const FString& relativeTo);
    // Rate times the reference window's size plus the offset; 0 without a reference window.
    INT GetWidth() override;
    INT GetHeight() override;
    FLOAT GetWidthRate() const { return m_WidthRate; }
    FLOAT GetHeightRate() const { return m_HeightRate; }
    INT GetWidthOffset() const { return m_WidthOffset; }
    INT GetHeightOffset() const { return m_HeightOffset; }
    const FString& GetRelativeTo() const { return m_RelativeTo; }
    friend FArchive& operator<<(FArchive& ar, XMLUIRelativeSize& s) {
        return ar << s.m_RelativeTo << s.m_WidthRate << s.m_HeightRate << s.m_WidthOffset << s.m_HeightOffset;
    }

private:
    KtWnd* GetReferenceWnd();
    FString m_RelativeTo;
    FLOAT m_WidthRate = 0.0f;
    FLOAT m_HeightRate = 0.0f;
    INT m_WidthOffset = 0;
    INT m_HeightOffset = 0;
};

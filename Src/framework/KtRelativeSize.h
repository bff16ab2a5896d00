// A window's size as a share of its parent's size plus a pixel offset. The window owns it; it
// decides the window's size whenever the size is set.
#pragma once

#include "KWindowApi.h"

class KtWnd;

class KWINDOW_API KtRelativeSize {
public:
    KtRelativeSize(FLOAT widthRate, FLOAT heightRate, INT widthOffset, INT heightOffset);
    ~KtRelativeSize();

    void Init(FLOAT widthRate, FLOAT heightRate, INT widthOffset, INT heightOffset);
    // trunc(width rate x parent width + width offset); 0 without a parent.
    INT GetWidth(KtWnd* parent) const;
    // trunc(height rate x parent height + height offset), the parent's top frame strip (20
    // pixels) left out; 0 without a parent.
    INT GetHeight(KtWnd* parent) const;

    FLOAT GetWidthRate() const { return m_fWidthRate; }
    FLOAT GetHeightRate() const { return m_fHeightRate; }
    INT GetWidthOffset() const { return m_nWidthOffset; }
    INT GetHeightOffset() const { return m_nHeightOffset; }

private:
    FLOAT m_fWidthRate = 0.f;
    FLOAT m_fHeightRate = 0.f;
    INT m_nWidthOffset = 0;
    INT m_nHeightOffset = 0;
};

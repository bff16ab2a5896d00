// A framed window that shows a 328 × 329 picture of one item (a seal); the console hands it the
// item and toggles it.
#pragma once

#include "KtWnd.h"

class UTexture;

class KWINDOW_API KtXMasSealWnd : public KtWnd {
    DECLARE_CLASS(KtXMasSealWnd, KtWnd, 0, KWindow)
public:
    enum : INT { FrameID = 0xB000FA, FrameWidth = 334, FrameHeight = 20 };

    INT OnCreate() override;
    INT OnDestroy() override;
    INT OnPaint(KtGDevice* device) override;

    // The item shown: its picture is the texture that the item's static record names as its
    // first extra icon; an item the table lacks shows no picture.
    void SetItem(INT classID);

    INT GetItemClassID() const { return m_nItemClassID; }
    UTexture* GetItemTexture() const { return m_pItemTexture; }

private:
    INT m_nItemClassID = 0;
    UTexture* m_pBackTexture = nullptr;
    UTexture* m_pItemTexture = nullptr;
};

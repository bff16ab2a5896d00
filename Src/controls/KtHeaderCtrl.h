// One column header of a list control: three texture pieces (or one background) for the normal,
// pressed and hover states and a centred title. A release on it with clicks enabled reports its
// column index to the list control (0x501, control id 245), which sorts by that column.
#pragma once

#include "KControl.h"

class KtGDevice;
class KtLVColumn;
class UTexture;

class KWINDOW_API KtHeaderCtrl : public KControl {
    DECLARE_CLASS(KtHeaderCtrl, KControl, 0, KWindow)
public:
    enum : INT { HeaderID = 245, TitleColor = (INT)0xFFE6DCBE };
    enum : INT { HS_Normal = 0, HS_Pressed = 1, HS_Hover = 2 };

    KtHeaderCtrl();

    INT OnDestroy() override { return KControl::OnDestroy(); }
    INT OnPaint(KtGDevice* device) override;
    INT OnMouseMove(WPARAM wParam, LPARAM lParam) override;
    INT OnLButtonDown(WPARAM wParam, LPARAM lParam) override;
    INT OnLButtonUp(WPARAM wParam, LPARAM lParam) override;

    // Takes the column's size, title, click and numeric flags and loads its textures.
    void SetColumn(const KtLVColumn& column);

    INT GetState() const { return m_nState; }
    INT GetTitle() const { return m_nTitle; }
    INT IsClickEnable() const { return m_bClickEnable; }
    INT IsNumber() const { return m_bNumber; }
    INT IsAscend() const { return m_bAscend; }
    void SetAscend(INT on) { m_bAscend = on; }
    // The column index, kept in the event code (-1 when not a column).
    INT GetColumnIndex() const { return m_nEventCode; }
    void SetColumnIndex(INT index) { m_nEventCode = index; }
    INT GetColumnWidth() const { return m_nWidth; }
    INT GetColumnHeight() const { return m_nHeight; }
    UTexture* GetPiece(INT state, INT index) const { return m_pPieces[state][index]; }
    UTexture* GetBackground(INT state) const { return m_pBack[state]; }

private:
    // Changes the state (and marks the window for the paint cache when it changes).
    void SetState(INT state);

    UTexture* m_pBack[3] = {};
    UTexture* m_pPieces[3][3] = {};
    INT m_nTitle = -1;
    INT m_nState = HS_Normal;
    INT m_bClickEnable = 1;
    INT m_bNumber = 0;
    INT m_bAscend = 1;
    INT m_nWidth = 0;
    INT m_nHeight = 0;
};

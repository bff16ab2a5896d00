// A horizontal slider with a fixed number of ticks: a background, tick marks, a thumb on the
// current tick and, optionally, decrease and increase push buttons at its ends. The tick moves one
// step at a time (buttons, track clicks, thumb drags); every change raises
// OnModifyCurrentTickSliderCtrl. The control is built at its first sizing.
#pragma once

#include "KControl.h"
#include "KtSliderCtrlInfo.h"

class KtPushButton;
class KtThumbButton;
class KtWndPaintKey;
class UTexture;

class KWINDOW_API KtSliderCtrl : public KControl {
    DECLARE_CLASS(KtSliderCtrl, KControl, 0, KWindow)
public:
    enum : INT {
        ThumbID = (INT)0xF0F01415,
        DecreaseID = (INT)0xF0F01416,
        IncreaseID = (INT)0xF0F01417,
    };

    KtSliderCtrl();
    explicit KtSliderCtrl(KtSliderCtrlInfo info);
    // Placed at (x, y) relative to its parent, with its own copy of the settings.
    KtSliderCtrl(INT x, INT y, KtSliderCtrlInfo info);

    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    INT OnDestroy() override;
    // The base sizing; the first sizing of a registered control builds it.
    void SetWindowSize(FLOAT width, FLOAT height) override;
    INT OnPaint(KtGDevice* device) override;
    // Writes what OnPaint reads into the paint cache's key (Build sets it all and marks).
    UBOOL AddPaintKey(KtWndPaintKey& key) const;
    INT OnLButtonDown(WPARAM wParam, LPARAM lParam) override;
    INT OnLButtonDblClick(WPARAM wParam, LPARAM lParam) override;

    virtual INT OnScrollMove(INT x);
    virtual INT OnClickDecrease();
    virtual INT OnClickIncrease();

    INT GetCurrentTick() const { return m_nCurrentTick; }
    // Stored without a range check; the thumb moves there and the script hears of it.
    void SetCurrentTick(INT tick);
    INT GetThumbPositionX() const;
    INT GetThumbPositionY() const;

    INT GetTickCount() const { return m_nTickCount; }
    INT GetTickInterval() const { return m_nTickInterval; }
    INT GetTrackLength() const { return m_nTrackLength; }
    KtThumbButton* GetThumb() const { return m_pThumb; }
    KtPushButton* GetPushButton(INT index) const {
        return index >= 0 && index < m_PushButtons.Num() ? m_PushButtons(index) : nullptr;
    }
    const KtSliderCtrlInfo& GetInfo() const { return m_Info; }
    INT IsBuilt() const { return m_pBackTex != nullptr; }

private:
    void Build();
    void RepositionCurrentTick();
    KtPushButton* MakePushButton(const FString& normal, const FString& down, INT id, INT x, INT y);

    UTexture* m_pBackTex = nullptr;
    UTexture* m_pDisableBackTex = nullptr;
    UTexture* m_pTickTex = nullptr;
    KtThumbButton* m_pThumb = nullptr;
    TArray<KtPushButton*> m_PushButtons;
    INT m_nTickCount = 2;
    INT m_nTickInterval = 0;
    INT m_nCurrentTick = 0;
    INT m_nTrackLength = 0;
    KtSliderCtrlInfo m_Info;
};

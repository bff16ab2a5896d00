// The scroll bar of the row lists (list box, text list box, list control): an up arrow button, a
// down arrow button and a slider, child controls with the fixed ids 0xF0F01406 .. 0xF0F01408,
// and the row arithmetic that the lists share (arrows and wheel move the first shown row).
#pragma once

#include "KtWndDefs.h"

class KtPushButton;
class KtSliderBar;
class KtWnd;

class KWINDOW_API KtListScrollBar {
public:
    enum : INT { UpButtonID = (INT)0xF0F01406, DownButtonID = (INT)0xF0F01407, SliderID = (INT)0xF0F01408 };
    enum : INT { ButtonSize = 15, AutoHitTime = 200 };

    // Makes the three children (not registered yet); false when one could not be made.
    UBOOL Make();
    // Registers the three children under owner as visible children and creates them, then gives
    // both arrows the auto-hit time 200 ms and the slider the range (first, shown) and the
    // position first. The caller places each child around this step as its list wants. When the
    // tree refuses a part, the parts it took leave again, all three are deleted and forgotten, and
    // the answer is false: the caller must not touch the parts it held before.
    UBOOL Register(KtWnd* owner, INT first, INT shown);
    // Forgets the children (the window tree destroys them).
    void Forget();
    UBOOL Exists() const { return m_pSlider != nullptr; }
    void Show(INT show);
    // The slider's range and position, when there is a slider.
    void Update(INT total, INT shown, INT first);
    void ClearSlider();

    KtPushButton* Up() const { return m_pUp; }
    KtPushButton* Down() const { return m_pDown; }
    KtSliderBar* Slider() const { return m_pSlider; }

    // The first row after an up or down arrow: one row, only when there are more rows than shown,
    // within 0 .. total - shown.
    static INT StepUp(INT first, INT total, INT shown);
    static INT StepDown(INT first, INT total, INT shown);
    // The first row after a wheel message: whole notches of 120 (the signed high word of wParam,
    // truncated toward zero); a notch away from the player moves up, toward (or less than a
    // notch) moves down but never leaves fewer than shown rows below the first.
    static INT Wheel(INT first, INT total, INT shown, WPARAM wParam);

private:
    KtPushButton* m_pUp = nullptr;
    KtPushButton* m_pDown = nullptr;
    KtSliderBar* m_pSlider = nullptr;
};

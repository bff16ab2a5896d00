// The base of the modal dialogs: DoModal shows the dialog, makes it a modal window of the root
// (which then gives it all input but paint) and focuses it; EndModal closes it. While it is open
// a plain HideWindow (a UI-state change, say) leaves it on screen.
#pragma once

#include "KControl.h"

class KtGDevice;

class KWINDOW_API KtDialogBox : public KControl {
    DECLARE_CLASS(KtDialogBox, KControl, 0, KWindow)
public:
    KtDialogBox();

    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    INT OnCreate() override;
    INT OnDestroy() override;
    // Does nothing while the dialog is modal.
    void HideWindow() override;
    // Draws nothing; the dialogs paint themselves.
    INT OnPaint(KtGDevice* device) override { return 1; }

    virtual void DoModal();
    // Hides the dialog (bypassing the modal rule above) and takes it off the modal windows.
    void EndModal();
};

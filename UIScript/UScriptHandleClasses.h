// The handle classes of the controls: each control's script-handle creation makes an object
// of its class, and each class addresses its control through the target window. They add no
// state of their own to UWindowHandle. The edit box keeps its handle class with its own code
// (UEditBoxHandle.h), and so do the draw panel (UDrawPanelHandle.h), the texture handles
// (UTextureHandle.h), the bar's (UBarHandle.h), the lists' (UListCtrlHandle.h,
// UTextListBoxHandle.h, UChatWindowHandle.h), the text box's (UTextBoxHandle.h), the item grid's, the status icon
// control's and the name control's (UItemWindowHandle.h, UStatusIconHandle.h, UNameCtrlHandle.h),
// the tab control's (UTabHandle.h), the combo box's (UComboBoxHandle.h) and the HTML viewer's
// (UHtmlHandle.h).
#pragma once

#include "UBarHandle.h"
#include "UButtonHandle.h"
#include "UChatWindowHandle.h"
#include "UCheckBoxHandle.h"
#include "UComboBoxHandle.h"
#include "UHtmlHandle.h"
#include "UItemWindowHandle.h"
#include "UListCtrlHandle.h"
#include "UNameCtrlHandle.h"
#include "UStatusIconHandle.h"
#include "UTextBoxHandle.h"
#include "UTabHandle.h"
#include "UTextListBoxHandle.h"
#include "UTextureHandle.h"
#include "UWindowHandle.h"

#define KW_HANDLE_CLASS(TClass, TBase)                 \
    class KWINDOW_API TClass : public TBase {          \
        DECLARE_CLASS(TClass, TBase, 0, KWindow)       \
    };

// Each class after its base.
#define KW_HANDLE_CLASSES(X)

KW_HANDLE_CLASSES(KW_HANDLE_CLASS)

// The script handle of the chat list box: the text list box's natives and its own two, the
// background pieces and the place of the scroll bar.
#pragma once

#include "UTextListBoxHandle.h"

class KWINDOW_API UChatWindowHandle : public UTextListBoxHandle {
    DECLARE_CLASS(UChatWindowHandle, UTextListBoxHandle, 0, KWindow)
public:
    KW_DECLARE_NATIVE(EnableTexture)
    KW_DECLARE_NATIVE(SetScrollBarPosition)
};

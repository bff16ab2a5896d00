// Scripts choose what a texture control draws by its window name through this class.
#pragma once

#include "UUIAPI_WINDOW.h"

#define KW_UIAPI_TEXTURECTRL_NATIVES(X) \
    X(SetTexture) X(SetTextureWithObject) X(SetUV) X(SetTextureCtrlType) X(SetTextureWithClanCrest) X(GetTextureName)

class KWINDOW_API UUIAPI_TEXTURECTRL : public UUIAPI_WINDOW {
    DECLARE_CLASS(UUIAPI_TEXTURECTRL, UUIAPI_WINDOW, 0, KWindow)
public:
    KW_UIAPI_TEXTURECTRL_NATIVES(KW_DECLARE_NATIVE)
};

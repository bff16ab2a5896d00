// Scripts choose what a texture control draws by its window name through this class.
#pragma once

#include "UUIAPI_WINDOW.h"

#define KW_UIAPI_TEXTURECTRL_NATIVES(X, ...)                                                                                                                                                        \
    X(SetTexture, __VA_ARGS__) X(SetTextureWithObject, __VA_ARGS__) X(SetUV, __VA_ARGS__) X(SetTextureCtrlType, __VA_ARGS__) X(SetTextureWithClanCrest, __VA_ARGS__) X(GetTextureName, __VA_ARGS__)

class KWINDOW_API UUIAPI_TEXTURECTRL : public UUIAPI_WINDOW {
    DECLARE_CLASS(UUIAPI_TEXTURECTRL, UUIAPI_WINDOW, 0, KWindow)
public:
    KW_UIAPI_TEXTURECTRL_NATIVES(KW_DECLARE_NATIVE)
};

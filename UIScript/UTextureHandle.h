// The script handles of a texture control and of an animated texture control: scripts choose
// what the control draws through the first, and play, pause and stop its animation through the
// second, which is a texture handle too.
#pragma once

#include "UWindowHandle.h"

#define KW_TEXTUREHANDLE_NATIVES(X, ...)                                                                                                                                                                                           \
    X(SetTexture, __VA_ARGS__) X(SetTextureWithObject, __VA_ARGS__) X(SetUV, __VA_ARGS__) X(SetTextureSize, __VA_ARGS__) X(SetTextureCtrlType, __VA_ARGS__) X(SetTextureWithClanCrest, __VA_ARGS__) X(GetTextureName, __VA_ARGS__)

#define KW_ANIMTEXTUREHANDLE_NATIVES(X, ...) X(Play, __VA_ARGS__) X(Pause, __VA_ARGS__) X(Stop, __VA_ARGS__) X(SetLoopCount, __VA_ARGS__)

class KWINDOW_API UTextureHandle : public UWindowHandle {
    DECLARE_CLASS(UTextureHandle, UWindowHandle, 0, KWindow)
public:
    KW_TEXTUREHANDLE_NATIVES(KW_DECLARE_NATIVE)
};

class KWINDOW_API UAnimTextureHandle : public UTextureHandle {
    DECLARE_CLASS(UAnimTextureHandle, UTextureHandle, 0, KWindow)
public:
    KW_ANIMTEXTUREHANDLE_NATIVES(KW_DECLARE_NATIVE)
};

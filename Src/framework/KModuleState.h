// Module-wide state of the window framework in one place, with a reset, so that each test
// (and each start of the interface) begins from a clean module.
#pragma once

#include "FString.h"
#include "KWindowApi.h"
#include "KtKeptTexture.h"
#include "KtTextWrapState.h"
#include "TArray.h"
#include "Win32Types.h"

#include <memory>
#include <vector>

struct KtWndHandle;
class KGlyphSet;
class FOutputDevice;
class KConsoleWnd;
class KtTextureAsker;
class MsnSocketNoticeTarget;
class QxParamStack;
class UCanvas;
class UFinalBlend;
class UParamStack;
class UTexture;
class UWindowHandle;

struct KWINDOW_API KModuleState {
    // The window that holds the keyboard focus, or null.
    KtWndHandle* FocusedHandle = nullptr;
    // 1 while Shift is held down over a window: Tab then walks backwards.
    INT ReverseTab = 0;
    // Next id handed out by KtWnd::SetSaveWnd (the first is 1).
    INT NextSaveID = 1;
    // Next control id of a frame control.
    INT NextFrameCtrlID = 0x10100;
    // Next control id of a scroll window's bar part (up button, down button, slider).
    INT NextScrollCtrlID = 0x1200;
    // The device that the engine's secondary log hook hands its lines to (the XML debug window
    // while it exists), or null.
    FOutputDevice* LogHookDevice = nullptr;
    // Next group id of a tab control: the control id that all its tab buttons share.
    INT NextTabGroupID = 0xFA0000;
    // While set, cursor changes through KtObject::SetQxCursor do nothing.
    INT CursorLocked = 0;
    // The module's own pointer to the console, set when the console initialises.
    KConsoleWnd* Console = nullptr;
    // The module's own handle, kept by the entry point; the cursors load from it.
    HMODULE ModuleHandle = nullptr;
    // The first viewport's canvas, recorded when the console initialises; text measuring and
    // the font slots use it outside the paint pass too.
    UCanvas* Canvas = nullptr;
    // The game window, recorded when the console initialises.
    HWND GameWindow = nullptr;
    // The messenger client while it lives (it registers itself): the console hands it the
    // game window's socket notices.
    MsnSocketNoticeTarget* Messenger = nullptr;
    // The innermost scope that names the window loading textures (KtTextureAsker), or null.
    const KtTextureAsker* TextureAsker = nullptr;
    // 1 until the pawn viewer's first map change opens a map file (later changes may teleport).
    INT ViewerFirstMapChange = 1;

    // The cache of KWndUtil::ConvertNumToText: ten slots, each an input text and its words
    // (without the money word), kept until the module is reset.
    enum : INT { AmountCacheSlots = 10 };
    FString AmountCacheInput[AmountCacheSlots];
    FString AmountCacheOutput[AmountCacheSlots];

    // The two final-blend materials that the glyph fonts share (made on first use, registered
    // with the engine's temporary objects, which clear them).
    UFinalBlend* FontBlends[2] = {nullptr, nullptr};
    // The glyph metrics read by the glyph fonts, each shared by the fonts that loaded the same
    // glyphs; an entry lapses when the last of them lets go.
    std::vector<std::weak_ptr<const KGlyphSet>> GlyphSets;
    // The text that KtGDevice::WrapTextFirst was last given, and its line.
    KtTextWrapState TextWrap;

    // The nine frame pieces that every tooltip painter draws (KtTooltip), loaded by the first
    // painter made and shared by the later ones; loaded again when an object has left the object
    // system since and one of them is gone, or when the missing-texture placeholder was switched.
    enum : INT { TooltipPieceCount = 9 };
    UTexture* TooltipPieces[TooltipPieceCount] = {};
    INT TooltipPiecesLoaded = 0;
    UBOOL TooltipPiecesPlaceholder = 0;
    QWORD TooltipPiecesLife = 0;

    // The texture that stands for a missing one (KtObject::LoadTexture's fallback).
    KtKeptTexture FallbackTexture;

    // Script handles of destroyed windows that a script object still holds: they are kept (in
    // the root set, with no window) until their last holder lets go; each handle takes itself
    // off this list when it is freed.
    TArray<UWindowHandle*> DetachedHandles;

    // The script data manager's shared result: the script-visible object (rooted) and the stack
    // it reads, which the module owns (UUIDataManager::Initialize makes both).
    UParamStack* SharedResult = nullptr;
    QxParamStack* SharedResultStack = nullptr;
    // Empties and frees the shared stack and detaches the object from it.
    void ReleaseSharedResultStack();

    void KeepDetachedHandle(UWindowHandle* handle);
    void ForgetDetachedHandle(UWindowHandle* handle);
    // Frees the kept handles: the module has ended, so no script holds them any longer.
    void ReleaseDetachedHandles();

    void Reset();
};

// The one instance.
KWINDOW_API KModuleState& KModule();

// The script object of a frame window: native code raises the window's script events on it,
// and its natives serve the window scripts.
#pragma once

#include "UUIEventManager.h"

class FName;
class UWindowHandle;
class UButtonHandle;
class UItemWindowHandle;
class UAnimTextureHandle;
struct FItemInfo;

// Parameter and field types of the script events of ManifestEvents.def.
#define KW_EVENT_PARAM_Int INT
#define KW_EVENT_PARAM_Byte BYTE
#define KW_EVENT_PARAM_Bool UBOOL
#define KW_EVENT_PARAM_String const FString&
#define KW_EVENT_PARAM_Name FName
#define KW_EVENT_PARAM_ItemInfo const FItemInfo&
#define KW_EVENT_PARAM_WindowHandle UWindowHandle*
#define KW_EVENT_PARAM_ButtonHandle UButtonHandle*
#define KW_EVENT_PARAM_ItemWindowHandle UItemWindowHandle*
#define KW_EVENT_PARAM_AnimTextureHandle UAnimTextureHandle*

// The parameter list of an event from its (type, name) pairs.
#define KW_EVENT_NARGS(...) KW_EVENT_NARGS_(__VA_ARGS__ __VA_OPT__(, ) 8, 7, 6, 5, 4, 3, 2, 1, 0)
#define KW_EVENT_NARGS_(a1, a2, a3, a4, a5, a6, a7, a8, N, ...) N
#define KW_EVENT_CAT(a, b) KW_EVENT_CAT_(a, b)
#define KW_EVENT_CAT_(a, b) a##b
#define KW_EVENT_PARAMS(...) KW_EVENT_CAT(KW_EVENT_PARAMS_, KW_EVENT_NARGS(__VA_ARGS__))(__VA_ARGS__)
#define KW_EVENT_PARAMS_0()
#define KW_EVENT_PARAMS_2(T1, N1) KW_EVENT_PARAM_##T1 N1
#define KW_EVENT_PARAMS_4(T1, N1, T2, N2) KW_EVENT_PARAM_##T1 N1, KW_EVENT_PARAM_##T2 N2
#define KW_EVENT_PARAMS_6(T1, N1, T2, N2, T3, N3) KW_EVENT_PARAM_##T1 N1, KW_EVENT_PARAM_##T2 N2, KW_EVENT_PARAM_##T3 N3
#define KW_EVENT_PARAMS_8(T1, N1, T2, N2, T3, N3, T4, N4) \
    KW_EVENT_PARAM_##T1 N1, KW_EVENT_PARAM_##T2 N2, KW_EVENT_PARAM_##T3 N3, KW_EVENT_PARAM_##T4 N4

// The natives of the class that are built, in the order of the binding manifest.
#define KW_UISCRIPT_NATIVES(X) \
    X(GetScript)               \
    X(GetHandle)               \
    X(SetOptionBool)           \
    X(SetOptionInt)            \
    X(SetOptionFloat)          \
    X(SetOptionString)         \
    X(GetOptionBool)           \
    X(GetOptionInt)            \
    X(GetOptionFloat)          \
    X(GetOptionString)         \
    X(GetConstantInt)          \
    X(GetConstantString)       \
    X(GetConstantBool)         \
    X(GetConstantFloat)        \
    X(SetSoundVolume)          \
    X(SetMusicVolume)          \
    X(SetWavVoiceVolume)       \
    X(SetOggVoiceVolume)       \
    X(SetTextureDetail)        \
    X(SetModelingDetail)       \
    X(SetMotionDetail)         \
    X(SetShadow)               \
    X(SetBackgroundEffect)     \
    X(SetReflectionEffect)     \
    X(SetHDR)                  \
    X(SetWeatherEffect)        \
    X(SetTerrainClippingRange) \
    X(SetPawnClippingRange)    \
    X(GetMultiSample)          \
    X(GetShaderVersion)        \
    X(CanUseAudio)             \
    X(CanUseJoystick)          \
    X(CanUseHDR)               \
    X(IsEnableEngSelection)    \
    X(GetServerAgeLimit)       \
    X(GetResolutionList)       \
    X(GetResolutionIndex)      \
    X(GetCurrentResolution)    \
    X(GetRefreshRateList)      \
    X(SetResolution)           \
    X(GetLanguage)             \
    X(GetCurrentIMELang)       \
    X(ReturnTooltipInfo)

// The natives of files: ini values, replays, the inventory order and folder listings
// (UIScriptFileNative.cpp).
#define KW_UISCRIPT_FILE_NATIVES(X) \
    X(RefreshINI)                   \
    X(GetINIBool)                   \
    X(GetINIInt)                    \
    X(GetINIFloat)                  \
    X(GetINIString)                 \
    X(SetINIBool)                   \
    X(SetINIInt)                    \
    X(SetINIFloat)                  \
    X(SetINIString)                 \
    X(BeginReplay)                  \
    X(EraseReplayFile)              \
    X(BeginPlay)                    \
    X(BeginBenchMark)               \
    X(SaveInventoryOrder)           \
    X(LoadInventoryOrder)           \
    X(GetFileList)

// The natives of numbers, amounts, times, text sizes and 64-bit values
// (UIScriptNumberNative.cpp).
#define KW_UISCRIPT_NUMBER_NATIVES(X) \
    X(MakeBuffTimeStr)                \
    X(GetTimeString)                  \
    X(GetTextSize)                    \
    X(GetZoneNameTextSize)            \
    X(MakeCostString)                 \
    X(MakeCostStringInt64)            \
    X(ConvertNumToText)               \
    X(ConvertNumToTextNoAdena)        \
    X(ConvertTimetoStr)               \
    X(GetNumericColor)                \
    X(Int64ToString)                  \
    X(Int64Add)                       \
    X(Int64SubtractBfromA)            \
    X(Int64Mul)                       \
    X(Int2Int64)                      \
    X(GetExpRate)

// The natives of chat lines and command lines (UIScriptChatNative.cpp).
#define KW_UISCRIPT_CHAT_NATIVES(X)         \
    X(ExecuteCommand)                       \
    X(ExecuteCommandFromAction)             \
    X(ProcessChatMessage)                   \
    X(ProcessPartyMatchChatMessage)         \
    X(ProcessPetitionChatMessage)           \
    X(ProcessCommandChatMessage)            \
    X(ProcessCommandInterPartyChatMessage)  \
    X(SetChatMessage)

// The natives of actions, skills, the game's exits, private store messages, system messages,
// sounds and a few native windows (UIScriptCommandNative.cpp).
#define KW_UISCRIPT_COMMAND_NATIVES(X) \
    X(DoAction)                        \
    X(UseSkill)                        \
    X(IsPKMode)                        \
    X(IsKeyDown)                       \
    X(SetDefaultPosition)              \
    X(ExecRestart)                     \
    X(ExecQuit)                        \
    X(Debug)                           \
    X(RequestTest)                     \
    X(SetPrivateShopMessage)           \
    X(GetPrivateShopMessage)           \
    X(AddSystemMessage)                \
    X(AddSystemMessageParam)           \
    X(EndSystemMessageParam)           \
    X(PlaySound)                       \
    X(StopSound)                       \
    X(PlayConsoleSound)                \
    X(ToggleMsnWindow)                 \
    X(InitFishViewportWnd)             \
    X(FishFinalAction)                 \
    X(GetClickLocation)

class KWINDOW_API UUIScript : public UUIEventManager {
    DECLARE_CLASS(UUIScript, UUIEventManager, 0x400000, KWindow)
public:
    enum : INT { EventCount = 46 };

    // Makes the engine names of the script events, in their table order, and keeps them in
    // module-wide name variables. Every call sets the same names again.
    void Initialize();
    // The name made for event index i (0-45) by Initialize; NAME_None before it or outside.
    static FName GetEventName(INT index);

    // The script handle of the frame window that owns this script object.
    void SetOwnerWndHandle(UWindowHandle* handle) { m_pOwnerWndHandle = handle; }
    UWindowHandle* GetOwnerWndHandle() const { return m_pOwnerWndHandle; }

    // The script events: each copies its arguments, in declaration order, into a parameter
    // block, finds the script function of that name (a missing one fails the engine's check)
    // and runs it. A bool travels as a 32-bit word 0 or 1.
#define KW_EVENT(Name, ...) void event##Name(KW_EVENT_PARAMS(__VA_ARGS__));
#include "ManifestEvents.def"
#undef KW_EVENT

    KW_UISCRIPT_NATIVES(KW_DECLARE_NATIVE)
    KW_UISCRIPT_FILE_NATIVES(KW_DECLARE_NATIVE)
    KW_UISCRIPT_NUMBER_NATIVES(KW_DECLARE_NATIVE)
    KW_UISCRIPT_CHAT_NATIVES(KW_DECLARE_NATIVE)
    KW_UISCRIPT_COMMAND_NATIVES(KW_DECLARE_NATIVE)

private:
    void Raise(const TCHAR* name, void* parms);
    UWindowHandle* m_pOwnerWndHandle = nullptr;
};

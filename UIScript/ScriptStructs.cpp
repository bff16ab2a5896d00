#include "ScriptStructs.h"

#include "ScriptEvents.h"

// The life operations are defined here, out of line, so that the module exports them.
#define KW_SCRIPT_STRUCT_DEFAULTS(T)           \
    T::T(const T& other) = default;            \
    T& T::operator=(const T& other) = default; \
    T::~T() = default;

// Structures that hold strings or arrays, with the default construction of their members.
#define KW_SCRIPT_STRUCTS_WITH_STRINGS(X)                                                                  \
    X(FItemInfo) X(FUserInfo) X(FSkillInfo) X(FPetInfo) X(FMacroInfo) X(FSystemMsgData) X(FGameTipData)   \
        X(FStatusIconInfo) X(FDrawItemInfo) X(FXMLTreeNodeItemInfo) X(FCustomTooltip) X(FLVData)            \
            X(FLVDataRecord) X(FClanMemberInfo) X(FClanInfo) X(FEventMatchUserData) X(FEventMatchTeamData) \
                X(FEventMatchData)

KW_SCRIPT_STRUCTS_WITH_STRINGS(KW_SCRIPT_STRUCT_DEFAULTS)

FItemInfo::FItemInfo() = default;
FUserInfo::FUserInfo() = default;
FSkillInfo::FSkillInfo() = default;
FPetInfo::FPetInfo() = default;
FMacroInfo::FMacroInfo() = default;
FSystemMsgData::FSystemMsgData() = default;
FGameTipData::FGameTipData() = default;
FStatusIconInfo::FStatusIconInfo() = default;
FDrawItemInfo::FDrawItemInfo() = default;
FXMLTreeNodeItemInfo::FXMLTreeNodeItemInfo() = default;
FCustomTooltip::FCustomTooltip() = default;
FLVData::FLVData() = default;
FLVDataRecord::FLVDataRecord() = default;
FClanMemberInfo::FClanMemberInfo() = default;
FClanInfo::FClanInfo() = default;
FEventMatchUserData::FEventMatchUserData() = default;
FEventMatchTeamData::FEventMatchTeamData() = default;
FEventMatchData::FEventMatchData() = default;

// A tree node's own tooltip starts with both size values 0, unlike a tooltip on its own.
FXMLTreeNodeInfo::FXMLTreeNodeInfo() { Tooltip.Value2 = 0; }
KW_SCRIPT_STRUCT_DEFAULTS(FXMLTreeNodeInfo)

FRect& FRect::operator=(const FRect& other) = default;
FResolutionInfo& FResolutionInfo::operator=(const FResolutionInfo& other) = default;
FLVTexture::FLVTexture() = default;
FLVTexture& FLVTexture::operator=(const FLVTexture& other) = default;
FHennaInfo::FHennaInfo() = default;
FHennaInfo& FHennaInfo::operator=(const FHennaInfo& other) = default;

namespace {
// Every structure that events may carry is known to the interpreter by its script name.
template <class T> BYTE RegisterStruct(const TCHAR* name) {
    appRegisterScriptStruct<T>(name);
    return 1;
}
#define KW_REGISTER_STRUCT(T) [[maybe_unused]] const BYTE GRegistered##T = RegisterStruct<T>(&TEXT(#T)[1]);
KW_SCRIPT_STRUCTS_WITH_STRINGS(KW_REGISTER_STRUCT)
KW_REGISTER_STRUCT(FXMLTreeNodeInfo)
KW_REGISTER_STRUCT(FRect)
KW_REGISTER_STRUCT(FResolutionInfo)
KW_REGISTER_STRUCT(FLVTexture)
KW_REGISTER_STRUCT(FHennaInfo)
KW_REGISTER_STRUCT(FINT64)
} // namespace

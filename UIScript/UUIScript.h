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
#define KW_UISCRIPT_NATIVES(X, ...)         \
    X(GetScript, __VA_ARGS__)               \
    X(GetHandle, __VA_ARGS__)               \
    X(SetOptionBool, __VA_ARGS__)           \
    X(SetOptionInt, __VA_ARGS__)            \
    X(SetOptionFloat, __VA_ARGS__)          \
    X(SetOptionString, __VA_ARGS__)         \
    X(GetOptionBool, __VA_ARGS__)           \
    X(GetOptionInt, __VA_ARGS__)            \
    X(GetOptionFloat, __VA_ARGS__)          \
    X(GetOptionString, __VA_ARGS__)         \
    X(GetConstantInt, __VA_ARGS__)          \
    X(GetConstantString, __VA_ARGS__)       \
    X(GetConstantBool, __VA_ARGS__)         \
    X(GetConstantFloat, __VA_ARGS__)        \
    X(SetSoundVolume, __VA_ARGS__)          \
    X(SetMusicVolume, __VA_ARGS__)          \
    X(SetWavVoiceVolume, __VA_ARGS__)       \
    X(SetOggVoiceVolume, __VA_ARGS__)       \
    X(SetTextureDetail, __VA_ARGS__)        \
    X(SetModelingDetail, __VA_ARGS__)       \
    X(SetMotionDetail, __VA_ARGS__)         \
    X(SetShadow, __VA_ARGS__)               \
    X(SetBackgroundEffect, __VA_ARGS__)     \
    X(SetReflectionEffect, __VA_ARGS__)     \
    X(SetHDR, __VA_ARGS__)                  \
    X(SetWeatherEffect, __VA_ARGS__)        \
    X(SetTerrainClippingRange, __VA_ARGS__) \
    X(SetPawnClippingRange, __VA_ARGS__)    \
    X(GetMultiSample, __VA_ARGS__)          \
    X(GetShaderVersion, __VA_ARGS__)        \
    X(CanUseAudio, __VA_ARGS__)             \
    X(CanUseJoystick, __VA_ARGS__)          \
    X(CanUseHDR, __VA_ARGS__)               \
    X(IsEnableEngSelection, __VA_ARGS__)    \
    X(GetServerAgeLimit, __VA_ARGS__)       \
    X(GetResolutionList, __VA_ARGS__)       \
    X(GetResolutionIndex, __VA_ARGS__)      \
    X(GetCurrentResolution, __VA_ARGS__)    \
    X(GetRefreshRateList, __VA_ARGS__)      \
    X(SetResolution, __VA_ARGS__)           \
    X(GetLanguage, __VA_ARGS__)             \
    X(GetCurrentIMELang, __VA_ARGS__)       \
    X(ReturnTooltipInfo, __VA_ARGS__)

// The natives of files: ini values, replays, the inventory order and folder listings
// (UIScriptFileNatives.cpp).
#define KW_UISCRIPT_FILE_NATIVES(X, ...) \
    X(RefreshINI, __VA_ARGS__)           \
    X(GetINIBool, __VA_ARGS__)           \
    X(GetINIInt, __VA_ARGS__)            \
    X(GetINIFloat, __VA_ARGS__)          \
    X(GetINIString, __VA_ARGS__)         \
    X(SetINIBool, __VA_ARGS__)           \
    X(SetINIInt, __VA_ARGS__)            \
    X(SetINIFloat, __VA_ARGS__)          \
    X(SetINIString, __VA_ARGS__)         \
    X(BeginReplay, __VA_ARGS__)          \
    X(EraseReplayFile, __VA_ARGS__)      \
    X(BeginPlay, __VA_ARGS__)            \
    X(BeginBenchMark, __VA_ARGS__)       \
    X(SaveInventoryOrder, __VA_ARGS__)   \
    X(LoadInventoryOrder, __VA_ARGS__)   \
    X(GetFileList, __VA_ARGS__)

// The natives of numbers, amounts, times, text sizes and 64-bit values
// (UIScriptNumberNatives.cpp).
#define KW_UISCRIPT_NUMBER_NATIVES(X, ...)  \
    X(MakeBuffTimeStr, __VA_ARGS__)         \
    X(GetTimeString, __VA_ARGS__)           \
    X(GetTextSize, __VA_ARGS__)             \
    X(GetZoneNameTextSize, __VA_ARGS__)     \
    X(MakeCostString, __VA_ARGS__)          \
    X(MakeCostStringInt64, __VA_ARGS__)     \
    X(ConvertNumToText, __VA_ARGS__)        \
    X(ConvertNumToTextNoAdena, __VA_ARGS__) \
    X(ConvertTimetoStr, __VA_ARGS__)        \
    X(GetNumericColor, __VA_ARGS__)         \
    X(Int64ToString, __VA_ARGS__)           \
    X(Int64Add, __VA_ARGS__)                \
    X(Int64SubtractBfromA, __VA_ARGS__)     \
    X(Int64Mul, __VA_ARGS__)                \
    X(Int2Int64, __VA_ARGS__)               \
    X(GetExpRate, __VA_ARGS__)

// The natives of chat lines and command lines (UIScriptChatNatives.cpp).
#define KW_UISCRIPT_CHAT_NATIVES(X, ...)                \
    X(ExecuteCommand, __VA_ARGS__)                      \
    X(ExecuteCommandFromAction, __VA_ARGS__)            \
    X(ProcessChatMessage, __VA_ARGS__)                  \
    X(ProcessPartyMatchChatMessage, __VA_ARGS__)        \
    X(ProcessPetitionChatMessage, __VA_ARGS__)          \
    X(ProcessCommandChatMessage, __VA_ARGS__)           \
    X(ProcessCommandInterPartyChatMessage, __VA_ARGS__) \
    X(SetChatMessage, __VA_ARGS__)

// The natives of actions, skills, the game's exits, private store messages, system messages,
// sounds and a few native windows (UIScriptCommandNatives.cpp).
#define KW_UISCRIPT_COMMAND_NATIVES(X, ...) \
    X(DoAction, __VA_ARGS__)                \
    X(UseSkill, __VA_ARGS__)                \
    X(IsPKMode, __VA_ARGS__)                \
    X(IsKeyDown, __VA_ARGS__)               \
    X(SetDefaultPosition, __VA_ARGS__)      \
    X(ExecRestart, __VA_ARGS__)             \
    X(ExecQuit, __VA_ARGS__)                \
    X(Debug, __VA_ARGS__)                   \
    X(RequestTest, __VA_ARGS__)             \
    X(SetPrivateShopMessage, __VA_ARGS__)   \
    X(GetPrivateShopMessage, __VA_ARGS__)   \
    X(AddSystemMessage, __VA_ARGS__)        \
    X(AddSystemMessageParam, __VA_ARGS__)   \
    X(EndSystemMessageParam, __VA_ARGS__)   \
    X(PlaySound, __VA_ARGS__)               \
    X(StopSound, __VA_ARGS__)               \
    X(PlayConsoleSound, __VA_ARGS__)        \
    X(ToggleMsnWindow, __VA_ARGS__)         \
    X(InitFishViewportWnd, __VA_ARGS__)     \
    X(FishFinalAction, __VA_ARGS__)         \
    X(GetClickLocation, __VA_ARGS__)

// The natives of the player, target, character, pet, skill and party state
// (UIScriptInfoNatives.cpp).
#define KW_UISCRIPT_INFO_NATIVES(X, ...)   \
    X(GetPlayerInfo, __VA_ARGS__)          \
    X(GetTargetInfo, __VA_ARGS__)          \
    X(GetUserInfo, __VA_ARGS__)            \
    X(GetPetInfo, __VA_ARGS__)             \
    X(GetSkillInfo, __VA_ARGS__)           \
    X(GetPartyMemberCount, __VA_ARGS__)    \
    X(GetPartyMemberLocation, __VA_ARGS__) \
    X(GetPlayerPosition, __VA_ARGS__)      \
    X(GetPawnFrameCount, __VA_ARGS__)      \
    X(GetPawnCurrentFrame, __VA_ARGS__)

// The natives that turn numbers of the game data into texts, words, numbers and flags
// (UIScriptGameDataNatives.cpp).
#define KW_UISCRIPT_GAMEDATA_NATIVES(X, ...)               \
    X(GetSystemString, __VA_ARGS__)                        \
    X(GetSystemMessage, __VA_ARGS__)                       \
    X(GetSystemMsgInfo, __VA_ARGS__)                       \
    X(MakeFullSystemMsg, __VA_ARGS__)                      \
    X(GetClassStep, __VA_ARGS__)                           \
    X(GetClassType, __VA_ARGS__)                           \
    X(GetClassStr, __VA_ARGS__)                            \
    X(GetClassIconName, __VA_ARGS__)                       \
    X(GetUserRankString, __VA_ARGS__)                      \
    X(GetClanName, __VA_ARGS__)                            \
    X(GetClanNameValue, __VA_ARGS__)                       \
    X(HasClanCrest, __VA_ARGS__)                           \
    X(HasClanEmblem, __VA_ARGS__)                          \
    X(GetPledgeCrestTexFromPledgeCrestID, __VA_ARGS__)     \
    X(GetAllianceCrestTexFromAllianceCrestID, __VA_ARGS__) \
    X(GetAccessoryServerID, __VA_ARGS__)                   \
    X(GetExpByPlayerLevel, __VA_ARGS__)                    \
    X(GetAdena, __VA_ARGS__)                               \
    X(GetInventoryItemCount, __VA_ARGS__)                  \
    X(GetServerNo, __VA_ARGS__)                            \
    X(GetServerType, __VA_ARGS__)                          \
    X(GetQuestLocation, __VA_ARGS__)                       \
    X(GetCastleName, __VA_ARGS__)                          \
    X(GetZoneNameWithZoneID, __VA_ARGS__)                  \
    X(GetCurrentZoneName, __VA_ARGS__)                     \
    X(GetLootingMethodName, __VA_ARGS__)                   \
    X(GetRoutingString, __VA_ARGS__)                       \
    X(GetChatPrefix, __VA_ARGS__)                          \
    X(IsSameChatPrefix, __VA_ARGS__)                       \
    X(GetRaceTicketString, __VA_ARGS__)                    \
    X(GetLottoString, __VA_ARGS__)                         \
    X(IsStackableItem, __VA_ARGS__)                        \
    X(MakeFullItemName, __VA_ARGS__)                       \
    X(GetItemGradeString, __VA_ARGS__)                     \
    X(GetSlotTypeString, __VA_ARGS__)                      \
    X(GetWeaponTypeString, __VA_ARGS__)                    \
    X(GetAttackSpeedString, __VA_ARGS__)                   \
    X(GetPhysicalDamage, __VA_ARGS__)                      \
    X(GetMagicalDamage, __VA_ARGS__)                       \
    X(GetShieldDefense, __VA_ARGS__)                       \
    X(GetPhysicalDefense, __VA_ARGS__)                     \
    X(GetMagicalDefense, __VA_ARGS__)                      \
    X(IsMagicalArmor, __VA_ARGS__)                         \
    X(IsDebuff, __VA_ARGS__)                               \
    X(CheckItemLimit, __VA_ARGS__)

struct User;
struct FUserInfo;
struct FSkillInfo;
struct FPetInfo;
struct FQxMagicSkillData;
struct FPetRecord;
// The request natives of trade, shops, warehouses, items, targeting and combat
// (UIScriptRequestNatives.cpp); those that only forward are rows of FeatureForwards.def.
#define KW_UISCRIPT_REQUEST_NATIVES(X, ...)                                                           \
    X(RequestSellItem, __VA_ARGS__) X(RequestBuyItem, __VA_ARGS__) X(RequestPreviewItem, __VA_ARGS__) \
    X(RequestWarehouseDeposit, __VA_ARGS__) X(RequestWarehouseWithdraw, __VA_ARGS__)                   \
    X(RequestPackageSend, __VA_ARGS__) X(RequestMultiSellChoose, __VA_ARGS__) X(RequestStartTrade, __VA_ARGS__) \
    X(AnswerTradeRequest, __VA_ARGS__) X(RequestAddTradeItem, __VA_ARGS__) X(RequestTradeDone, __VA_ARGS__) \
    X(RequestQuitPrivateShop, __VA_ARGS__) X(RequestPackageSendableItemList, __VA_ARGS__)              \
    X(RequestUseItem, __VA_ARGS__) X(RequestUnequipItem, __VA_ARGS__) X(RequestCrystallizeItem, __VA_ARGS__) \
    X(RequestDropItem, __VA_ARGS__) X(RequestDestroyItem, __VA_ARGS__) X(RequestItemList, __VA_ARGS__) \
    X(RequestLoadAllItem, __VA_ARGS__) X(RequestSelfTarget, __VA_ARGS__) X(RequestTargetUser, __VA_ARGS__) \
    X(RequestTargetCancel, __VA_ARGS__) X(RequestAttack, __VA_ARGS__) X(RequestAction, __VA_ARGS__)    \
    X(RequestAssist, __VA_ARGS__) X(RequestSkillList, __VA_ARGS__) X(RequestBBSBoard, __VA_ARGS__)     \
    X(RequestBypassToServer, __VA_ARGS__) X(RequestRestartPoint, __VA_ARGS__) X(RequestExit, __VA_ARGS__) \
    X(RequestRaidRecord, __VA_ARGS__) X(RequestObserverModeEnd, __VA_ARGS__) X(RequestFishRanking, __VA_ARGS__) \
    X(RequestOpenMinimap, __VA_ARGS__) X(RequestAuthCardKeyLogin, __VA_ARGS__) X(SendPrivateShopList, __VA_ARGS__)

// The request natives of clans, parties, coupons, pets, hennas, skills and duels
// (UIScriptClanNatives.cpp); those that only forward are rows of FeatureForwards.def.
#define KW_UISCRIPT_CLAN_NATIVES(X, ...)                                                                \
    X(RequestClanMemberInfo, __VA_ARGS__) X(RequestClanGradeList, __VA_ARGS__) X(RequestClanChangeGrade, __VA_ARGS__) \
    X(RequestClanAssignPupil, __VA_ARGS__) X(RequestClanDeletePupil, __VA_ARGS__) X(RequestClanAuth, __VA_ARGS__) \
    X(RequestEditClanAuth, __VA_ARGS__) X(RequestClanMemberAuth, __VA_ARGS__) X(RequestClanAskJoin, __VA_ARGS__) \
    X(RequestClanWarList, __VA_ARGS__) X(RequestClanReorganizeMember, __VA_ARGS__)                      \
    X(RequestClanChangeNickName, __VA_ARGS__) X(RequestClanDeclareWarWithUserID, __VA_ARGS__)            \
    X(RequestClanDeclareWarWidhClanName, __VA_ARGS__) X(RequestClanWithdrawWarWithClanName, __VA_ARGS__) \
    X(RequestClanDeclareWar, __VA_ARGS__) X(RequestClanWithdrawWar, __VA_ARGS__) X(RequestClanRegisterCrest, __VA_ARGS__) \
    X(RequestClanUnregisterCrest, __VA_ARGS__) X(RequestClanRegisterEmblem, __VA_ARGS__)                 \
    X(RequestClanUnregisterEmblem, __VA_ARGS__) X(RequestClanLeave, __VA_ARGS__) X(RequestClanExpelMember, __VA_ARGS__) \
    X(RequestInviteParty, __VA_ARGS__) X(RequestPCCafeCouponUse, __VA_ARGS__) X(RequestChangePetName, __VA_ARGS__) \
    X(RequestHennaItemInfo, __VA_ARGS__) X(RequestHennaItemList, __VA_ARGS__) X(RequestHennaEquip, __VA_ARGS__) \
    X(RequestHennaUnEquipInfo, __VA_ARGS__) X(RequestHennaUnEquipList, __VA_ARGS__) X(RequestHennaUnEquip, __VA_ARGS__) \
    X(RequestAcquireSkillInfo, __VA_ARGS__) X(RequestAcquireSkill, __VA_ARGS__) X(RequestExEnchantSkillInfo, __VA_ARGS__) \
    X(RequestExEnchantSkill, __VA_ARGS__) X(RequestDuelStart, __VA_ARGS__) X(RequestDuelAnswerStart, __VA_ARGS__) \
    X(RequestDuelSurrender, __VA_ARGS__)

// The manor natives (UIScriptManorNatives.cpp).
#define KW_UISCRIPT_MANOR_NATIVES(X, ...)                                                                 \
    X(GetManorCount, __VA_ARGS__) X(GetManorIDInManorList, __VA_ARGS__) X(GetManorNameInManorList, __VA_ARGS__) \
    X(RequestBuySeed, __VA_ARGS__) X(RequestProcureCrop, __VA_ARGS__) X(RequestSetSeed, __VA_ARGS__)      \
    X(RequestSetCrop, __VA_ARGS__) X(RequestProcureCropList, __VA_ARGS__)

class KWINDOW_API UUIScript : public UUIEventManager {
    DECLARE_CLASS(UUIScript, UUIEventManager, 0x400000, KWindow)
public:
    enum : INT { EventCount = 46 };

    // Makes the engine names of the script events, in their table order, and keeps them in
    // module-wide name variables. Every call sets the same names again.
    void Initialize();
    // The name made for event index i (0-45) by Initialize; NAME_None before it or outside.
    static FName GetEventName(INT index);

    ~UUIScript() override;

    // The script handle of the frame window that owns this script object. The script holds it
    // (UWindowHandle::AddScriptHold), so that it stays a live object while the script lives, even
    // after its window is gone.
    void SetOwnerWndHandle(UWindowHandle* handle);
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
    KW_UISCRIPT_INFO_NATIVES(KW_DECLARE_NATIVE)
    KW_UISCRIPT_GAMEDATA_NATIVES(KW_DECLARE_NATIVE)
    KW_UISCRIPT_REQUEST_NATIVES(KW_DECLARE_NATIVE)
    KW_UISCRIPT_CLAN_NATIVES(KW_DECLARE_NATIVE)
    KW_UISCRIPT_MANOR_NATIVES(KW_DECLARE_NATIVE)

    // The engine records as the scripts' structures; each does nothing for a null pointer.
    static void User2FUserInfo(const User* user, FUserInfo* out);
    static void MagicSkillData2FSkillInfo(const FQxMagicSkillData* skill, FSkillInfo* out);
    static void Pet2FPetInfo(const FPetRecord* pet, FPetInfo* out);

private:
    void Raise(const TCHAR* name, void* parms);
    UWindowHandle* m_pOwnerWndHandle = nullptr;
};

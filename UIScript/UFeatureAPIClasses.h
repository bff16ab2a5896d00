// The game-feature request classes: each one's natives serve one feature window of the scripts
// (party rooms, crafting, the refinery, sieges, pets, quests and the rest). None adds state or
// virtual operations, and no native reads or writes the object it is called on: each works on
// the module's console, its client game data and the game tables only. A native that only
// forwards is a row of FeatureForwards.def; the others have short bodies in <Class>Natives.cpp.
#pragma once

#include "KWindowApi.h"
#include "ScriptFrame.h"
#include "UObject.h"
#include "UUIEventManager.h"

class QxParamStack;

// The natives of each class, in the order of the binding manifest.
#define KW_UACTIONAPI_NATIVES(X, C) X(C, RequestActionList) X(C, RequestPetActionList) X(C, RequestSummonedActionList)
#define KW_UAUDIOAPI_NATIVES(X, C) X(C, PlaySound) X(C, PlayMusic) X(C, StopMusic) X(C, StopVoice)
#define KW_UCOMMANDCHANNELAPI_NATIVES(X, C) \
    X(C, RequestCommandChannelInfo) X(C, RequestCommandChannelWithdraw) X(C, RequestCommandChannelBanParty) \
    X(C, RequestCommandChannelPartyMembersInfo)
#define KW_UENCHANTAPI_NATIVES(X, C) X(C, RequestEnchantItem)
#define KW_UEVENTMATCHAPI_NATIVES(X, C) \
    X(C, GetScore) X(C, GetTeamName) X(C, GetPartyMemberCount) X(C, GetEventMatchData) X(C, GetUserData) X(C, SetSelectedUser)
#define KW_UGMAPI_NATIVES(X, C) X(C, BeginGMChangeServer) X(C, RequestGMCommand) X(C, RequestSnoopEnd) X(C, GetObservingUserInfo)
#define KW_UHENNAAPI_NATIVES(X, C) X(C, GetHennaInfoCount) X(C, GetHennaInfo)
#define KW_UHEROTOWERAPI_NATIVES(X, C) X(C, RequestWriteHeroWords)
#define KW_UMACROAPI_NATIVES(X, C) X(C, RequestMacroList) X(C, RequestMakeMacro) X(C, RequestDeleteMacro) X(C, RequestUseMacro)
#define KW_UMINIMAPAPI_NATIVES(X, C) X(C, RequestCursedWeaponList) X(C, RequestCursedWeaponLocation)
#define KW_UOLYMPIADAPI_NATIVES(X, C) X(C, RequestOlympiadMatchList) X(C, RequestOlympiadObserverEnd)
#define KW_UPARTYMATCHAPI_NATIVES(X, C)                                                                     \
    X(C, RequestOpenPartyMatch) X(C, RequestPartyRoomList) X(C, RequestJoinPartyRoom) X(C, RequestJoinPartyRoomAuto) \
    X(C, RequestManagePartyRoom) X(C, RequestDismissPartyRoom) X(C, RequestWithdrawPartyRoom)                     \
    X(C, RequestBanFromPartyRoom) X(C, RequestPartyMatchWaitList) X(C, RequestExitPartyMatchingWaitingRoom)       \
    X(C, RequestAskJoinPartyRoom)
#define KW_UPETAPI_NATIVES(X, C) \
    X(C, RequestPetUseItem) X(C, RequestGiveItemToPet) X(C, RequestGetItemFromPet) X(C, RequestPetInventoryItemList)
#define KW_UPETITIONAPI_NATIVES(X, C) X(C, RequestPetition) X(C, RequestPetitionCancel) X(C, RequestPetitionFeedBack)
#define KW_UQUESTAPI_NATIVES(X, C) X(C, RequestDestroyQuest) X(C, SetQuestTargetInfo) X(C, RequestQuestList)
#define KW_URECIPEAPI_NATIVES(X, C)                                                                             \
    X(C, RequestRecipeBookOpen) X(C, RequestRecipeItemDelete) X(C, RequestRecipeItemMakeInfo) X(C, RequestRecipeItemMakeSelf) \
    X(C, RequestRecipeShopMessageSet) X(C, RequestRecipeShopListSet) X(C, RequestRecipeShopManageQuit)                \
    X(C, RequestRecipeShopSellList) X(C, RequestRecipeShopMakeInfo) X(C, RequestRecipeShopMakeDo)
#define KW_UREFINERYAPI_NATIVES(X, C) \
    X(C, ConfirmTargetItem) X(C, ConfirmRefinerItem) X(C, ConfirmGemStone) X(C, RequestRefine) X(C, ConfirmCancelItem) X(C, RequestRefineCancel)
#define KW_USHORTCUTAPI_NATIVES(X, C) X(C, SetShortcutPage)
#define KW_USIEGEAPI_NATIVES(X, C)                                                                     \
    X(C, RequestCastleSiegeAttackerList) X(C, RequestCastleSiegeDefenderList) X(C, RequestJoinCastleSiege) \
    X(C, RequestConfirmCastleSiegeWaitingList) X(C, RequestSetCastleSiegeTime)
#define KW_USSQAPI_NATIVES(X, C) X(C, RequestSSQStatus)

// (class, base, native list)
#define KW_FEATURE_CLASSES(X)                                          \
    X(UActionAPI, UObject, KW_UACTIONAPI_NATIVES)                      \
    X(UAudioAPI, UObject, KW_UAUDIOAPI_NATIVES)                        \
    X(UCommandChannelAPI, UObject, KW_UCOMMANDCHANNELAPI_NATIVES)      \
    X(UEnchantAPI, UObject, KW_UENCHANTAPI_NATIVES)                    \
    X(UEventMatchAPI, UUIEventManager, KW_UEVENTMATCHAPI_NATIVES)      \
    X(UGMAPI, UUIEventManager, KW_UGMAPI_NATIVES)                      \
    X(UHennaAPI, UObject, KW_UHENNAAPI_NATIVES)                        \
    X(UHeroTowerAPI, UObject, KW_UHEROTOWERAPI_NATIVES)                \
    X(UMiniMapAPI, UObject, KW_UMINIMAPAPI_NATIVES)                    \
    X(UOlympiadAPI, UObject, KW_UOLYMPIADAPI_NATIVES)                  \
    X(UPartyMatchAPI, UObject, KW_UPARTYMATCHAPI_NATIVES)              \
    X(UPetAPI, UObject, KW_UPETAPI_NATIVES)                            \
    X(UPetitionAPI, UObject, KW_UPETITIONAPI_NATIVES)                  \
    X(UQuestAPI, UObject, KW_UQUESTAPI_NATIVES)                        \
    X(URecipeAPI, UObject, KW_URECIPEAPI_NATIVES)                      \
    X(URefineryAPI, UUIEventManager, KW_UREFINERYAPI_NATIVES)          \
    X(UShortcutAPI, UObject, KW_USHORTCUTAPI_NATIVES)                  \
    X(USiegeAPI, UObject, KW_USIEGEAPI_NATIVES)                        \
    X(USSQAPI, UObject, KW_USSQAPI_NATIVES)

#define KW_DECLARE_FEATURE_NATIVE(Class, Name) void exec##Name(FFrame& Stack, RESULT_DECL);
#define KW_FEATURE_CLASS_DECL(TClass, TBase, NATIVES) \
    class KWINDOW_API TClass : public TBase {         \
        DECLARE_CLASS(TClass, TBase, 0, KWindow)      \
    public:                                           \
        NATIVES(KW_DECLARE_FEATURE_NATIVE, TClass)    \
    };
KW_FEATURE_CLASSES(KW_FEATURE_CLASS_DECL)
#undef KW_FEATURE_CLASS_DECL

// The macro class: its natives, and the two checks of what the player typed that its make
// request runs (public, so that the chat window's macro editing could share them).
class KWINDOW_API UMacroAPI : public UObject {
    DECLARE_CLASS(UMacroAPI, UObject, 0, KWindow)
public:
    enum : INT { LineCount = 12, LineBuffer = 3072 };
    KW_UMACROAPI_NATIVES(KW_DECLARE_FEATURE_NATIVE, UMacroAPI)

    // 1 when the command lines may be saved as a macro, else 0 (a list of fewer than twelve
    // lines counts its missing lines as empty).
    static INT IsSafeMacro(const TArray<FString>& lines);
    // Appends the number of leading non-empty lines and one five-value step per line kept.
    static void SaveMacroFromCommandList(QxParamStack* stack, const TArray<FString>& lines);
};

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
#define KW_UACTIONAPI_NATIVES(X, ...) X(RequestActionList, __VA_ARGS__) X(RequestPetActionList, __VA_ARGS__) X(RequestSummonedActionList, __VA_ARGS__)
#define KW_UAUDIOAPI_NATIVES(X, ...) X(PlaySound, __VA_ARGS__) X(PlayMusic, __VA_ARGS__) X(StopMusic, __VA_ARGS__) X(StopVoice, __VA_ARGS__)
#define KW_UCOMMANDCHANNELAPI_NATIVES(X, ...) \
    X(RequestCommandChannelInfo, __VA_ARGS__) X(RequestCommandChannelWithdraw, __VA_ARGS__) X(RequestCommandChannelBanParty, __VA_ARGS__) \
    X(RequestCommandChannelPartyMembersInfo, __VA_ARGS__)
#define KW_UENCHANTAPI_NATIVES(X, ...) X(RequestEnchantItem, __VA_ARGS__)
#define KW_UEVENTMATCHAPI_NATIVES(X, ...) \
    X(GetScore, __VA_ARGS__) X(GetTeamName, __VA_ARGS__) X(GetPartyMemberCount, __VA_ARGS__) X(GetEventMatchData, __VA_ARGS__) X(GetUserData, __VA_ARGS__) X(SetSelectedUser, __VA_ARGS__)
#define KW_UGMAPI_NATIVES(X, ...) X(BeginGMChangeServer, __VA_ARGS__) X(RequestGMCommand, __VA_ARGS__) X(RequestSnoopEnd, __VA_ARGS__) X(GetObservingUserInfo, __VA_ARGS__)
#define KW_UHENNAAPI_NATIVES(X, ...) X(GetHennaInfoCount, __VA_ARGS__) X(GetHennaInfo, __VA_ARGS__)
#define KW_UHEROTOWERAPI_NATIVES(X, ...) X(RequestWriteHeroWords, __VA_ARGS__)
#define KW_UMACROAPI_NATIVES(X, ...) X(RequestMacroList, __VA_ARGS__) X(RequestMakeMacro, __VA_ARGS__) X(RequestDeleteMacro, __VA_ARGS__) X(RequestUseMacro, __VA_ARGS__)
#define KW_UMINIMAPAPI_NATIVES(X, ...) X(RequestCursedWeaponList, __VA_ARGS__) X(RequestCursedWeaponLocation, __VA_ARGS__)
#define KW_UOLYMPIADAPI_NATIVES(X, ...) X(RequestOlympiadMatchList, __VA_ARGS__) X(RequestOlympiadObserverEnd, __VA_ARGS__)
#define KW_UPARTYMATCHAPI_NATIVES(X, ...)                                                                     \
    X(RequestOpenPartyMatch, __VA_ARGS__) X(RequestPartyRoomList, __VA_ARGS__) X(RequestJoinPartyRoom, __VA_ARGS__) X(RequestJoinPartyRoomAuto, __VA_ARGS__) \
    X(RequestManagePartyRoom, __VA_ARGS__) X(RequestDismissPartyRoom, __VA_ARGS__) X(RequestWithdrawPartyRoom, __VA_ARGS__)                     \
    X(RequestBanFromPartyRoom, __VA_ARGS__) X(RequestPartyMatchWaitList, __VA_ARGS__) X(RequestExitPartyMatchingWaitingRoom, __VA_ARGS__)       \
    X(RequestAskJoinPartyRoom, __VA_ARGS__)
#define KW_UPETAPI_NATIVES(X, ...) \
    X(RequestPetUseItem, __VA_ARGS__) X(RequestGiveItemToPet, __VA_ARGS__) X(RequestGetItemFromPet, __VA_ARGS__) X(RequestPetInventoryItemList, __VA_ARGS__)
#define KW_UPETITIONAPI_NATIVES(X, ...) X(RequestPetition, __VA_ARGS__) X(RequestPetitionCancel, __VA_ARGS__) X(RequestPetitionFeedBack, __VA_ARGS__)
#define KW_UQUESTAPI_NATIVES(X, ...) X(RequestDestroyQuest, __VA_ARGS__) X(SetQuestTargetInfo, __VA_ARGS__) X(RequestQuestList, __VA_ARGS__)
#define KW_URECIPEAPI_NATIVES(X, ...)                                                                             \
    X(RequestRecipeBookOpen, __VA_ARGS__) X(RequestRecipeItemDelete, __VA_ARGS__) X(RequestRecipeItemMakeInfo, __VA_ARGS__) X(RequestRecipeItemMakeSelf, __VA_ARGS__) \
    X(RequestRecipeShopMessageSet, __VA_ARGS__) X(RequestRecipeShopListSet, __VA_ARGS__) X(RequestRecipeShopManageQuit, __VA_ARGS__)                \
    X(RequestRecipeShopSellList, __VA_ARGS__) X(RequestRecipeShopMakeInfo, __VA_ARGS__) X(RequestRecipeShopMakeDo, __VA_ARGS__)
#define KW_UREFINERYAPI_NATIVES(X, ...) \
    X(ConfirmTargetItem, __VA_ARGS__) X(ConfirmRefinerItem, __VA_ARGS__) X(ConfirmGemStone, __VA_ARGS__) X(RequestRefine, __VA_ARGS__) X(ConfirmCancelItem, __VA_ARGS__) X(RequestRefineCancel, __VA_ARGS__)
#define KW_USHORTCUTAPI_NATIVES(X, ...) X(SetShortcutPage, __VA_ARGS__)
#define KW_USIEGEAPI_NATIVES(X, ...)                                                                     \
    X(RequestCastleSiegeAttackerList, __VA_ARGS__) X(RequestCastleSiegeDefenderList, __VA_ARGS__) X(RequestJoinCastleSiege, __VA_ARGS__) \
    X(RequestConfirmCastleSiegeWaitingList, __VA_ARGS__) X(RequestSetCastleSiegeTime, __VA_ARGS__)
#define KW_USSQAPI_NATIVES(X, ...) X(RequestSSQStatus, __VA_ARGS__)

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

#define KW_FEATURE_CLASS_DECL(TClass, TBase, NATIVES) \
    class KWINDOW_API TClass : public TBase {         \
        DECLARE_CLASS(TClass, TBase, 0, KWindow)      \
    public:                                           \
        NATIVES(KW_DECLARE_NATIVE)                    \
    };
KW_FEATURE_CLASSES(KW_FEATURE_CLASS_DECL)
#undef KW_FEATURE_CLASS_DECL

// The macro class: its natives, and the two checks of what the player typed that its make
// request runs (public, so that the chat window's macro editing could share them).
class KWINDOW_API UMacroAPI : public UObject {
    DECLARE_CLASS(UMacroAPI, UObject, 0, KWindow)
public:
    enum : INT { LineCount = 12, LineBuffer = 3072 };
    KW_UMACROAPI_NATIVES(KW_DECLARE_NATIVE)

    // 1 when the command lines may be saved as a macro, else 0 (a list of fewer than twelve
    // lines counts its missing lines as empty).
    static INT IsSafeMacro(const TArray<FString>& lines);
    // Appends the number of leading non-empty lines and one five-value step per line kept.
    static void SaveMacroFromCommandList(QxParamStack* stack, const TArray<FString>& lines);
};

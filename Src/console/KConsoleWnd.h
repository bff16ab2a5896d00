// The module's console: the engine's console object, created through the class registry as
// "ConsoleWnd". The engine calls Init once, Tick and ConsolePostRender every frame, offers it
// the game window's input (DispatchWndMsg, MasterConsoleEventProcess) and destroys it at the
// end. It owns the window-manager root, the native root window (KtConsole) and the UI states,
// keeps the UI timers, the saved window positions and the drag state.
//
// The operations live in files by concern: KConsoleWnd.cpp (timers, cursor, bookkeeping),
// KConsoleWndLife.cpp (start-up, frame, shut-down, XML UI hooks), KConsoleWndInput.cpp (input
// routing and key bindings), KConsoleWndPositions.cpp (WindowsInfo.ini and the drag state).
// The request operations are declared from KConsoleWndRequests.def (forwarders defined in
// KConsoleWndRequests.cpp, the others in KConsoleWndRequests<Area>.cpp), the packet operations
// from KConsoleWndPackets.def (bodies in KConsoleWndPackets<Area>.cpp).
#pragma once

#include "KConsoleServices.h"
#include "KWindowApi.h"
#include "UIGameStateManager.h"
#include "KtItemInfo.h"
#include "KtShortcutCommand.h"
#include "UQxConsoleWnd.h"

class AActor;
struct CharacterCreateInfo;
class KtLobbyWnd;
class KtPawnCreateWnd;
class APawn;
class AQxPickup;
class ATalvarPlayerController;
class KtChatWnd;
class KtConsole;
class KtDialogBoxInfo;
class KtGaraDialogBox;
class KtConstantManager;
struct FClanRecord;
struct FQxMagicSkillData;
struct FPetRecord;
struct FPickupRecord;
struct FServerObjectRecord;
class NetworkInterface;
class KtObject;
class KtOptionManager;
class KtShortcutManager;
class KtShortCutItem;
class KtMacro;
class KtShortcutItemManager;
class KtVirtualWndMain;
class KtWnd;
class KtItem;
class KtTooltipManager;
class KtCooltimeManager;
class KtDataManager;
class KtFishViewportWnd;
class KtHennaData;
class KtInventoryManager;
class UCanvas;
class UTexture;
class UViewport;
class UUIScript;
class UUIDataManager;
struct User;

class KWINDOW_API KConsoleWnd : public UQxConsoleWnd, public KConsoleServices {
    DECLARE_CLASS(KConsoleWnd, UQxConsoleWnd, 0, KWindow)
public:
    // One UI timer record.
    struct FUITimer {
        INT ID = 0;
        INT Interval = 0;  // milliseconds, read as unsigned
        INT Killed = 0;
        FLOAT Elapsed = 0.f;
        KtObject* Owner = nullptr;
    };

    // The drag-and-drop states and the name buffer's size are the services' (KConsoleServices).
    using UQxConsoleWnd::GetState;
    using UQxConsoleWnd::SetState;
    // Engine operations the windows reach through the services as well.
    using UQxConsoleWnd::StopIntroMusic;
    using UQxConsoleWnd::PlayIntroMusic;

    KConsoleWnd();
    ~KConsoleWnd() override;

    // ---- Life cycle (KConsoleWndLife.cpp) ----
    // 0 for a null engine; else keeps it, and initialises with the first viewport's window.
    INT Init(UEngine* Engine) override;
    // Builds the interface once; a second call answers 1 at once.
    INT Initialize(HWND gameWindow);
    // Releases what Initialize built; does nothing on a console that is not initialised.
    void Finalize();
    // Finalize, then the engine object's own destruction.
    void Destroy() override;
    INT IsInitialized() const { return m_bInitialized; }

    // The frame tick: the engine's base tick, the frame time, the pending frame drag, the UI
    // timers, the XML UI tick and the deferred requests.
    void Tick(FLOAT DeltaTime) override;
    FLOAT GetDeltaTime() const { return m_fDeltaTime; }
    // The paint pass through the window-manager root; the canvas itself when nothing painted.
    PTRINT ConsolePostRender(UCanvas* Canvas) override;

    // XML UI hooks.
    INT XMLConvert() override;
    INT IsFinalRelease() override;
    INT InitForXMLConvert() override;
    INT DestroyForXMLConvert() override;
    INT InitializeXMLUI();
    INT ReloadXMLUI();
    // Asks for a reload at the end of the next frame (after the XML UI manager's tick).
    void ReloadXMLUINextTick() { m_bReloadXMLUINextTick = 1; }
    void GotoLoginNextTick() { m_bGotoLoginNextTick = 1; }
    // The canvas of the engine's first viewport.
    UCanvas* GetCanvasPointer() const;

    // UI states.
    void RegisterUIState(KtWnd* Window, const FString& StateName) override;
    void SetUIState(const FString& StateName) override;
    FString GetUIState() override;
    KtWnd* FindXMLControl(const FString& Name) override;
    UIGameStateManager& GetUIGameStateManager() { return m_UIGameStateManager; }

    // ---- Input (KConsoleWndInput.cpp) ----
    INT DispatchWndMsg(UINT Message, WPARAM WParam, LPARAM LParam) override;
    INT DispatchWndMsgX(UINT message, WPARAM wParam, LPARAM lParam);
    INT MasterConsoleEventProcess(INT Key, INT Action, FLOAT Delta) override;
    INT DispatchSocketMsg(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam) override;
    INT IsInterfaceFocused(INT X, INT Y) override;
    INT HookShortCutKey(UINT message, WPARAM wParam, LPARAM lParam);
    INT HandleKeyboardInput(INT key, LPARAM lParam);
    // The live window that holds the keyboard focus, or null.
    static KtWnd* GetFocusedWindow();
    // Runs a hot-key command of a key binding; 1 when it was taken (also when it did nothing),
    // 0 when the key should go on to the windows (KConsoleWndHotKeys.cpp).
    virtual INT ExecuteShortcutCommand(const KtShortcutCommand& command);
    // Stops every running macro of the client game data.
    void StopAllMacros();
    // Stops the macros, then uses position 0 to 11 of the current quick-slot page (another
    // position uses nothing).
    void UseShortcutOfPage(INT position);
    void UseJoyPadShortcut(INT Slot) override;
    void JoypadShortcutUpDown(INT Direction) override;
    void UpdateJoypadStatus() override;
    INT GetLastWheelDelta() const { return m_nWheelDelta; }
    INT IsWheelConsumed() const { return m_bWheelConsumed; }

    // ---- Relays and engine settings (KConsoleWndRelays.cpp) ----
    // The engine's fog range from the terrain clipping range and the minimum-frame-rate option.
    void UpdateFog();
    // After a language change: UI event 1900, the language-changed message to every window,
    // then the quick slots' and the tooltips' texts.
    void ResetConsoleLanguage();
    // UI event 2900 with "NewWidth" and "NewHeight".
    void NotifyResolutionChanged(INT Width, INT Height) override;
    // A text as a system chat line (type 5) in the colour, through the native root window;
    // nothing without it.
    void AddSystemMessageString(const TCHAR* text, DWORD colour);
    // The developer viewers of the native root window; null without it.
    KtWnd* GetPawnViewerWnd() const;
    KtWnd* GetNpcViewerWnd() const;
    KtWnd* GetMSViewerWnd() const;
    // Keeps the mark flag's value and clears GIsQxMark; the restore puts a kept value back once.
    void SetPrevQxMark(INT value);
    void RestorePrevQxMark();
    // The code of the active input method (KConsoleWndIMEMode.cpp): Korean 0 (native) or 1,
    // Japanese 2 (1 while closed), the Chinese input methods 4 to 12 (1 while closed), Thai 13,
    // English 1, any other language -1.
    static INT GetIMEMode();
    // The age class of the chosen game server: 0, 1 or 2 (2 until a server is chosen).
    INT GetServerAgeLimit() const { return m_nServerAgeLimit; }

    // ---- The way into the game (KConsoleWndLogin.cpp) ----
    // The one-time password is asked for with language type 0.
    static UBOOL IsUseOTP();
    // Keeps the age class and tells the scripts (UI event 170, "ServerAgeLimit").
    void SetServerAgeLimit(INT limit);
    // The age class of a server's age-limit text: system string 462 gives 0, 461 gives 1, any
    // other text 2.
    void SetServerAgeLimit(const FString& AgeText);
    // The warning before the server list, when the game data has a warning text.
    void GotoWarnMsgState();
    // What the network interface kept of the last login.
    const TCHAR* GetUserAccount() const;
    const TCHAR* GetUserPassword() const;
    INT GetUserOneTimePassword() const;
    // The refused log-on's text of a reason (several system messages joined by one blank, at
    // most 255 characters); empty for a reason without one.
    static FString MakeRefuseLogOnText(INT reason);

    // ---- Ways out: restart, log-out, server close, blocked accounts (KConsoleWndLoginExits.cpp) ----
    // Back to the login screen: the messenger reset, the log-out, the camera, the login window's
    // card-key step cleared, engine console state 2 and "LoginState".
    void GotoLogin();
    INT IsGotoLoginNextTick() const { return m_bGotoLoginNextTick; }
    // The message of a blocked account's flags (the first listed flag that is set), or -1.
    static INT BlockedAccountMessage(INT flags);
    static INT BlockedAccountMergeMessage(INT flags);

    // ---- GM server change (KConsoleWndGMChangeServer.cpp) ----
    INT GetGMChangeServerState() const { return m_nGMChangeServerState; }
    // The lobby's game start with the chosen character, for the change's step 6.
    void StartGameFromLobby();

    // ---- The fishing viewport (KConsoleWndFishing.cpp) ----
    // The one fishing view: the last "FishViewportWindow" definition made hands it over; a
    // destroyed window is forgotten. The engine's fishing operations reach it (nothing without
    // one) and the frame tick runs its timers.
    void SetFishVIewportWnd(KtFishViewportWnd* Window) { m_pFishViewportWnd = Window; }
    KtFishViewportWnd* GetFishViewportWnd() const;

    // ---- UI states and special modes (KConsoleWndModes.cpp) ----
    // Registers the window found by name (FindXMLControl) with the state.
    void RegisterUIState(const FString& WindowName, const FString& StateName);
    // The developer viewers: 0 pawn, 3 NPC, 5 skill-effect viewer (each entered through "None");
    // 1, 4 and 6 leave to "None"; any other code does nothing.
    void PawnViewerFunction(INT Mode) override;
    // Init, then the engine console state 7; 0 when Init fails.
    INT InitForPawnViewer(UEngine* Engine) override;
    INT InitReplayMode(UEngine* Engine) override;
    void ShowReplayListWindow();
    void StartSpecialCameraMode() override;
    void FinishSpecialCameraMode() override;
    void StartGMCameraMode() override;
    void FinishGMCameraMode() override;
    void RegisterUIEvent(INT EventID, UUIScript* Script);
    // The option button of the login screen: toggles "OptionWnd" with interface sounds 5 (show)
    // and 6 (hide).
    void ShowOptionWnd();
    // Options are read by the option manager; this answers 0.
    INT LoadOption() override;
    // 1 when an item of the class is in the inventory, equipment or quest list.
    INT HasInventoryItem(INT ClassID) override;
    // UI event 1000 with "Show" = the party-buff flag before the switch, then the flag flips.
    void ToggleShowPartyBuff();

    // The key-binding, option and constant managers (and the others once they are part of the
    // module). Initialize makes them and Finalize releases them; a test world may make them on
    // a console that it does not start.
    void CreateManagers();
    void ReleaseManagers();
    // The same of the module's console (KModule().Console), null without one; the natives and
    // the definition records reach them so.
    static KtShortcutManager* ModuleShortcutManager();
    static KtOptionManager* ModuleOptionManager();
    static KtConstantManager* ModuleConstantManager();
    // The engine object of the module's console, null without one.
    static UEngine* ModuleEngine();
    // The managers that Initialize makes (null before and after the interface runs).
    KtShortcutManager* GetShortcutManager() const { return m_pShortcutManager; }
    KtOptionManager* GetOptionManager() const { return m_pOptionManager; }
    KtConstantManager* GetConstantManager() const { return m_pConstantManager; }

    // ---- UI timers (KConsoleWnd.cpp) ----
    // At most MaxUITimers records at once (killed ones go at the next frame); a set beyond
    // them is refused with a warning line and answers 0.
    enum : INT { MaxUITimers = 4096 };
    INT KSetTimer(INT id, INT intervalMs, KtObject* owner);
    INT KKillTimer(INT id, KtObject* owner);
    // Steps every timer by the frame time and delivers the fired ones (OnTimer on the window's
    // script, then message 0x113 to the window).
    void TickUITimers(FLOAT deltaTime);
    const TArray<FUITimer>& GetUITimers() const { return m_UITimers; }
    void ClearUITimers() { m_UITimers.Empty(); }

    // Forgets a window that is being destroyed.
    void OnDestroyWnd(KtWnd* Window) override;

    // Stores the text in the warning dialog box (and, with a non-zero flag, its exit flag) and
    // opens it modally.
    void ShowWarningMessage(const TCHAR* Text, INT ExitFlag) override;

    // Cursor.
    // The cursor for what lies under the mouse in the game world (KConsoleWndHoverCursor.cpp):
    // chosen every frame before painting, while the native root window exists.
    void UpdateHoverCursor();
    void SetQxCursor(INT index, UTexture* itemTexture, UTexture* overlay);
    void LockQxCursor();
    void UnlockQxCursor();
    void GetMousePosition(INT& x, INT& y);

    // ---- Positions and drag state (KConsoleWndPositions.cpp) ----
    INT GetDragDropState(KtItem** item, KtWnd** source);
    void SetDragDropState(INT state, KtItem* item, UTexture* icon, KtWnd* source);
    void SetDropTargetWnd(KtWnd* window);
    KtWnd* GetDropTargetWnd() const { return m_pDropTargetWnd; }
    void SetCurrentDraggingWnd(KtWnd* window);
    KtWnd* GetCurrentDraggingWnd() const { return m_pCurrentDraggingWnd; }
    // The frame control whose drag move Tick applies; the frame control sets and clears it.
    void SetDraggingFrame(KtWnd* frame) { m_pDraggingFrame = frame; }
    KtWnd* GetDraggingFrame() const { return m_pDraggingFrame; }

    // Windows whose position or size is saved in WindowsInfo.ini.
    void AddSavePositionWnd(KtWnd* window);
    void AddSaveSizeWnd(KtWnd* window);
    const TArray<KtWnd*>& GetSavePositionWnds() const { return m_SavePositionWnds; }
    const TArray<KtWnd*>& GetSaveSizeWnds() const { return m_SaveSizeWnds; }
    void SaveWndInfo();
    void ReArrangeSavedWnd();
    void RearrangePosition() override;
    void DefaultPosition() override;
    // The file of the saved positions.
    static const TCHAR* WindowsInfoFile() { return u"WindowsInfo.ini"; }

    // ---- Requests to the game server (KConsoleWndRequests.def) ----
#define REQUEST_FORWARD(Name, Params, Args) INT Name Params;
#define REQUEST_FORWARD_SLOT(Name, Params, Args) void Name Params override;
#define REQUEST_OWN(Ret, Name, Params) Ret Name Params;
#define REQUEST_OWN_SLOT(Ret, Name, Params) Ret Name Params override;
#include "KConsoleWndRequests.def"
#undef REQUEST_FORWARD
#undef REQUEST_FORWARD_SLOT
#undef REQUEST_OWN
#undef REQUEST_OWN_SLOT

    // ---- Server packets (KConsoleWndPackets.def) ----
#define CONSOLE_PACKET(Ret, Name, Params) Ret Name Params override;
#include "KConsoleWndPackets.def"
#undef CONSOLE_PACKET

    // ---- Quest list (KConsoleWndPacketsQuest.cpp) ----
    // Resets the quest target's position when its quest is no longer in the player's quest list.
    void DeleteOldQuestTargetPos();
    // The name of the quest's first usable record, or null.
    static const TCHAR* GetQuestName(INT questID);

    // ---- Actions and quick slots (KConsoleWndActions.cpp) ----
    // Runs one action of the action list with the caller's force and Shift flags.
    void DoAction(INT id, INT force, INT shift);
    // Targets what the selected target targets (a known creature first, else a server object);
    // nothing without a selected target or when it targets nothing. Answers the request's result.
    INT RequestAssistSelected();
    // Uses a skill as the player: a skill whose record marks it as aimed at a location (target
    // type 12) makes the player pawn wait for the place (unless its action state is 5), without
    // a request; any other skill, one without a record too, is a skill-use request {id, force,
    // shift}.
    void UsePlayerSkill(INT skillID, const FQxMagicSkillData* record, INT force, INT shift);
    // Uses what a quick slot holds (nothing for a null item or an empty slot).
    void UseShortcut(KtShortCutItem* item, INT force, INT shift);
    void UseShortcut(INT slot, INT force, INT shift);
    // The slot's item; null without a quick-slot manager or outside 0-119.
    KtShortCutItem* GetShortcutItem(INT slot) const;
    KtShortcutItemManager* GetShortcutItemManager() const { return m_pShortcutItemManager; }
    // 1 while the first viewport's input holds Shift.
    INT IsShiftDown() const;
    // The option "IsLockShortcutWnd" of section "Game": quick slots then keep their contents.
    UBOOL IsShortcutWndLocked() const;
    // Sends a quick-slot registration unless the quick-slot window is locked.
    void RequestShortCutReg(QxParamStack& stack);
    // Uses the slot's item when it is a weapon or armour.
    void Equip(INT slot);
    // A macro slot (or the record of one) takes the icon and the name of its macro again.
    void RefreshMacroSlot(KtShortCutItem& item);
    void RefreshMacroRecord(KtItemInfo& info);
    INT IsToggleOn(INT skillID);
    // The macro of that id in the client game data, or null.
    KtMacro* FindMacro(INT macroID) const;
    void MarkMacroUsed(INT macroID);
    // Shot items that quick slots may use automatically; items with a quick-slot use delay.
    static UBOOL IsAutoSoulShotItem(INT classID);
    static UBOOL HasShortcutUseDelay(INT classID);

    // ---- Leaving the game (KConsoleWndNativeOps.cpp) ----
    // The network interface's quit operation, then a running replay save is stopped.
    virtual void RequestQuitGame();
    // Back to the character selection: the messenger is reset and its main window hidden (while
    // the native root window exists), then the restart request with an empty stack.
    void RestartGame();

    // ---- Game-data text look-ups ----
    // The text with each two-character escape "\n" turned into CR LF (KWndUtil::GetNewLineString).
    static void GetNewLineString(const TCHAR* text, FString& out);
    // A grade mark: exactly 8 characters whose characters 1 to 6 are "graded", "gradec",
    // "gradeb", "gradea" or "grades".
    static INT IsGradeString(const FString& text);
    // ---- Look-ups of known objects (KConsoleWndLookups.def) ----
#define CONSOLE_LOOKUP(Ret, Name, Params, Args) Ret Name Params const;
#include "KConsoleWndLookups.def"
#undef CONSOLE_LOOKUP
    // Lets the network interface fill the caller's pet record; answers the record.
    FPetRecord* GetPetInfo(FPetRecord* pet) const;
    // The first number of the names of the emblem textures ("crest_<number>_<emblem>_l"), as
    // the network interface gives it; 0 without one.
    INT GetEmblemTexture() const;

    // ---- Player, target and PK state (KConsoleWndPlayer.cpp) ----
    // The pawn of the first viewport's player controller, and the player's own character record
    // (GetUserInfo of that pawn's creature id); null before play begins.
    APawn* GetPlayerPawn() const;
    User* GetPlayerInfo() const;
    // The first viewport's actor when it is the game's player controller, else null.
    ATalvarPlayerController* GetPlayerController() const;
    // Three floats: the pawn's location, the camera's (the controller's); zeros without either.
    void GetPlayerPawnPosition(FLOAT* position) const;
    void GetCameraPosition(FLOAT* position) const;
    // The target of the pawn's controller, its character record and its creature id (null, null,
    // 0 without an engine, pawn, controller or target).
    AActor* GetSelectedActorPointer() const;
    User* GetSelectedActor() const;
    INT GetSelectedCreatureID() const;
    // The pawn under the mouse; with check only a known character that is no NPC.
    APawn* GetTargetedActor(INT check) const;
    // The item lying on the ground under the mouse, or null.
    AQxPickup* GetTargetedPickup() const;
    // 1 when the player's class makes items.
    INT AmIItemCreator() const;
    // A game master's move to another server (BeginGMChangeServer, a row of the packet list)
    // as the frames that carry it out read it.
    INT IsGMChangeServerBegun() const { return m_bGMChangeServer; }
    INT GetGMChangeServerID() const { return m_nGMChangeServerID; }
    const FVector& GetGMChangeServerPoint() const { return m_GMChangeServerPoint; }

    // ---- Game-data texts (KConsoleWndGameDataTexts.cpp) ----
    // Words, icon names and shown values for ids the server sends; null (or the value named)
    // for an id outside the listed ones.
    static const TCHAR* GetWeaponTypeString(INT weaponType);
    static const TCHAR* GetAttackSpeedString(INT speed);
    static const TCHAR* GetCastleName(INT castleID);
    static const TCHAR* GetCastleText2(INT castleID);
    static const TCHAR* GetCastleText3(INT castleID);
    static const TCHAR* GetClassType(INT classID);
    // An empty text (not null) for an unknown manor.
    static const TCHAR* GetManorName(INT manorID);
    static const TCHAR* GetZoneNameWithZoneID(INT zoneID);
    static const TCHAR* GetLootingMethodName(INT method);
    // An empty string for an unknown rank.
    static FString GetUserRankString(INT rank);
    // The class group 0 to 15 of a class id (0 for an id of no listed group).
    static INT GetClassGroup(INT classID);
    static const TCHAR* GetClassStr(INT classID);
    static const TCHAR* GetClassIconName(INT classID);
    static const TCHAR* GetItemGradeString(INT grade);
    static const TCHAR* GetActionIcon(INT actionID);
    static const TCHAR* GetActionName(INT actionID);
    static const TCHAR* GetIconName(INT classID);
    static const TCHAR* GetItemName(INT classID);
    static const TCHAR* GetMSIcon(INT id, INT level);
    static const TCHAR* GetMSName(INT id, INT level);
    static const TCHAR* GetMSItemDescription(INT id, INT level);
    static UBOOL IsDeBuff(INT id, INT level);
    static UBOOL IsToggleSkill(INT id, INT level);
    static const TCHAR* GetMSOperateType(INT id, INT level);
    static INT GetMSHpConsume(INT id, INT level);
    static INT GetMSMpConsume(INT id, INT level);
    static INT GetMSCastRange(INT id, INT level);
    // An empty text for a quest step the table lacks.
    static const TCHAR* GetQuestDescrition(INT questID, INT level);
    static UBOOL IsShowableJournalQuest(INT questID, INT level);
    static UBOOL IsShowableItemNumQuest(INT questID, INT level);
    static const TCHAR* GetCurrentZoneName();
    static INT GetCurrentZoneID();
    static INT GetZoneID(FLOAT x, FLOAT y, FLOAT z);
    static UBOOL IsHPShowableNPC(INT npcID);
    // Writes the slot word of an item kind and body-slot mask; out keeps its value otherwise.
    static void GetSlotTypeString(INT kind, INT slotMask, FString& out, INT armorType);
    // 1 to 3, or -1 for a class without steps; without argument the player's (-1 without one).
    static INT GetClassStep(INT classID);
    INT GetClassStep() const;
    // "name-additional name", or the name; nothing written for an item without a name.
    static void MakeFullItemName(INT classID, FString& out);
    static UBOOL HasItemAdditionalName(INT classID);
    static const TCHAR* GetItemAdditionalName(INT classID);
    static INT GetWeaponEnchantedNum(INT enchant);
    static INT GetArmorEnchantedNum(INT enchant);
    // The shown value: base + enchanted number x the grade's factor (0 outside grades 0 to 5).
    static INT GetPhysicalDamage(INT weaponType, INT slotMask, INT grade, INT enchant, INT base);
    static INT GetMagicalDamage(INT weaponType, INT slotMask, INT grade, INT enchant, INT base);
    static INT GetArmorDefense(INT grade, INT enchant, INT base);
    // The equipment window's slot index of an item by its body-slot mask: an earring (bit 0x2
    // or 0x4) or ring (0x10 or 0x20) that the player wears in the first or second slot of its
    // pair gives 8 or 9 (rings 13 or 14); otherwise the mask's own slot, -1 for any other mask.
    INT GetEquipSlotIndex(INT slotMask, INT serverID) const;

    // ---- Sounds, music and voice (KConsoleWndSounds.cpp) ----
    // Null, empty and "None" play nothing (0); any other name goes to the engine unchanged.
    INT PlayConsoleSound(const TCHAR* name);
    void PlaySystemMsgSound(const TCHAR* name);
    INT StopConsoleSound(const TCHAR* name);
    // Stops the music, then plays the named one; nothing without an audio subsystem.
    void PlayConsoleMusic(const FString& name, FLOAT value, INT a, INT b);
    void StopConsoleMusic();
    void StopConsoleVoice();
    // Plays entry index (0 to 18) of the interface sound table; another index is refused.
    void PlayInterfaceSound(INT index);
    // The name of an interface sound, or null outside the table.
    static const TCHAR* GetInterfaceSoundName(INT index);

    // ---- System messages (KConsoleWndSystemMessages.cpp) ----
    // Shows message number without parameters as its record asks; nothing for an unknown one.
    void AddSystemMessage(INT number, DWORD colour);
    // The ordered substitution into a buffer of 1024 characters.
    const TCHAR* MakeFullSystemMsg(TCHAR* out, const TCHAR* format, const TCHAR* p1, const TCHAR* p2,
                                   const TCHAR* p3);
    void SetSystemMessageParam(TCHAR* out, QxParamStack& stack);
    void GetSystemMsgWithParamNumber(INT number, INT value, TCHAR* out);
    // A time in seconds as the text of system message 713 (its first part a number, the other
    // four two-wide texts) in out, a buffer of TIME_TEXT_SIZE characters; empty when message 713
    // is not defined.
    enum { TIME_TEXT_SIZE = 128 };
    void ConvertTimetoStr(INT time, TCHAR* out);
    // Where a composed system message is shown: a system chat line of the native root window, the
    // system dialog box (a server's confirmation, dialog 70, with its message number, time limit
    // and request value; any other dialog id as a plain notice), and the hiding of the first
    // system dialog box.
    void ShowSystemMessageText(const TCHAR* text, INT displayType, FColor colour);
    void ShowSystemMessageDialog(INT dialogID, const TCHAR* text, INT number, INT timeLimit, INT requestValue);
    void HideSystemDialogBox();

    // ---- Dialogs, message boxes and name checks (KConsoleWndDialogs.cpp) ----
    enum { MESSAGE_BOX_BUFFER = 256 };
    // Composes the record's message with its three parameters and loads it into the first or the
    // second system dialog box, which is shown and focused; nothing for a record without text.
    void ShowDialogBox(KtDialogBoxInfo& info);
    // A plain notice (kind 31) with the text of system message number, in the first box.
    void ShowSystemMsgDialog(INT number);
    // A plain notice (kind 31) with the script's text.
    void ShowScriptMessageBox(const FString& text);
    void ShowLogOutDialog() override;
    void ShowExitMessageDialog(const TCHAR* Text) override;
    void ShowExitDialog() override;
    // The one operating-system message box: the engine's format with its arguments, cut at
    // MESSAGE_BOX_BUFFER - 1 characters.
    void ShowMessageBox(const TCHAR* Caption, const TCHAR* Format, ...) override;
    // An amount of an item of limit type 2 may go to 1,000,000 and of type 3 to 2,000,000,000;
    // a larger one shows the limit's message (1338 or 1369) and answers 0.
    UBOOL CheckItemLimit(INT classID, INT amount);
    // An item record of the item class from the static game data (names, icon, description and
    // the values of the item's kind) with the given type, count and slot bits; the empty record
    // for a negative or unknown class id.
    static KtItemInfo GetKtItemInfo(INT ItemType, INT ClassID, INT ItemCount, INT SlotBitType);
    // The item record's consume type for an item of neither weapon nor armour kind, else 0.
    static INT GetItemLimitType(INT classID);
    // 1 when the item table holds the class and its armour type is 3.
    static UBOOL IsMagicalArmor(INT classID);
    // 0 for an empty name, one with a listed bad word (masked in place, within NAME_BUFFER) or
    // the name of an NPC in any letter case.
    UBOOL IsAllowedName(TCHAR* name);
    // Masks the game data's bad words in text (of size characters) in place; 1 when one was
    // found. Characters the interface font cannot draw are removed first.
    static UBOOL FilterBadWords(TCHAR* text, INT size);
    // 1 for a null or empty text or one with a character the interface font cannot draw.
    static UBOOL HasInvalidCharacter(const TCHAR* text);
    static UBOOL IsAmpersandFree(const TCHAR* text);
    // Removes the characters the interface font cannot draw (line breaks stay).
    static void RemoveInvalidCharacters(TCHAR* text);
    // A text that stays one argument of a server command: not empty, no blank, no control
    // character and no quote or command separator.
    static UBOOL IsCommandArgument(const TCHAR* text);
    // UI event 1820 (on) or 1830 (off) of the quest-target display.
    void SetQuestOn(INT on);
    // A line for the chat window (its text, colour, chat type and system type): the chat
    // window's AddChatMessage; nothing while there is no chat window.
    void AddChatWindowLine(const TCHAR* text, DWORD colour, INT chatType, INT systemType);
    // The first (first 1) or second system dialog box of the native root window, or null.
    KtGaraDialogBox* GetSystemDialogBox(INT first) const;
    // ---- Chat (KConsoleWndChat.cpp) ----
    // The colour and the type handed on of a received chat type.
    static void GetChatTypeStyle(INT chatType, DWORD& colour, INT& type);
    // The native root window's chat window, or null.
    KtChatWnd* GetChatWnd() const;
    // A chat line for the server: channel, text and target on a stack to the network
    // interface's chat operation; in console-only mode only shown in the chat window. Answers 0.
    INT SendChatMsgToServer(INT channel, const TCHAR* text, const TCHAR* target);
    // A command line run by the chat window as if typed, and the command of an action name.
    void ExecuteCommand(const TCHAR* Command) override;
    void ExecuteCommandFromAction(const TCHAR* Action) override;
    // "SetState" and a state name switches the UI state (1); any other text answers 0.
    INT ExecutionConsole(const TCHAR* Command) override;
    // Builder authority: 1 for everyone in a build that is no final release, else the player's
    // builder level (0 without a player record); 9 allows only "stat fps" of the client commands.
    INT GetBuilderAuthority();
    // One client builder command ("ReloadUI", "UIDebug", "SetState", "re", or the engine's
    // console); 1 when it was taken.
    UBOOL ExecuteClientBuilderCommand(FString command);
    // The history of the last 8 client builder commands ("re" itself is not recorded).
    void AddToReCommandList(FString command);
    void ExecuteReCommand(INT n);
    void PrintReCommandList();
    const TArray<FString>& GetReCommandList() const { return m_ReCommands; }
    // The command to the first viewport's console-command execution; 0 without a viewport.
    INT PassCommandToUnreal(const TCHAR* command);
    void SendBypassBuildCmd(FString Command) override;

    // ---- Engine parts ----
    // The engine's network interface, through the engine object at every call; null without
    // either.
    NetworkInterface* GetNetwork() const;
    // The engine's first viewport, or null without an engine.
    UViewport* GetFirstViewport() const;
    // True while the first viewport's player controller suspends the hover handling (its flag
    // bit 0x2): the root then skips mouse moves and the tooltip pass.
    UBOOL IsHoverSuspended() const;
    // The server number that the version check gave.
    INT GetServerNo() const { return m_nServerNo; }
    // The client events the server still wants to hear about, one bit each (SetClientEventMask).
    INT GetClientEventMask() const { return m_nClientEventMask; }
    void SetServerNo(INT serverNo) { m_nServerNo = serverNo; }
    // The server type that the version check gave.
    INT GetServerType() const { return m_nServerType; }
    void SetServerType(INT serverType) { m_nServerType = serverType; }
    // The copy of the character chosen in the lobby when the game start was pressed (its name,
    // level, experience, HP, MP and class), or null; the player's record stands in for it once
    // the engine knows the player.
    const User* GetLobbySelectedCharacterInfo() const { return m_pLobbySelectedCharacterInfo; }
    void SaveLobbySelectedCharacterInfo(const User& chosen);
    void ClearLobbySelectedCharacterInfo();

    // ---- The lobby and the character creation (KConsoleWndLobby.cpp) ----
    // UI state "CharacterSelectState", the lobby scene's camera to the lobby, console state 4.
    void GotoCharacterSelect();
    // The native root window's lobby and creation screen, or null.
    KtLobbyWnd* GetLobbyWnd() const;
    KtPawnCreateWnd* GetPawnCreateWnd() const;
    // The voice line of a lobby screen ("SystemMsg_<country>.<line>").
    void PlayLobbyVoice(const TCHAR* line);
    // A left click in the lobby that no window took: on a pawn, the message bar's text and the
    // lobby's question go; on one of the lobby's characters, its slot is selected (a second
    // click on the selected one plays its action).
    void OnLobbyClick();
    // The name of party member n of the client game data store (the chat line's party
    // placeholders); empty without a store or such a member.
    FString GetPartyMemberName(INT n) const;

    // The window-manager root and the native root window. The root window is the KtConsole
    // that Initialize makes; a test world may put a plain window in its place.
    KtVirtualWndMain* GetWndMain() const { return m_pVirtualWndMain; }
    void SetWndMain(KtVirtualWndMain* root) { m_pVirtualWndMain = root; }
    KtWnd* GetRootWnd() const { return m_pRootWnd; }
    void SetRootWnd(KtWnd* window) { m_pRootWnd = window; }
    KtConsole* GetConsoleWnd() const { return m_pConsole; }
    // The tooltip manager that Initialize makes (null before and after); a test world may give
    // one of its own, which it keeps.
    KtTooltipManager* GetTooltipManager() const { return m_pTooltipManager; }
    void SetTooltipManager(KtTooltipManager* manager) { m_pTooltipManager = manager; }
    // ---- Client game data (KConsoleWndDataStore.cpp) ----
    // The client game data store and the inventory manager that CreateManagers makes (null
    // before and after); the same of the module's console.
    KtDataManager* GetDataManager() const { return m_pDataManager; }
    // The script data object made when the XML interface loaded (null before, or without its class).
    UUIDataManager* GetUIDataManager() const { return m_pUIDataManager; }
    KtInventoryManager* GetInventoryManager() const { return m_pInventoryManager; }
    static KtDataManager* ModuleDataManager();
    static KtInventoryManager* ModuleInventoryManager();
    // The cool-time icons of items and skills: the store's. A console whose managers were not
    // made (a test world that does not start it) makes the store on first use.
    KtCooltimeManager* GetCooltimeManager();
    static KtCooltimeManager* ModuleCooltimeManager();
    // The Thai line-breaking tool window (only in the Thai HTML mode), or null.
    KtWnd* GetWordWrapperWnd() const { return m_pWordWrapperWnd; }

protected:
    // The binding of a key with its modifiers in a UI state (empty state: the bindings of every
    // state), from the key-binding manager; an empty record without one.
    KtShortcutCommand FindShortcutCommand(INT key, INT subkey1, INT subkey2, const FString& state) const;

private:
    // Hides the NPC page viewer of the native root window, when there is one.
    void HideNPCPage();
    // The character's own dyes in the client game data store, or null.
    KtHennaData* GetHennaStore() const;
    // Start-up steps.
    void CreateNativeRootWnd();
    void ReleaseNativeRootWnd();
    // The hover cursor's choice over a creature, and the name of an item on the ground.
    INT HoverCursorOverPawn(APawn* pawn, User* target);
    void DrawHoverPickupName(AQxPickup* pickup);
        // The store (rooted) and the inventory manager, in this order; released in reverse.
    void CreateDataStore();
    void ReleaseDataStore();
    // One fired timer collected for delivery; the owner is cleared when it is destroyed before
    // its delivery.
    struct FFiredTimer {
        INT ID = 0;
        KtObject* Owner = nullptr;
    };

    UIGameStateManager m_UIGameStateManager;
    KtVirtualWndMain* m_pVirtualWndMain = nullptr;
    KtConsole* m_pConsole = nullptr;
    KtWnd* m_pRootWnd = nullptr;
    KtWnd* m_pWordWrapperWnd = nullptr;
    TArray<FUITimer> m_UITimers;
    TArray<FFiredTimer> m_FiredTimers;
    INT m_nWheelDelta = 0;
    INT m_bWheelConsumed = 0;
    FLOAT m_fDeltaTime = 0.f;
    KtWnd* m_pDraggingFrame = nullptr;
    KtFishViewportWnd* m_pFishViewportWnd = nullptr;
    INT m_bInitialized = 0;
    KtWnd* m_pCurrentDraggingWnd = nullptr;
    TArray<KtWnd*> m_SavePositionWnds;
    TArray<KtWnd*> m_SaveSizeWnds;
    INT m_DragDropState = DDS_None;
    KtItem* m_pDragItem = nullptr;
    KtWnd* m_pDragSourceWnd = nullptr;
    KtWnd* m_pDropTargetWnd = nullptr;
    INT m_bReloadXMLUINextTick = 0;
    INT m_bGotoLoginNextTick = 0;
    UUIDataManager* m_pUIDataManager = nullptr;
    INT m_bGMChangeServer = 0;
    INT m_nGMChangeServerID = 0;
    INT m_nGMChangeServerState = 0;
    // The step of the change carried out last and the frames to wait before the next one.
    INT m_nGMChangeLastStep = 0;
    INT m_nGMChangeDelay = 0;
    FVector m_GMChangeServerPoint = FVector(0.f, 0.f, 0.f);
    INT m_nServerNo = 0;
    INT m_nServerType = 0;
    User* m_pLobbySelectedCharacterInfo = nullptr;
    KtShortcutManager* m_pShortcutManager = nullptr;
    KtShortcutItemManager* m_pShortcutItemManager = nullptr;
    // The macro list across its packets: macros received of the announced count, and whether
    // the last list is complete.
    INT m_nReceivedMacroCount = 0;
    INT m_bMacroListComplete = 1;
    KtOptionManager* m_pOptionManager = nullptr;
    KtConstantManager* m_pConstantManager = nullptr;
    INT m_nServerAgeLimit = 2;
    KtTooltipManager* m_pTooltipManager = nullptr;
    KtDataManager* m_pDataManager = nullptr;
    KtInventoryManager* m_pInventoryManager = nullptr;
    INT m_nClientEventMask = 0;
    INT m_bPKMode = 0;
    TArray<FString> m_ReCommands;
    // The mark flag kept by SetPrevQxMark, and whether one is kept.
    INT m_nPrevQxMark = 0;
    INT m_bPrevQxMarkSaved = 0;
};

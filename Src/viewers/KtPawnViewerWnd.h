// The pawn viewer: a developer window that turns the player's pawn into any of the character
// records, plays its animations, dresses it from the item catalogue, saves and loads that
// equipment, changes hair and face, summons characters, and sets map, zoom and time of day. It
// owns the character select window, the eight item pages (grid and text list), the shortcut bar
// and the three tool pages. It acts on the local engine world only; nothing goes to a server.
#pragma once

#include "KtWnd.h"
#include "User.h"

class KtButton;
class KtCheckBox;
class KtComboBox;
class KtEditBox;
struct KtItemInfo;
class KtTabControl;
class KtPawnView_CharacterSelectWnd;
class KtPawnView_InvenItemWnd;
class KtPawnView_InvenTextWnd;
class KtPawnView_ShortCutWnd;
class KtPawnViewer_HairChangeWnd;
class KtPawnViewer_MixAnimWnd;
class KtPawnViewer_Simulator;
class UTexture;
struct GameDataItemRecord;

class KWINDOW_API KtPawnViewerWnd : public KtWnd {
    DECLARE_CLASS(KtPawnViewerWnd, KtWnd, 0, KWindow)
public:
    enum : INT { RecordCount = 20, PageCount = 8, SearchPage = 7, HoldTypeCount = 8, InfoLineCount = 3,
                 InfoLineLength = 256, NameEntryCount = 18, CharacterTypeCount = 14 };
    enum : INT {
        FrameID = 242, CloseID = 243, GuiCheckID = 244, SearchBtnID = 258, ResetBtnID = 259, WeaponComboID = 276,
        EquipWeaponBtnID = 277, SearchEditID = 278, SummonBtnID = 279, AttackModeBtnID = 280, MapChangeBtnID = 281,
        MapXEditID = 282, MapYEditID = 283, FaceRotateCheckID = 284, TargetAttackedBtnID = 285, SaveBtnID = 286,
        LoadBtnID = 287, InfiniteZoomCheckID = 301, ItemTabID = 0xFE001A, ToolTabID = 0xFE002A,
        ToggleBtnID = 0xFE0107, TimeStopCheckID = 0xFE0108, HourEditID = 0xFE0109, TimeChangeBtnID = 0xFE010A
    };
    // The ini file and section of the saved equipment and the shortcut commands.
    static const TCHAR* IniFile() { return u".\\Qx.ini"; }
    static const TCHAR* IniSection() { return u"QxPawnViewer"; }
    // Body slot and key of the saved equipment, in save order.
    struct FSlotKey {
        INT Slot;
        const TCHAR* Key;
    };
    static const FSlotKey* SlotKeys(INT& count);
    // Reads the saved equipment (the slot keys of the viewer's ini section) into the record's
    // slots; a key that is missing leaves its slot as it is.
    static void ReadEquipment(User& record);
    // The model name of a character-type number (0-13), or an empty text.
    static const TCHAR* CharacterTypeName(INT type);
    // Race, sex and base class id of each character record.
    static void RecordTemplate(INT record, INT& race, INT& sex, INT& classId);

    KtPawnViewerWnd();

    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    INT OnCreate() override;
    INT OnDestroy() override;
    void ShowWindow() override;
    void HideWindow() override;
    INT OnPaint(KtGDevice* device) override;

    // The window's own operations, in their order (each answers 1).
    virtual INT OnFaceRotateCheck();
    virtual INT OnCloseBtnClick();
    virtual INT OnItemTabChange(INT page);
    virtual INT OnGuiCheck();
    virtual INT OnSearchBtnClick();
    virtual INT OnResetItemListBtnClick();
    virtual INT OnEquipWeaponBtnClick();
    virtual INT OnSearchEditBox(INT code);
    virtual INT OnMapEditBox(INT code);
    virtual INT OnSummonBtnClick();
    virtual INT OnAttackModeBtnClick();
    virtual INT OnTargetAttackedBtnClick();
    virtual INT OnMapChangeBtnClick();
    virtual INT OnItemSaveBtnClick();
    virtual INT OnItemLoadBtnClick();
    virtual INT OnInfiniteZoomCheck();
    virtual INT OnToggleBtnClick();
    virtual INT OnTimeStopCheck();
    virtual INT OnTimeChangeBtnClick();

    // The entry of the viewer state: shows the viewer, the character select window and the
    // shortcut bar, fills the item pages (once), makes the player record 0, reads the record's
    // hair and face into the hair page and applies the face-rotation switch.
    void EnterViewerState();
    // Fills the character records and the name combo.
    void AddAllCharacter();
    // The item catalogue: fills every page once, adds one item to a page, the page of a record
    // (noting the first weapon of each hold type), a native item record from an engine one, and
    // hides every page.
    void AddAllItem();
    INT AddItem(INT page, KtItemInfo& info);
    INT GetItemTab(const GameDataItemRecord& record);
    void MakeItemInfo(const GameDataItemRecord& record, KtItemInfo& info);
    void HideAllItemPages();

    // The character record, or null outside 0-19.
    User* GetRecord(INT index) { return index >= 0 && index < RecordCount ? &m_Records[index] : nullptr; }
    // The record chosen in the character select window, or null while none is.
    User* GetCurrentRecord();
    INT GetCurrentRecordIndex() const;
    // The character-type number of a name combo entry (its reserved number), -1 outside.
    INT GetEntryCharacterType(INT entry) const;
    // An information line (0-2); out of range lines are ignored.
    void SetInfoLine(INT line, const FString& text);
    const TCHAR* GetInfoLine(INT line) const;

    INT GetCurrentPage() const { return m_nCurrentPage; }
    INT IsItemFilled() const { return m_bItemFilled; }
    INT GetFirstWeapon(INT holdType) const;
    INT IsGuiChecked() const;
    KtPawnView_InvenItemWnd* GetItemGrid(INT page) const;
    KtPawnView_InvenTextWnd* GetTextPage(INT page) const;
    KtPawnView_CharacterSelectWnd* GetCharacterSelectWnd() const { return m_pCharacterSelectWnd; }
    KtPawnView_ShortCutWnd* GetShortCutWnd() const { return m_pShortCutWnd; }
    KtPawnViewer_MixAnimWnd* GetMixAnimWnd() const { return m_pMixAnimWnd; }
    KtPawnViewer_HairChangeWnd* GetHairChangeWnd() const { return m_pHairChangeWnd; }
    KtPawnViewer_Simulator* GetSimulator() const { return m_pSimulator; }
    KtTabControl* GetItemTabControl() const { return m_pItemTab; }
    KtEditBox* GetSearchEdit() const { return m_pSearchEdit; }
    // The map X (axis 0) or map Y (axis 1) box.
    KtEditBox* GetMapEdit(INT axis) const { return axis == 0 ? m_pMapXEdit : axis == 1 ? m_pMapYEdit : nullptr; }
    KtEditBox* GetHourEdit() const { return m_pHourEdit; }
    KtCheckBox* GetGuiCheck() const { return m_pGuiCheck; }
    KtCheckBox* GetFaceRotateCheck() const { return m_pFaceRotateCheck; }
    KtCheckBox* GetInfiniteZoomCheck() const { return m_pInfiniteZoomCheck; }
    KtCheckBox* GetTimeStopCheck() const { return m_pTimeStopCheck; }
    KtComboBox* GetWeaponCombo() const { return m_pWeaponCombo; }
    KtTabControl* GetToolTabControl() const { return m_pToolTab; }

    // The pawn viewer of the module's console, or null.
    static KtPawnViewerWnd* Get();
    // The map-change flag of the module: set at start, cleared by the first map change that
    // opens the map file. Reset by the module's reset.
    static INT& FirstMapChange();

private:
    void ShowCurrentPage();
    void FillItemPages();

    TCHAR m_InfoLines[InfoLineCount][InfoLineLength] = {};
    KtPawnView_InvenItemWnd* m_pItemGrids[PageCount] = {};
    KtPawnView_InvenTextWnd* m_pTextPages[PageCount] = {};
    KtPawnView_CharacterSelectWnd* m_pCharacterSelectWnd = nullptr;
    KtPawnView_ShortCutWnd* m_pShortCutWnd = nullptr;
    KtPawnViewer_MixAnimWnd* m_pMixAnimWnd = nullptr;
    KtPawnViewer_HairChangeWnd* m_pHairChangeWnd = nullptr;
    KtPawnViewer_Simulator* m_pSimulator = nullptr;
    UTexture* m_pQuestBackTex = nullptr;
    UTexture* m_pOptionBackTex = nullptr;
    KtEditBox* m_pSearchEdit = nullptr;
    KtEditBox* m_pMapXEdit = nullptr;
    KtEditBox* m_pMapYEdit = nullptr;
    KtEditBox* m_pHourEdit = nullptr;
    KtTabControl* m_pItemTab = nullptr;
    KtTabControl* m_pToolTab = nullptr;
    KtCheckBox* m_pGuiCheck = nullptr;
    KtCheckBox* m_pFaceRotateCheck = nullptr;
    KtCheckBox* m_pInfiniteZoomCheck = nullptr;
    KtCheckBox* m_pTimeStopCheck = nullptr;
    User m_Records[RecordCount];
    INT m_nCurrentPage = 0;
    INT m_bItemFilled = 0;
    KtComboBox* m_pWeaponCombo = nullptr;
    INT m_FirstWeapons[HoldTypeCount] = {-1, -1, -1, -1, -1, -1, -1, -1};
};

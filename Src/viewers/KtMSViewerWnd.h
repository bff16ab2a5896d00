// The skill effect viewer: a developer window that turns the player's pawn into one of eighteen
// character models (the character select window), lists every skill of the game data's skill
// table as icons in three kinds and a search tab, and plays a skill's visual effect or casting
// when its icon is clicked (the skill grids). It acts on the local engine world only.
#pragma once

#include "KtWnd.h"
#include "User.h"

class KtButton;
class KtCheckBox;
class KtEditBox;
class KtMSView_CharacterSelectWnd;
class KtMSView_InvenItemWnd;
class KtTabControl;
class UTexture;
struct FQxMagicSkillData;
struct KtItemInfo;

class KWINDOW_API KtMSViewerWnd : public KtWnd {
    DECLARE_CLASS(KtMSViewerWnd, KtWnd, 0, KWindow)
public:
    enum : INT { RecordCount = 20, CharacterCount = 18, TabCount = 4, SearchTab = 3, CheckCount = 3 };
    enum : INT { FrameID = 242, NameEditID = 243, IdEditID = 244, NameSearchBtnID = 245, IdSearchBtnID = 246, TabID = 247 };
    // The three kinds of skill by tab: M (a skill of a second kind), A (operate types 0 and 1),
    // P (the others).
    enum : INT { TAB_M = 0, TAB_A = 1, TAB_P = 2 };

    // Race, sex and base class id of character entry 0-17, and the system string of its class
    // kind; null outside.
    struct FCharacterRow {
        INT Race, Sex, BaseClassId, ClassKindString;
    };
    static const FCharacterRow* GetCharacterRow(INT entry);

    KtMSViewerWnd();

    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    INT OnCreate() override;
    INT OnDestroy() override;
    void ShowWindow() override;
    void HideWindow() override;
    void Clear() override;
    INT OnPaint(KtGDevice* device) override;

    virtual INT OnNameSearch();
    virtual INT OnIdSearch();

    // The entry of the viewer state: shows the viewer and its character select window, fills the
    // grids (once) and makes character entry 0 the player's pawn.
    void EnterViewerState();
    // Fills grids 0-2 with the level-1 records of the skill table; nothing after the first fill.
    void AddAllItem();
    // Adds the item to the grid of tab 0-3; another tab is ignored. Answers 1.
    INT AddItem(INT tab, KtItemInfo& info);
    // Fills the character records and the character select window's character list.
    void AddAllCharacter();
    static INT GetSkillTab(const FQxMagicSkillData& record);
    static void MakeSkillItemInfo(const FQxMagicSkillData& record, KtItemInfo& info);

    // The character record, or null outside 0-19.
    User* GetRecord(INT index) { return index >= 0 && index < RecordCount ? &m_Records[index] : nullptr; }
    INT IsItemAdded() const { return m_bItemsAdded; }
    KtMSView_InvenItemWnd* GetGrid(INT tab) const { return tab >= 0 && tab < TabCount ? m_pGrids[tab] : nullptr; }
    KtMSView_CharacterSelectWnd* GetCharacterSelectWnd() const { return m_pCharacterSelectWnd; }
    KtTabControl* GetTabControl() const { return m_pTabControl; }
    KtEditBox* GetNameEdit() const { return m_pNameEdit; }
    KtEditBox* GetIdEdit() const { return m_pIdEdit; }
    KtCheckBox* GetCheck(INT i) const { return i >= 0 && i < CheckCount ? m_pChecks[i] : nullptr; }

    // The skill effect viewer of the module's console, or null.
    static KtMSViewerWnd* Get();

private:
    KtMSView_InvenItemWnd* m_pGrids[TabCount] = {};
    KtMSView_CharacterSelectWnd* m_pCharacterSelectWnd = nullptr;
    KtTabControl* m_pTabControl = nullptr;
    UTexture* m_pLowerBackTex = nullptr;
    UTexture* m_pUpperBackTex = nullptr;
    KtEditBox* m_pNameEdit = nullptr;
    KtEditBox* m_pIdEdit = nullptr;
    KtCheckBox* m_pChecks[CheckCount] = {};
    KtButton* m_pNameSearchButton = nullptr;
    KtButton* m_pIdSearchButton = nullptr;
    User m_Records[RecordCount];
    INT m_bItemsAdded = 0;
};

// The NPC viewer: a developer window with two tabs of item icons (every weapon of the item table,
// and the results of an item search) over the character select window, which lists the NPCs,
// monsters and decorations of the game data. It keeps character record 0, the record of the NPC
// pawn the player has turned into, which the item grids dress and the pawn operations update.
// It acts on the local engine world only; nothing goes to a server.
#pragma once

#include "KtWnd.h"
#include "User.h"

class KtButton;
class KtEditBox;
class KtNpcView_CharacterSelectWnd;
class KtNpcView_InvenItemWnd;
class KtTabControl;
class UTexture;
struct GameDataItemRecord;
struct KtItemInfo;

class KWINDOW_API KtNpcViewerWnd : public KtWnd {
    DECLARE_CLASS(KtNpcViewerWnd, KtWnd, 0, KWindow)
public:
    enum : INT { RecordCount = 20, TabCount = 2, SearchTab = 1, GridColumns = 6, GridRows = 4, ItemSize = 32 };
    enum : INT { FrameID = 242, SearchBtnID = 252, SearchEditID = 253, TabID = 0xFE001A };

    KtNpcViewerWnd();

    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    INT OnCreate() override;
    INT OnDestroy() override;
    void ShowWindow() override;
    void HideWindow() override;
    INT OnPaint(KtGDevice* device) override;

    virtual INT OnSearchBtnClick();
    virtual INT OnSearchEditNotify(INT event);

    // The entry of the viewer state: shows the viewer and its character select window and fills
    // tab 0 (once).
    void EnterViewerState();
    // Fills the grid of tab 0 with every weapon of the item table; nothing after the first fill.
    void AddAllItem();
    // Adds the item to the grid of tab 0 or 1, raising the grid's limit so that it is taken;
    // other tabs are ignored. Answers 1.
    INT AddItem(INT tab, KtItemInfo& info);
    // The grid's item record of an engine item record; nothing is filled for a nameless record.
    static void MakeItemInfo(const GameDataItemRecord& record, KtItemInfo& info);
    // Appends every NPC of the checked categories to the character select window's list.
    void AddAllCharacter();

    // The character record, or null outside 0-19.
    User* GetRecord(INT index) { return index >= 0 && index < RecordCount ? &m_Records[index] : nullptr; }
    INT IsItemAdded() const { return m_bItemsAdded; }
    KtNpcView_InvenItemWnd* GetItemGrid(INT tab) const { return tab >= 0 && tab < TabCount ? m_pItemGrids[tab] : nullptr; }
    KtNpcView_CharacterSelectWnd* GetCharacterSelectWnd() const { return m_pCharacterSelectWnd; }
    KtTabControl* GetTabControl() const { return m_pTabControl; }
    KtEditBox* GetSearchEdit() const { return m_pSearchEdit; }

    // The NPC viewer of the module's console, or null.
    static KtNpcViewerWnd* Get();

private:
    KtNpcView_InvenItemWnd* m_pItemGrids[TabCount] = {};
    KtNpcView_CharacterSelectWnd* m_pCharacterSelectWnd = nullptr;
    KtTabControl* m_pTabControl = nullptr;
    KtEditBox* m_pSearchEdit = nullptr;
    KtButton* m_pSearchButton = nullptr;
    UTexture* m_pUpperBackTex = nullptr;
    UTexture* m_pLowerBackTex = nullptr;
    User m_Records[RecordCount];
    INT m_bItemsAdded = 0;
};

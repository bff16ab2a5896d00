// The NPC viewer's larger window: the list of the game data's NPCs, monsters and decorations with
// its search and category check boxes, five information lines about the clicked row, and the
// edits and buttons that turn the player's pawn into an NPC or a mesh pawn, summon an NPC beside
// the player, change the viewed pawn's properties and play its animations.
#pragma once

#include "KtDebugWnd.h"
#include "KtWnd.h"

class KtButton;
class KtCheckBox;
class KtComboBox;
class KtEditBox;
class UTexture;
struct FQxNpcData;

// The NPC list: each row a name (or mesh name) and, as its reserved value, the key of its NPC in
// the game data's NPC table. A click fills the window's information lines; a double click turns
// the player's pawn into the row's NPC.
class KWINDOW_API KtNpcView_CharacterSelect_List : public KtDebugWnd {
    DECLARE_CLASS(KtNpcView_CharacterSelect_List, KtDebugWnd, 0, KWindow)
public:
    enum : INT { MaxRows = 3010, ShownRows = 20 };

    KtNpcView_CharacterSelect_List();
    KtNpcView_CharacterSelect_List(INT maxRows, INT shownRows);

    INT OnLButtonDown(WPARAM wParam, LPARAM lParam) override;
    INT OnLButtonDblClick(WPARAM wParam, LPARAM lParam) override;

    // Relabels every row: the mesh name of its NPC with meshNames set, else the NPC's name text.
    void ToggleNames(INT meshNames);
    // The slider's range: total rows and rows shown.
    void SetScrollRange(INT total, INT shown);
    // Shows the list from row 0.
    void ShowFromTop();
    // The NPC record of a row, or null (no such row, or its NPC left the table).
    static const FQxNpcData* RecordOf(const KtLBData* row);
    const FQxNpcData* GetRowRecord(INT row) const { return RecordOf(GetRow(row)); }
};

class KWINDOW_API KtNpcView_CharacterSelectWnd : public KtWnd {
    DECLARE_CLASS(KtNpcView_CharacterSelectWnd, KtWnd, 0, KWindow)
public:
    enum : INT { InfoLineCount = 5, InfoLineLength = 256, RowColor = (INT)0xFFDCDCDC };
    // Control ids. The two collision property edits have ids of their own, so that Enter in the
    // mesh and texture edits of the mesh summon is not taken for Enter in a property edit.
    enum : INT {
        FrameID = 243, ListID = 0, AniNameComboID = 7941, SearchEditID = 244, SearchBtnID = 245, ShowAllBtnID = 246,
        AnimRateEditID = 247, SpeedEditID = 248, ApplyBtnID = 249, SummonBtnID = 250, MeshNameCheckID = 251,
        MeshEditID = 254, TextureEdit1ID = 255, TextureEdit2ID = 256, TextureEdit3ID = 257, TextureEdit4ID = 258,
        SummonCollisionHeightEditID = 259, SummonCollisionRadiusEditID = 260, CollisionHeightEditID = 261,
        CollisionRadiusEditID = 262, MeshSummonBtnID = 4352, ScaleEditID = 4353, TextureEditCount = 4
    };
    // The spawn and summon constants of the pawn operations.
    static constexpr FLOAT SpawnHeight = 60.f;
    static constexpr FLOAT DefaultSummonCollisionHeight = 25.f;
    static constexpr FLOAT DefaultSummonCollisionRadius = 30.f;
    static const TCHAR* MeshPawnClass() { return u"TalvarWarrior.TalvarPawn"; }

    KtNpcView_CharacterSelectWnd();

    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    INT OnCreate() override;
    INT OnDestroy() override;
    INT OnPaint(KtGDevice* device) override;

    // The window's own operations (each answers 1).
    virtual INT OnMeshSummonBtnClick();
    virtual INT OnSearchBtnClick();
    virtual INT OnShowAllBtnClick();
    virtual INT OnApplyBtnClick();
    virtual INT OnMeshNameCheck();
    virtual INT OnSummonBtnClick();
    virtual INT OnSearchEditNotify(INT event);
    virtual INT OnPropertyEditNotify(INT event);
    virtual INT OnMeshEditNotify(INT event);
    virtual INT OnAniNameCombo(INT index);

    // The category test of the fill and the search.
    UBOOL PassesCategory(const FQxNpcData* record) const;
    // The text a row of this NPC shows: its mesh name with the mesh-name box checked, else the
    // game data's name of the NPC.
    FString RowText(INT npcKey, const FQxNpcData& record) const;
    // Appends a row for the NPC of that key.
    void AddRow(const FString& text, INT npcKey);
    // After a fill or a search: the slider covers the rows the list holds, shown from row 0.
    void FinishFill();

    // After a take-over: the speed edit, the animation rate (1) and the animation combo.
    void FillSpeedAndAnimations();
    // The sequences of the player's pawn's mesh into the animation combo.
    void FillAnimations();

    void SetInfoLine(INT line, const FString& text);
    const TCHAR* GetInfoLine(INT line) const;
    void ClearInfoLines();

    FLOAT GetAnimRate() const { return m_fAnimRate; }
    INT IsMeshNameChecked() const;
    KtNpcView_CharacterSelect_List* GetList() const { return m_pList; }
    KtComboBox* GetAniNameCombo() const { return m_pAniNameCombo; }
    KtEditBox* GetMeshEdit() const { return m_pMeshEdit; }
    KtEditBox* GetTextureEdit(INT i) const { return i >= 0 && i < TextureEditCount ? m_pTextureEdits[i] : nullptr; }
    KtEditBox* GetSummonCollisionHeightEdit() const { return m_pSummonCollisionHeightEdit; }
    KtEditBox* GetSummonCollisionRadiusEdit() const { return m_pSummonCollisionRadiusEdit; }
    KtEditBox* GetSearchEdit() const { return m_pSearchEdit; }
    KtEditBox* GetAnimRateEdit() const { return m_pAnimRateEdit; }
    KtEditBox* GetSpeedEdit() const { return m_pSpeedEdit; }
    KtEditBox* GetCollisionRadiusEdit() const { return m_pCollisionRadiusEdit; }
    KtEditBox* GetCollisionHeightEdit() const { return m_pCollisionHeightEdit; }
    KtEditBox* GetScaleEdit() const { return m_pScaleEdit; }
    KtCheckBox* GetMeshNameCheck() const { return m_pMeshNameCheck; }
    KtCheckBox* GetNpcCheck() const { return m_pNpcCheck; }
    KtCheckBox* GetMonsterCheck() const { return m_pMonsterCheck; }

private:
    KtNpcView_CharacterSelect_List* m_pList = nullptr;
    KtComboBox* m_pAniNameCombo = nullptr;
    KtEditBox* m_pMeshEdit = nullptr;
    KtEditBox* m_pTextureEdits[TextureEditCount] = {};
    KtEditBox* m_pSummonCollisionHeightEdit = nullptr;
    KtEditBox* m_pSummonCollisionRadiusEdit = nullptr;
    KtEditBox* m_pSearchEdit = nullptr;
    KtButton* m_pSearchButton = nullptr;
    KtButton* m_pShowAllButton = nullptr;
    KtEditBox* m_pAnimRateEdit = nullptr;
    KtEditBox* m_pSpeedEdit = nullptr;
    KtEditBox* m_pCollisionRadiusEdit = nullptr;
    KtEditBox* m_pCollisionHeightEdit = nullptr;
    KtEditBox* m_pScaleEdit = nullptr;
    KtButton* m_pApplyButton = nullptr;
    KtCheckBox* m_pMeshNameCheck = nullptr;
    KtButton* m_pSummonButton = nullptr;
    KtButton* m_pMeshSummonButton = nullptr;
    KtCheckBox* m_pNpcCheck = nullptr;
    KtCheckBox* m_pMonsterCheck = nullptr;
    UTexture* m_pTitleTex = nullptr;
    UTexture* m_pBackTex = nullptr;
    FLOAT m_fAnimRate = 1.0f;
    TCHAR m_InfoLines[InfoLineCount][InfoLineLength] = {};
};

// The pawn viewer's character and animation panel: the name combo of the 18 character kinds
// (choosing one replaces the player's pawn), the list of the pawn's animations (optionally
// grouped by action) with play, stop, loop and speed, and the current animation's frame.
#pragma once

#include "KtDebugWnd.h"
#include "KtWnd.h"

class KtButton;
class KtCheckBox;
class KtComboBox;
class KtEditBox;
class UTexture;

// The animation list: each row an animation name; a double click plays the selected row
// looped, a right click once; the same row again returns the pawn to waiting.
class KWINDOW_API KtPawnView_CharacterSelect_List : public KtDebugWnd {
    DECLARE_CLASS(KtPawnView_CharacterSelect_List, KtDebugWnd, 0, KWindow)
public:
    enum : INT { MaxAnimRows = 500, ShownAnimRows = 18 };

    KtPawnView_CharacterSelect_List();

    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    INT OnLButtonDblClick(WPARAM wParam, LPARAM lParam) override;
    INT OnRButtonDown(WPARAM wParam, LPARAM lParam) override;

    void PlayAnim(INT loop);
    // The animation name of the selected row, empty with none selected.
    FString GetSelectedName() const;
    INT GetLastPlayedRow() const { return m_nLastPlayedRow; }

private:
    INT m_nLastPlayedRow = -1;
};

class KWINDOW_API KtPawnView_CharacterSelectWnd : public KtWnd {
    DECLARE_CLASS(KtPawnView_CharacterSelectWnd, KtWnd, 0, KWindow)
public:
    enum : INT { NameComboID = 7940, AniNameComboID = 7941, SortCheckID = 257, PlayBtnID = 297, StopBtnID = 298,
                 SpeedEditID = 299, LoopCheckID = 300, FrameID = (INT)0xAFF12011, ListID = 0 };
    // The animation keywords of the grouping by action, in their order.
    static const TCHAR* const* ActionKeywords(INT& count);

    KtPawnView_CharacterSelectWnd();

    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    INT OnCreate() override;
    INT OnDestroy() override;
    INT OnPaint(KtGDevice* device) override;

    virtual INT OnNameComboBox(INT index);
    virtual INT OnAniNameComboBox(INT index);
    virtual INT OnSortByActionCheck();
    virtual INT OnPlayBtnClick();
    virtual INT OnStopBtnClick();

    // Refills the animation list from the player's pawn.
    void AddAnimations();

    INT GetCurrentRecord() const { return m_nCurrentRecord; }
    void SetCurrentRecord(INT record) { m_nCurrentRecord = record; }
    KtComboBox* GetNameCombo() const { return m_pNameCombo; }
    KtPawnView_CharacterSelect_List* GetAnimList() const { return m_pAnimList; }
    KtButton* GetPlayButton() const { return m_pPlayButton; }
    KtCheckBox* GetSortCheck() const { return m_pSortCheck; }
    KtCheckBox* GetLoopCheck() const { return m_pLoopCheck; }
    KtEditBox* GetSpeedEdit() const { return m_pSpeedEdit; }

private:
    KtComboBox* m_pNameCombo = nullptr;
    KtPawnView_CharacterSelect_List* m_pAnimList = nullptr;
    KtCheckBox* m_pSortCheck = nullptr;
    KtButton* m_pPlayButton = nullptr;
    KtButton* m_pStopButton = nullptr;
    KtCheckBox* m_pLoopCheck = nullptr;
    KtEditBox* m_pSpeedEdit = nullptr;
    UTexture* m_pTitleTex = nullptr;
    UTexture* m_pBackTex = nullptr;
    INT m_nCurrentRecord = -1;
};

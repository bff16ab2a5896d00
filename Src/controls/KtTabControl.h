// A row of tab buttons, each bound to a target window of the same owner. A click brings its
// target to the top and hides the targets of the other docked tabs. A movable tab splits off at
// its first drag (its target follows the button as a window of its own) and merges again when
// it is released over its place. Tabs of a definition wait as pending records until the load
// message resolves their target names.
#pragma once

#include "KControl.h"

class KtTabButton;

class KWINDOW_API KtTabControl : public KControl {
    DECLARE_CLASS(KtTabControl, KControl, 0, KWindow)
public:
    // A tab of the definition, waiting for the load message.
    struct PendingTab {
        INT buttonName = 0;
        FString target;
        FString normalTex;
        FString pushedTex;
        INT width = 0;
        INT height = 0;
        INT gap = 0;
        INT tooltip = -1;
        INT movable = 0;
        INT noHighlight = 0;
    };
    // Style bit of a window that is the target of a tab.
    enum : DWORD { TabTargetStyle = 0x10000000 };

    KtTabControl();

    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    INT OnCreate() override;
    INT OnDestroy() override;
    INT OnLoad() override;
    UClass* GetScriptHandleClass() override;

    // Shows the targets of the split tabs, hides the others, then shows the top window.
    virtual void RefreshTabWindows();
    virtual INT OnTabClick(INT index, INT notify);
    virtual INT OnTabMove(INT index, INT dx, INT dy);
    virtual INT OnTabRelease(INT index);

    // A tab named by a system string id: its index, or -1 when the game data has no such string.
    INT AddTabControl(INT buttonName, KtWnd* target, INT width, INT height, const TCHAR* normalTex,
                      const TCHAR* pushedTex, INT gap, INT tooltip, INT movable, INT noHighlight);
    // A tab of the definition: recorded, made at the load message.
    void AddTabControl(INT buttonName, FString target, INT width, INT height, FString normalTex, FString pushedTex,
                       INT gap, INT tooltip, INT movable, INT noHighlight);
    // A tab showing a literal text: its index, or -1 for a null text.
    INT AddTabControl(const TCHAR* text, KtWnd* target, INT width, INT height, const TCHAR* normalTex,
                      const TCHAR* pushedTex, INT gap, INT tooltip);

    void SetTopOrder(INT index, bool notify);
    void MergeTab(INT index);
    void SetDisable(INT index, INT disable);
    bool IsSplit(INT index);
    bool IsSplit(KtWnd* window);

    INT GetTopIndex() const { return m_nTopIndex; }
    INT GetGroupID() const { return m_nGroupID; }
    INT GetNextTabX() const { return m_nNextTabX; }
    INT GetTabCount() const { return m_TabButtons.Num(); }
    KtTabButton* GetTabButton(INT index) const;
    KtWnd* GetTarget(INT index) const;
    KtWnd* GetTopWindow() const { return m_pTopWindow; }
    INT HasMovableTabs() const { return m_nFlags & 1; }
    const TArray<PendingTab>& GetPendingTabs() const { return m_PendingTabs; }
    // The name of a tab in script events: the window name followed by the index.
    FString GetTabName(INT index) const;

private:
    // The index names a tab (and, with enabledOnly, its button is enabled).
    bool IsValidTab(INT index, bool enabledOnly) const;
    // Registers, sizes and places a new button and appends it with its target; -1 when the tree
    // refused the button (then deleted).
    INT AppendTab(KtTabButton* button, KtWnd* target, INT width, INT height, INT gap, DWORD style, bool anchored);
    void HideDockedTabs();

    INT m_nNextTabX = 0;
    TArray<KtTabButton*> m_TabButtons;
    INT m_nGroupID = 0;
    KtWnd* m_pTopWindow = nullptr;
    TArray<KtWnd*> m_TargetWindows;
    TArray<PendingTab> m_PendingTabs;
    INT m_nTopIndex = 0;
    INT m_nFlags = 0;
};

// The definition record of "Window": a frame window with its script, frame, title, icon form,
// resize frame, drawer, show and hide animations, saved position and size, UI state and the
// definitions of the controls inside it, which it owns.
#pragma once

#include "XMLUIData.h"
#include "KtFrameAnimInfo.h"
#include "KtRect.h"

class KWINDOW_API XMLWindowData : public XMLUIData {
public:
    XMLWindowData();
    ~XMLWindowData() override;

    INT Process(XMLNode* node, FString parentName) override;
    INT PreCreate() override;
    INT Create(XMLWindowMap* nameMap, KtWnd* parentWnd) override;
    INT GetHidden() override;
    XMLWindowData* AsWindow() override { return this; }
    void Serialize(FArchive& ar) override;
    // The extends record, only when it is a window.
    XMLUIData* GetExtendsData() override;
    void Init() override;
    void Destroy() override;

    virtual void SetParent(const FString& v) { m_Parent = v; }
    virtual void SetBackTex(const FString& v) { m_BackTex = v; }
    virtual void SetScript(const FString& v) { m_Script = v; }
    virtual void SetState(const FString& v) { m_State = v; }
    virtual void SetFrame(INT v) { m_Frame = v; }
    virtual void SetIconable(INT v) { m_Iconable = v; }
    virtual void SetHidden(INT v) { m_Hidden = v; }
    virtual void SetAlwaysFullAlpha(INT v) { m_AlwaysFullAlpha = v; }
    virtual void SetStuckable(INT v) { m_Stuckable = v; }
    virtual void SetTitle(INT v) { m_Title = v; }
    virtual void SetSavePosition(INT v) { m_SavePosition = v; }
    virtual void SetSaveSize(INT v) { m_SaveSize = v; }
    virtual void SetResizeFrame(INT v) { m_ResizeFrame = v; }
    virtual void SetDraggable(INT v) { m_Draggable = v; }
    virtual FString GetParent();
    virtual FString GetBackTex();
    virtual FString GetScript();
    virtual FString GetState();
    virtual INT GetFrame();
    virtual INT GetIconable();
    virtual INT GetStuckable();
    virtual INT GetAlwaysFullAlpha();
    virtual INT GetSavePosition();
    virtual INT GetSaveSize();
    virtual INT GetResizeFrame();
    virtual INT GetFrameExitBtn();
    virtual INT GetTitle();
    virtual INT GetResizeMaxIncrease();
    virtual INT GetFrameSize();
    virtual INT GetFrameDirection();
    virtual INT GetResizeFrameDirection();
    virtual KtRect GetResizeFrameRect();
    virtual FString GetIconName();
    virtual INT GetTooltip();
    virtual INT GetExpandBtn();
    virtual INT GetDraggable();
    virtual INT GetExpandOrgHeight();
    virtual INT GetExpandExpHeight();
    virtual INT GetDrawerDirection();
    virtual INT GetDrawerOffset();
    virtual INT GetIsDirectionFixed();
    virtual FString GetDrawerOwnerWindow();
    virtual INT GetShowAnim();
    virtual INT GetHideAnim();
    virtual KtFrameAnimInfo GetShowAnimInfo() { return m_ShowAnimInfo; }
    virtual KtFrameAnimInfo GetHideAnimInfo() { return m_HideAnimInfo; }
    // The own child records, else those of the extended window, else none.
    virtual TArray<XMLUIData*>* GetChildList();
    // The child record of that name, depth first through child windows.
    virtual XMLUIData* GetChildData(FString name);

    void SetWorkingConfiguration(FString v) { m_WorkingConfiguration = v == u"undefined" ? FString(u"Game") : v; }
    const FString& GetWorkingConfiguration() const { return m_WorkingConfiguration; }
    INT GetHookKeyInput() const { return m_HookKeyInput; }
    // The window's own background texture and UI state settings, the extends link not followed.
    const XMLRecordString& GetOwnBackTex() const { return m_BackTex; }
    const XMLRecordString& GetOwnState() const { return m_State; }
    UBOOL ProcessShowHideAnimNode(XMLNode* node, INT* type, KtFrameAnimInfo* info);

    // The class of the live windows that window definitions make (a window class of the module;
    // null restores the default).
    static void SetLiveWindowClass(UClass* windowClass);

private:
    XMLWindowData* WindowExtends();
    // Makes the live window of the definition.
    KtWnd* MakeLiveWindow();

    // The values that Init gives, set once by the constructor (text settings start as the
    // undefined marker).
    XMLRecordString m_Parent;
    XMLRecordString m_BackTex;
    XMLRecordString m_Script;
    XMLRecordString m_State;
    INT m_Frame = -1;
    INT m_Iconable = -1;
    INT m_Stuckable = -1;
    INT m_Hidden = -1;
    INT m_AlwaysFullAlpha = -1;
    INT m_SavePosition = -1;
    INT m_SaveSize = -1;
    INT m_ResizeFrame = -1;
    INT m_FrameExitBtn = -1;
    INT m_Draggable = -1;
    INT m_HookKeyInput = -1;
    INT m_Title = -9999;
    INT m_ResizeMaxIncrease = -9999;
    INT m_FrameSize = -1;
    INT m_FrameDirection = 0;
    INT m_ResizeFrameDirection = 0;
    KtRect m_ResizeFrameRect{-9999, -9999, -9999.0f, -9999.0f};
    XMLRecordString m_IconName;
    INT m_IconTooltip = -9999;
    INT m_ExpandBtn = -1;
    INT m_ExpandOrgHeight = -9999;
    INT m_ExpandExpHeight = -9999;
    INT m_DrawerDirection = 0;
    INT m_DrawerOffset = -9999;
    INT m_DrawerDirectionFixed = -1;
    XMLRecordString m_DrawerOwnerWindow;
    INT m_ShowAnim = 0;
    INT m_HideAnim = 0;
    KtFrameAnimInfo m_ShowAnimInfo;
    KtFrameAnimInfo m_HideAnimInfo;
    TArray<XMLUIData*>* m_ChildList = nullptr;
    XMLRecordString m_WorkingConfiguration;
};

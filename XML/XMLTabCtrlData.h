// The definition record of "Tab": one XMLTabButtonData per "TabButton" child (its caption and
// tooltip as system string ids, target window name, size, textures, gap, movable and
// no-highlight flags). Create makes the tab control and hands it each tab, which it resolves
// at its load message.
#pragma once

#include "XMLUIData.h"

// One "TabButton": ten values in this order in Interface.xdat.
class KWINDOW_API XMLTabButtonData {
public:
    XMLTabButtonData() { Init(); }
    virtual ~XMLTabButtonData() { Destroy(); }
    virtual void Init();
    virtual void Destroy();

    void SetButtonName(INT value) { m_ButtonName = value; }
    void SetTarget(const FString& value) { m_Target = value; }
    void SetWidth(INT value) { m_Width = value; }
    void SetHeight(INT value) { m_Height = value; }
    void SetNormalTex(const FString& value) { m_NormalTex = value; }
    void SetPushedTex(const FString& value) { m_PushedTex = value; }
    void SetMovable(INT value) { m_Movable = value; }
    void SetGap(INT value) { m_Gap = value; }
    void SetTooltip(INT value) { m_Tooltip = value; }
    void SetNoHighlight(INT value) { m_NoHighlight = value; }
    INT GetButtonName() const { return m_ButtonName; }
    FString GetTarget() const { return m_Target; }
    INT GetWidth() const { return m_Width; }
    INT GetHeight() const { return m_Height; }
    const FString& GetNormalTex() const { return m_NormalTex; }
    const FString& GetPushedTex() const { return m_PushedTex; }
    INT GetMovable() const { return m_Movable; }
    INT GetGap() const { return m_Gap; }
    INT GetTooltip() const { return m_Tooltip; }
    // An unset flag (-1) reads 0.
    INT GetNoHighlight() const { return m_NoHighlight == -1 ? 0 : m_NoHighlight; }
    INT GetStoredNoHighlight() const { return m_NoHighlight; }
    void Serialize(FArchive& ar);

private:
    INT m_ButtonName;
    XMLRecordString m_Target{u""};
    INT m_Width;
    INT m_Height;
    XMLRecordString m_NormalTex{u""};
    XMLRecordString m_PushedTex{u""};
    INT m_Movable;
    INT m_Gap;
    INT m_Tooltip;
    INT m_NoHighlight = -1;
};

class KWINDOW_API XMLTabCtrlData : public XMLUIData {
public:
    XMLTabCtrlData() = default;
    ~XMLTabCtrlData() override;

    INT Process(XMLNode* node, FString parentName) override;
    INT Create(XMLWindowMap* nameMap, KtWnd* parentWnd) override;
    void Serialize(FArchive& ar) override;
    void ListTextures(std::vector<TextureSetting>& out) override;
    INT ListCaptions(std::vector<INT>& strings) override;
    void Init() override;
    void Destroy() override;

    const TArray<XMLTabButtonData*>& GetTabs() const { return m_Tabs; }

private:
    void DeleteTabs();

    TArray<XMLTabButtonData*> m_Tabs;
};

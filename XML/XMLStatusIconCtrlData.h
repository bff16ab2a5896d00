// The definition record of "StatusIconCtrl": the status icon grid with its two flags, "NoClip"
// (no blinking and no seconds) and "NoTooltip".
#pragma once

#include "XMLUIData.h"

class KWINDOW_API XMLStatusIconCtrlData : public XMLUIData {
public:
    XMLStatusIconCtrlData() { Init(); }

    INT Process(XMLNode* node, FString parentName) override;
    INT Create(XMLWindowMap* nameMap, KtWnd* parentWnd) override;
    void Serialize(FArchive& ar) override;
    void Init() override;

    // Each stores 0 for -1 (a missing or unreadable flag means off).
    virtual void SetNoClip(INT flag) { m_NoClip = flag == -1 ? 0 : flag; }
    virtual void SetNoTooltip(INT flag) { m_NoTooltip = flag == -1 ? 0 : flag; }
    INT GetNoClip() const { return m_NoClip; }
    INT GetNoTooltip() const { return m_NoTooltip; }

private:
    INT m_NoClip = -1;
    INT m_NoTooltip = -1;
};

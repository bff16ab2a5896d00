// The definition record of "MinimapCtrl": the minimap with its six flags, in this order:
// "showtime", "showtown", "showgrid", "showmylocmark", "showmyloctext", "showssqtext".
#pragma once

#include "XMLUIData.h"

class KWINDOW_API XMLMinimapCtrlData : public XMLUIData {
public:
    enum { FlagCount = 6 };
    static const TCHAR* const FlagNames[FlagCount];

    XMLMinimapCtrlData() { Init(); }

    INT Process(XMLNode* node, FString parentName) override;
    INT Create(XMLWindowMap* nameMap, KtWnd* parentWnd) override;
    void Serialize(FArchive& ar) override;
    void Init() override;

    INT GetFlag(INT index) const { return index >= 0 && index < FlagCount ? m_Flags[index] : 0; }

private:
    INT m_Flags[FlagCount] = {-1, -1, -1, -1, -1, -1};
};

// The definition record of "SliderCtrl": the settings record of the slider control, eight of
// them required. Interface.xdat keeps them in an order of its own (see Serialize); the two
// placement values are not stored and stay -9999.
#pragma once

#include "KtSliderCtrlInfo.h"
#include "XMLUIData.h"

class KWINDOW_API XMLSliderCtrlData : public XMLUIData {
public:
    XMLSliderCtrlData();

    INT Process(XMLNode* node, FString parentName) override;
    INT Create(XMLWindowMap* nameMap, KtWnd* parentWnd) override;
    void Serialize(FArchive& ar) override;
    void ListTextures(std::vector<TextureSetting>& out) override;
    void Init() override;

    const KtSliderCtrlInfo& GetInfo() const { return m_Info; }

private:
    KtSliderCtrlInfo m_Info;
};

#include "XMLUIDataFactory.h"
#include "XMLScrollAreaData.h"
#include "XMLUIManager.h"
#include "XMLWindowData.h"

namespace {
typedef XMLUIData* (*XMLUIDataMaker)();

template <class T>
XMLUIData* Make() {
    return new T();
}

struct XMLUIDataKind {
    const TCHAR* Element;
    const TCHAR* RecordClass;
    XMLUIDataMaker Maker;  // null while the kind is not built
};

// Element names are spelled as the definition documents spell them, "MUltiSellNeededItem"
// included; the first match wins.
const XMLUIDataKind GKinds[] = {
    {u"Window", u"XMLWindowData", &Make<XMLWindowData>},
    {u"Button", u"XMLButtonData", nullptr},
    {u"TextBox", u"XMLTextBoxData", nullptr},
    {u"EditBox", u"XMLEditBoxData", nullptr},
    {u"Texture", u"XMLTextureCtrlData", nullptr},
    {u"ChatWindow", u"XMLChatWindowData", nullptr},
    {u"Tab", u"XMLTabCtrlData", nullptr},
    {u"ItemWindow", u"XMLItemWindowData", nullptr},
    {u"CheckBox", u"XMLCheckBoxData", nullptr},
    {u"ComboBox", u"XMLComboBoxData", nullptr},
    {u"Progress", u"XMLProgressData", nullptr},
    {u"MultiEdit", u"XMLMultiEditData", nullptr},
    {u"ListCtrl", u"XMLListData", nullptr},
    {u"ListBox", u"XMLListBoxData", nullptr},
    {u"StatusBar", u"XMLStatusBarCtrlData", nullptr},
    {u"NameCtrl", u"XMLNameCtrlData", nullptr},
    {u"MinimapCtrl", u"XMLMinimapCtrlData", nullptr},
    {u"ShortcutItemWindow", u"XMLShortcutItemWindowData", nullptr},
    {u"TreeCtrl", u"XMLTreeCtrlData", nullptr},
    {u"SliderCtrl", u"XMLSliderCtrlData", nullptr},
    {u"EffectButton", u"XMLEffectButtonData", nullptr},
    {u"TextListBox", u"XMLTextListBoxData", nullptr},
    {u"Radar", u"XMLRadarData", nullptr},
    {u"HtmlCtrl", u"XMLHtmlCtrlData", nullptr},
    {u"RadioButton", u"XMLRadioButtonData", nullptr},
    {u"InvenWeight", u"XMLInvenWeightData", nullptr},
    {u"StatusIconCtrl", u"XMLStatusIconCtrlData", nullptr},
    {u"BarCtrl", u"XMLBarCtrlData", nullptr},
    {u"ScrollArea", u"XMLScrollAreaData", &Make<XMLScrollAreaData>},
    {u"FishViewportWindow", u"XMLFishViewportWindowData", nullptr},
    {u"MultiSellItemInfo", u"XMLMultiSellItemInfo", nullptr},
    {u"MUltiSellNeededItem", u"XMLMultiSellNeededItem", nullptr},
    {u"DrawPanel", u"XMLDrawPanelData", nullptr},
};

const XMLUIDataKind* FindKind(const FString& elementName) {
    for (const XMLUIDataKind& kind : GKinds)
        if (elementName == kind.Element) return &kind;
    return nullptr;
}
}  // namespace

XMLUIData* XMLUIDataFactory::Create(const FString& elementName) {
    const XMLUIDataKind* kind = FindKind(elementName);
    if (!kind) return nullptr;
    if (!kind->Maker) {
        XMLUIManager::PrintErrorMsg(u"XMLDataManager:%s(%s) is not supported by this build!!", kind->RecordClass, kind->Element);
        return nullptr;
    }
    XMLUIData* record = kind->Maker();
    record->SetType(FString(kind->Element));
    return record;
}

UBOOL XMLUIDataFactory::IsBuilt(const FString& elementName) {
    const XMLUIDataKind* kind = FindKind(elementName);
    return kind && kind->Maker;
}

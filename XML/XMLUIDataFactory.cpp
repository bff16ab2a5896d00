#include "XMLUIDataFactory.h"
#include "XMLBarCtrlData.h"
#include "XMLButtonData.h"
#include "XMLCheckBoxData.h"
#include "XMLComboBoxData.h"
#include "XMLHtmlCtrlData.h"
#include "XMLDrawPanelData.h"
#include "XMLEditBoxData.h"
#include "XMLEffectButtonData.h"
#include "XMLFishViewportWindowData.h"
#include "XMLInvenWeightData.h"
#include "XMLItemWindowData.h"
#include "XMLListBoxData.h"
#include "XMLListData.h"
#include "XMLMinimapCtrlData.h"
#include "XMLMultiEditData.h"
#include "XMLMultiSellItemInfo.h"
#include "XMLMultiSellNeededItem.h"
#include "XMLNameCtrlData.h"
#include "XMLProgressData.h"
#include "XMLRadarData.h"
#include "XMLRadioButtonData.h"
#include "XMLScrollAreaData.h"
#include "XMLSliderCtrlData.h"
#include "XMLStatusBarCtrlData.h"
#include "XMLShortcutItemWindowData.h"
#include "XMLStatusIconCtrlData.h"
#include "XMLTabCtrlData.h"
#include "XMLTextBoxData.h"
#include "XMLTextureCtrlData.h"
#include "XMLTreeCtrlData.h"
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

// One entry per row of the control-kind list, in its order.
const XMLUIDataKind GKinds[] = {
#define CONTROL_KIND(Element, Record, Control, Handle, ByName) {u"" #Element, u"" #Record, &Make<Record>},
#define CONTROL_KIND_LATER(Element, Record, Control, Handle, ByName) {u"" #Element, u"" #Record, nullptr},
#include "ControlKinds.def"
#undef CONTROL_KIND
#undef CONTROL_KIND_LATER
};

// The element names as the records' types, made once.
const TArray<FString>& KindTypes() {
    static const TArray<FString> types = [] {
        TArray<FString> names;
        for (const XMLUIDataKind& k : GKinds) names.AddItem(FString(k.Element));
        return names;
    }();
    return types;
}

const FString& KindType(const XMLUIDataKind& kind) { return KindTypes()((INT)(&kind - GKinds)); }

// The names compare without regard to case. No two of them differ only in case, so a name spelt
// exactly as in the table (as documents and Interface.xdat spell them) is found by the quicker
// exact comparison first.
const XMLUIDataKind* FindKind(const FString& elementName) {
    const TArray<FString>& types = KindTypes();
    for (INT i = 0; i < types.Num(); ++i)
        if (elementName.Equals(types(i))) return &GKinds[i];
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
    record->SetType(KindType(*kind));
    return record;
}

UBOOL XMLUIDataFactory::IsBuilt(const FString& elementName) {
    const XMLUIDataKind* kind = FindKind(elementName);
    return kind && kind->Maker;
}

// Structure values from parameter texts, for callers that cannot build the module's structures
// themselves (the host's scenario hands items and status icons to the natives this way). The
// keys are the structures' field names. An item text that names a class id but no name takes
// the name, icon and description of that class from the game data.
#include "FQxGameData.h"
#include "KtParam.h"
#include "ScriptEvents.h"
#include "ScriptStructs.h"

namespace {

struct FTextField {
    const TCHAR* Key;
    FString FItemInfo::*Field;
};
struct FIntField {
    const TCHAR* Key;
    INT FItemInfo::*Field;
};

const FTextField GItemTexts[] = {
    {u"Name", &FItemInfo::Name},           {u"AdditionalName", &FItemInfo::AdditionalName},
    {u"IconName", &FItemInfo::IconName},   {u"IconNameEx1", &FItemInfo::IconNameEx1},
    {u"IconNameEx2", &FItemInfo::IconNameEx2}, {u"IconNameEx3", &FItemInfo::IconNameEx3},
    {u"IconNameEx4", &FItemInfo::IconNameEx4}, {u"ForeTexture", &FItemInfo::ForeTexture},
    {u"Description", &FItemInfo::Description}, {u"DragSrcName", &FItemInfo::DragSrcName},
    {u"MacroCommand", &FItemInfo::MacroCommand}};

const FIntField GItemInts[] = {
    {u"ItemType", &FItemInfo::ItemType},       {u"ItemSubType", &FItemInfo::ItemSubType},
    {u"ServerID", &FItemInfo::ServerID},       {u"ClassID", &FItemInfo::ClassID},
    {u"ItemNum", &FItemInfo::ItemNum},         {u"Price", &FItemInfo::Price},
    {u"Level", &FItemInfo::Level},             {u"Enchanted", &FItemInfo::Enchanted},
    {u"CrystalType", &FItemInfo::CrystalType}, {u"Reserved", &FItemInfo::Reserved},
    {u"ConsumeType", &FItemInfo::ConsumeType}, {u"IconIndex", &FItemInfo::IconIndex}};

FScriptValue ReadItemInfo(const FString& text) {
    const KtParam param(text);
    FItemInfo info;
    for (const FTextField& f : GItemTexts) param.GetValue(f.Key, info.*f.Field);
    for (const FIntField& f : GItemInts) param.GetValue(f.Key, info.*f.Field);
    INT flag = 0;
    if (param.GetValue(u"ShowCount", flag)) info.ShowCount = flag != 0;
    if (param.GetValue(u"Disabled", flag)) info.Disabled = flag != 0;
    if (info.Name.IsEmpty() && GQxGameData)
        if (const FQxItemDataBase* item = GQxGameData->GetItemData(info.ClassID)) {
            info.Name = item->Name;
            info.AdditionalName = item->AdditionalName;
            if (info.IconName.IsEmpty()) info.IconName = item->IconName;
            info.Description = item->Description;
        }
    return FScriptValue::Struct(info);
}

FScriptValue ReadStatusIconInfo(const FString& text) {
    const KtParam param(text);
    FStatusIconInfo info;
    param.GetValue(u"Name", info.Name);
    param.GetValue(u"IconName", info.IconName);
    param.GetValue(u"Size", info.Size);
    param.GetValue(u"Description", info.Description);
    param.GetValue(u"BackTexture", info.BackTexture);
    param.GetValue(u"Reserved", info.Reserved);
    param.GetValue(u"ID", info.ID);
    param.GetValue(u"Level", info.Level);
    INT flag = 1;
    param.GetValue(u"ShowTooltip", flag);
    info.ShowTooltip = flag != 0;
    flag = 0;
    if (param.GetValue(u"Value1", flag)) info.Value1 = flag != 0;
    return FScriptValue::Struct(info);
}

// A colour as "R=... G=... B=... A=..." (each kept within 0 to 255; a missing channel 0, a
// missing alpha 255).
FScriptValue ReadColor(const FString& text) {
    const KtParam param(text);
    INT rgba[4] = {0, 0, 0, 255};
    const TCHAR* const keys[4] = {u"R", u"G", u"B", u"A"};
    for (INT i = 0; i < 4; ++i) {
        param.GetValue(keys[i], rgba[i]);
        rgba[i] = Clamp(rgba[i], 0, 255);
    }
    return FScriptValue::Color(FColor((BYTE)rgba[0], (BYTE)rgba[1], (BYTE)rgba[2], (BYTE)rgba[3]));
}

BYTE RegisterReaders() {
    appRegisterScriptStructReader(u"Color", &ReadColor);
    appRegisterScriptStructReader(u"ItemInfo", &ReadItemInfo);
    appRegisterScriptStructReader(u"StatusIconInfo", &ReadStatusIconInfo);
    return 1;
}
[[maybe_unused]] const BYTE GReadersRegistered = RegisterReaders();

}  // namespace

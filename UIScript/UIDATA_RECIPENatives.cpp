// The natives of UUIDATA_RECIPE: crafting recipes found by their index in the recipe table, or
// by two conditions (the recipe item's class id and the level), with the static record of the
// recipe's item and the material lists through the shared result.
#include "UUIDataClasses.h"

#include "DataNativeAnswers.h"
#include "FQxGameData.h"
#include "QxParamStack.h"
#include "ScriptBinding.h"
#include "WindowTwinNatives.h"

IMPLEMENT_CLASS(UUIDATA_RECIPE)
IMPLEMENT_AUTOCLASS(UUIDATA_RECIPE)
KW_UIDATA_RECIPE_NATIVES(KW_EXPORT_NATIVE, UUIDATA_RECIPE)

using namespace DataNativeAnswers;

namespace {

const FQxRecipeData* ByIndex(INT index) { return GQxGameData ? GQxGameData->GetRecipeDataByIndex(index) : nullptr; }

// The static record of the recipe's item; null when the item table lacks it.
const GameDataItemRecord* ItemOf(const FQxRecipeData& recipe) { return GQxGameData->GetItemRecord(recipe.ClassID); }

// The recipe item's record of a recipe by index; null for an unknown recipe or item.
const GameDataItemRecord* ItemByIndex(INT index) {
    const FQxRecipeData* recipe = ByIndex(index);
    return recipe ? ItemOf(*recipe) : nullptr;
}

// The same by the two conditions.
const FQxRecipeData* By2Condition(INT first, INT second) {
    return GQxGameData ? GQxGameData->GetRecipeDataBy2Condition(first, second) : nullptr;
}
const GameDataItemRecord* ItemBy2Condition(INT first, INT second) {
    const FQxRecipeData* recipe = By2Condition(first, second);
    return recipe ? ItemOf(*recipe) : nullptr;
}

// The crystal type of the item's kind; -1 for a kind outside weapon, armour and other.
INT CrystalType(const GameDataItemRecord& r) {
    return r.Kind >= GameDataItemRecord::KIND_Weapon && r.Kind <= GameDataItemRecord::KIND_Other ? r.GetCrystalType() : -1;
}

// The material list into the shared result: the count, then for each material its class id,
// the middle value when one is given, and its count. No result when the list does not fit.
void AnswerMaterials(const FQxRecipeData& recipe, const INT* middle, const TCHAR* caller, RESULT_DECL) {
    const INT perMaterial = middle ? 3 : 2;
    const INT count = recipe.MaterialIDs.Num();
    QxParamStack* stack = UUIDataManager::BeginSharedResult(1 + count * perMaterial, caller);
    if (!stack) return;
    stack->PushBack(count);
    for (INT i = 0; i < count; ++i) {
        stack->PushBack(recipe.MaterialIDs(i));
        if (middle) stack->PushBack(*middle);
        stack->PushBack(recipe.MaterialCounts.IsValidIndex(i) ? recipe.MaterialCounts(i) : 0);
    }
    UUIDataManager::AnswerSharedResult(Result);
}

} // namespace

void UUIDATA_RECIPE::execGetRecipeIconName(FFrame& Stack, RESULT_DECL) {
    TextOr<ItemByIndex, &GameDataItemRecord::IconName>(Stack, Result);
}
void UUIDATA_RECIPE::execGetRecipeDescription(FFrame& Stack, RESULT_DECL) {
    TextOr<ItemByIndex, &GameDataItemRecord::Description>(Stack, Result);
}
void UUIDATA_RECIPE::execGetRecipeCrystalType(FFrame& Stack, RESULT_DECL) { AnswerOr<ItemByIndex, CrystalType, -1>(Stack, Result); }
void UUIDATA_RECIPE::execGetRecipeProductID(FFrame& Stack, RESULT_DECL) { AnswerOr<ByIndex, &FQxRecipeData::ProductID, -1>(Stack, Result); }
void UUIDATA_RECIPE::execGetRecipeProductNum(FFrame& Stack, RESULT_DECL) {
    AnswerOr<ByIndex, &FQxRecipeData::ProductCount, -1>(Stack, Result);
}
void UUIDATA_RECIPE::execGetRecipeMpConsume(FFrame& Stack, RESULT_DECL) { AnswerOr<ByIndex, &FQxRecipeData::MpConsume, -1>(Stack, Result); }
void UUIDATA_RECIPE::execGetRecipeLevel(FFrame& Stack, RESULT_DECL) { AnswerOr<ByIndex, &FQxRecipeData::Level, -1>(Stack, Result); }
void UUIDATA_RECIPE::execGetRecipeIndex(FFrame& Stack, RESULT_DECL) { AnswerOr<ByIndex, &FQxRecipeData::Index, -1>(Stack, Result); }
void UUIDATA_RECIPE::execGetRecipeClassID(FFrame& Stack, RESULT_DECL) { AnswerOr<ByIndex, &FQxRecipeData::ClassID, -1>(Stack, Result); }
void UUIDATA_RECIPE::execGetRecipeSuccessRate(FFrame& Stack, RESULT_DECL) {
    AnswerOr<ByIndex, &FQxRecipeData::SuccessRate, -1>(Stack, Result);
}

// native function ParamStack GetRecipeMaterialItem(int Index): two values a material.
void UUIDATA_RECIPE::execGetRecipeMaterialItem(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(Index);
    P_FINISH;
    if (const FQxRecipeData* recipe = ByIndex(Index)) AnswerMaterials(*recipe, nullptr, u"GetRecipeMaterialItem", Result);
}

void UUIDATA_RECIPE::execGetRecipeNameBy2Condition(FFrame& Stack, RESULT_DECL) {
    TextOr<ItemBy2Condition, &GameDataItemRecord::Name>(Stack, Result);
}
void UUIDATA_RECIPE::execGetRecipeIconNameBy2Condition(FFrame& Stack, RESULT_DECL) {
    TextOr<ItemBy2Condition, &GameDataItemRecord::IconName>(Stack, Result);
}
void UUIDATA_RECIPE::execGetRecipeDescriptionBy2Condition(FFrame& Stack, RESULT_DECL) {
    TextOr<ItemBy2Condition, &GameDataItemRecord::Description>(Stack, Result);
}

// native function ParamStack GetRecipeMaterialItemBy2Condition(int First, int Second): three
// values a material, the middle one always 100; no result without the recipe's item record.
void UUIDATA_RECIPE::execGetRecipeMaterialItemBy2Condition(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(First);
    P_GET_INT(Second);
    P_FINISH;
    const FQxRecipeData* recipe = By2Condition(First, Second);
    if (!recipe || !ItemOf(*recipe)) return;
    static const INT middle = 100;
    AnswerMaterials(*recipe, &middle, u"GetRecipeMaterialItemBy2Condition", Result);
}

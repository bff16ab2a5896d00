/*
 * Keeps one result object and one stack in KModule() for natives that answer lists. A native calls
 * BeginSharedResult for an emptied stack, fills it, then calls AnswerSharedResult to hand the
 * script the object that reads it. Both are shared, so each new answer replaces the one before.
 */
#include "UUIDataManager.h"

#include "Check.h"
#include "KModuleState.h"
#include "OutputDevice.h"
#include "QxParamStack.h"
#include "ScriptBinding.h"
#include "UParamStack.h"

IMPLEMENT_CLASS(UUIDataManager)
IMPLEMENT_AUTOCLASS(UUIDataManager)

void UUIDataManager::Initialize() {
    guard(UUIDataManager::Initialize);
    KModuleState& module = KModule();
    if (!module.SharedResult) {
        UClass* pParamStackClass = UObject::StaticLoadClass(UParamStack::StaticClass(), nullptr, u"Core.ParamStack");
        check(pParamStackClass);
        module.SharedResult = Cast<UParamStack>(UObject::StaticConstructObject(pParamStackClass, GetTransientPackage()));
        check(module.SharedResult);
        module.SharedResult->AddToRoot();
    }
    // The stack is tested apart from the object, so a run after UIDataManagerDestroy makes a new
    // stack and points the surviving object at it.
    if (!module.SharedResultStack) module.SharedResultStack = new QxParamStack(SharedResultCapacity);
    if (module.SharedResult && module.SharedResultStack) module.SharedResult->SetStack(module.SharedResultStack);
    unguard;
}

void UUIDataManager::UIDataManagerDestroy() {
    guard(UUIDataManager::UIDataManagerDestroy);
    KModule().ReleaseSharedResultStack();
    unguard;
}

UParamStack* UUIDataManager::GetSharedResult() { return KModule().SharedResult; }

QxParamStack* UUIDataManager::GetSharedStack() { return KModule().SharedResultStack; }

QxParamStack* UUIDataManager::BeginSharedResult(INT values, const TCHAR* caller) {
    QxParamStack* stack = GetSharedStack();
    if (!stack) return nullptr;
    // Emptied before the range test, so a refused request also loses the previous answer. Counts 0
    // and 100 pass; -1 and 101 are refused.
    stack->Clear();
    if (values < 0 || values > SharedResultCapacity) {
        if (GLog) GLog->Logf(u"%s: a result of %d values does not fit the shared result of %d", caller, values,
                             (INT)SharedResultCapacity);
        return nullptr;
    }
    return stack;
}

void UUIDataManager::AnswerSharedResult(void* result) { *(UParamStack**)result = GetSharedResult(); }

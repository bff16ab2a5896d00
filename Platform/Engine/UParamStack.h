// The engine class "Core.ParamStack": the script-visible object through which a parameter stack
// reaches the interface scripts. The script data object makes one, points it at its shared
// result stack, and the scripts pop the values in push order.
#pragma once

#include "Core.h"
#include "EngineApi.h"
#include "QxParamStack.h"
#include "UObject.h"

class ENGINE_API UParamStack : public UObject {
    DECLARE_CLASS(UParamStack, UObject, 0, Core)
public:
    UParamStack() = default;

    // The stack this object reads; it is not owned. Null detaches.
    void SetStack(QxParamStack* stack) { m_Stack = stack; }
    QxParamStack* GetStack() const { return m_Stack; }

    // The next value as an integer; 0 without a stack or past its end.
    INT PopInt();
    // The next value as a text; empty without a stack, past its end and for a null text.
    FString PopString();
    // Values not yet read; 0 without a stack.
    INT GetRemaining() const;

private:
    QxParamStack* m_Stack = nullptr;
};

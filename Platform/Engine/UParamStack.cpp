/*
 * Forwards reads to the attached stack and answers 0 or an empty text while there is none.
 */
#include "UParamStack.h"

IMPLEMENT_CLASS(UParamStack)

INT UParamStack::PopInt() { return m_Stack ? m_Stack->TopInt() : 0; }

FString UParamStack::PopString() {
    const TCHAR* text = m_Stack ? m_Stack->TopString() : nullptr;
    return FString(text);
}

INT UParamStack::GetRemaining() const { return m_Stack ? Max(m_Stack->Num() - m_Stack->GetReadPos(), 0) : 0; }

// The UI constants that the definitions declare and the scripts read by number: four separate
// tables (integers, strings, booleans, floats) keyed by an INT id. A later entry of an id
// replaces the earlier one of the same table.
#pragma once

#include "FString.h"
#include "KWindowApi.h"
#include "TMap.h"

class KWINDOW_API KtConstantManager {
public:
    KtConstantManager();
    ~KtConstantManager();
    void Init();
    void Destroy();
    void Clear();

    // Each answers 1 with the stored value copied into value, or 0 leaving value untouched.
    UBOOL GetConstantInt(INT id, INT& value) const;
    UBOOL GetConstantString(INT id, FString& value) const;
    // The stored word: 1 "true", 0 "false", -1 for a definition that gave neither.
    UBOOL GetConstantBool(INT id, UBOOL& value) const;
    UBOOL GetConstantFloat(INT id, FLOAT& value) const;

    void SetConstantInt(INT id, INT value);
    void SetConstantString(INT id, const FString& value);
    void SetConstantBool(INT id, INT value);
    void SetConstantFloat(INT id, FLOAT value);

private:
    TMap<INT, INT> m_Ints;
    TMap<INT, FString> m_Strings;
    TMap<INT, INT> m_Bools;
    TMap<INT, FLOAT> m_Floats;
};

/*
 * Holds UI constants in four independent tables, so one id can have an integer and a string at the
 * same time. The getters share one lookup helper, while the setters write straight to their table.
 * Construction, Init, Destroy and destruction all end in Clear, so calling Init on a filled
 * manager discards its entries.
 */
#include "KtConstantManager.h"

namespace {
template <class V, class Out>
UBOOL Lookup(const TMap<INT, V>& table, INT id, Out& value) {
    const V* found = table.Find(id);
    if (!found) return 0;
    // For booleans the cast turns the stored INT into the caller's UBOOL.
    value = (Out)*found;
    return 1;
}
}  // namespace

KtConstantManager::KtConstantManager() { Init(); }

KtConstantManager::~KtConstantManager() { Destroy(); }

void KtConstantManager::Init() { Clear(); }

void KtConstantManager::Destroy() { Clear(); }

void KtConstantManager::Clear() {
    m_Ints.Empty();
    m_Strings.Empty();
    m_Bools.Empty();
    m_Floats.Empty();
}

UBOOL KtConstantManager::GetConstantInt(INT id, INT& value) const { return Lookup(m_Ints, id, value); }
UBOOL KtConstantManager::GetConstantString(INT id, FString& value) const { return Lookup(m_Strings, id, value); }
UBOOL KtConstantManager::GetConstantBool(INT id, UBOOL& value) const { return Lookup(m_Bools, id, value); }
UBOOL KtConstantManager::GetConstantFloat(INT id, FLOAT& value) const { return Lookup(m_Floats, id, value); }

void KtConstantManager::SetConstantInt(INT id, INT value) { m_Ints.Set(id, value); }
void KtConstantManager::SetConstantString(INT id, const FString& value) { m_Strings.Set(id, value); }
void KtConstantManager::SetConstantBool(INT id, INT value) { m_Bools.Set(id, value); }
void KtConstantManager::SetConstantFloat(INT id, FLOAT value) { m_Floats.Set(id, value); }

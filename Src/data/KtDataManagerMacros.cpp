// KtDataManager: the macro list, the parser the macro natives borrow, and the notifications a
// running macro waits for (the hit time of its skill, a pick-up, a selected target).
//
// The macro (KtMacro) and the command parser (KConsoleCmdParser) are classes of their own. Until
// they are part of the module no macro can be made: the list stays empty, the parser is null and
// the operations below answer as for an empty list. The bodies that make, run and notify macros
// come with the macro class.
#include "KtDataManager.h"

KtMacro* KtDataManager::MacroGetNth(INT n) const {
    return (n >= 0 && n < m_MacroList.Num()) ? m_MacroList(n) : nullptr;
}

void KtDataManager::MakeCmdParser() {}
void KtDataManager::DeleteCmdParser() {}
KtMacro* KtDataManager::MacroGetByMacroID(INT) const { return nullptr; }
INT KtDataManager::MacroGetIconNum(INT) const { return -1; }
const TCHAR* KtDataManager::MacroGetName(INT) const { return nullptr; }
KtMacro* KtDataManager::MacroSetUsed(INT, INT) { return nullptr; }
INT KtDataManager::MacroIsAnyOn() const { return 0; }
void KtDataManager::MacroStopAllExecution() {}
void KtDataManager::MacroSetUsedAll(INT) {}
KtMacro* KtDataManager::MacroAdd(const FMacroRecord&) { return nullptr; }
void KtDataManager::MacroClear() { m_MacroList.Empty(); }
void KtDataManager::MacroSetUpHitTime(INT, INT) {}
void KtDataManager::MacroNotifyToPickUp() {}
void KtDataManager::MacroSetUpTarget() {}


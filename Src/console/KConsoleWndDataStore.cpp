// KConsoleWnd: the client game data store and the inventory manager.
#include "KConsoleWnd.h"

#include "KModuleState.h"
#include "KtDataManager.h"
#include "KtInventoryManager.h"

// Creates, hands out and frees the two managers the console owns. CreateDataStore fills only empty
// pointers, so a repeated call keeps what exists, and ReleaseDataStore nulls both so that a later
// call can build them anew. The Module functions reach the console through KModule() and give null
// without one.
void KConsoleWnd::CreateDataStore() {
    guard(KConsoleWnd::CreateDataStore);
    if (!m_pDataManager) {
        m_pDataManager = ConstructObject<KtDataManager>();
        check(m_pDataManager);
        // Rooting keeps the garbage collector off the object; ReleaseDataStore takes it off the
        // root before deleting it.
        m_pDataManager->AddToRoot();
    }
    if (!m_pInventoryManager) {
        m_pInventoryManager = new KtInventoryManager;
        check(m_pInventoryManager);
    }
    unguard;
}

void KConsoleWnd::ReleaseDataStore() {
    delete m_pInventoryManager;
    m_pInventoryManager = nullptr;
    if (m_pDataManager) {
        m_pDataManager->RemoveFromRoot();
        delete m_pDataManager;
        m_pDataManager = nullptr;
    }
}

KtDataManager* KConsoleWnd::ModuleDataManager() {
    KConsoleWnd* console = KModule().Console;
    return console ? console->m_pDataManager : nullptr;
}

KtInventoryManager* KConsoleWnd::ModuleInventoryManager() {
    KConsoleWnd* console = KModule().Console;
    return console ? console->m_pInventoryManager : nullptr;
}

KtCooltimeManager* KConsoleWnd::GetCooltimeManager() {
    // Creates the store on demand, unlike ModuleDataManager, which may return null.
    if (!m_pDataManager) CreateDataStore();
    return m_pDataManager->GetCooltimeManager();
}

KtCooltimeManager* KConsoleWnd::ModuleCooltimeManager() {
    KConsoleWnd* console = KModule().Console;
    return console ? console->GetCooltimeManager() : nullptr;
}

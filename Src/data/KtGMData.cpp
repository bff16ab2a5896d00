/*
 * Stores the record first, so event handlers already read the new one.
 */
#include "KtGMData.h"

#include "XMLUIManager.h"

IMPLEMENT_CLASS(KtGMData)

void KtGMData::SetObservingUser(const User& user) {
    m_ObservingUser = user;
    XMLUIManager::RaiseUIEvent(2290);
}

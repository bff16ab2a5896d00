// The character record of the user a game master observes, for the GM windows.
#pragma once

#include "KWindowApi.h"
#include "UObject.h"
#include "User.h"

class KWINDOW_API KtGMData : public UObject {
    DECLARE_CLASS(KtGMData, UObject, 0, KWindow)
public:
    // Copies the record, then raises UI event 2290 with an empty text (also when unchanged).
    void SetObservingUser(const User& user);
    void GetObservingUser(User& out) const { out = m_ObservingUser; }

private:
    User m_ObservingUser;
};

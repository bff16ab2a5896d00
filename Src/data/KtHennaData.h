// The player's hennas in the order the server sent them, for the henna windows. The list is
// replaced list by list: emptied when the henna information arrives, then filled entry by entry.
#pragma once

#include "KWindowApi.h"
#include "TArray.h"
#include "UObject.h"

struct HennaInfo {
    INT ID = 0;
    INT bActive = 0;  // 1 when the henna is active, else 0
};

class KWINDOW_API KtHennaData : public UObject {
    DECLARE_CLASS(KtHennaData, UObject, 0, KWindow)
public:
    ~KtHennaData() override;
    // ClearHennaInfo, then the engine object's own Destroy.
    void Destroy() override;

    // A character wears at most this many hennas; the list never holds more.
    enum : INT { MaxHennas = 3 };

    // Appends {id, 1 when active is not 0, else 0}; answers 1. A record beyond MaxHennas is
    // refused with a log line and answers 0.
    INT AddHennaInfo(INT id, INT active);
    void ClearHennaInfo();
    INT GetHennaInfoCount() const { return m_HennaList.Num(); }
    // Record n, or null unless 0 <= n < count.
    const HennaInfo* GetHennaInfo(INT n) const;

private:
    TArray<HennaInfo*> m_HennaList;
};

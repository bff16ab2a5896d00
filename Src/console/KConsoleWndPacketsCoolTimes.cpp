// The cool-time operations that the engine calls: they start and stop the cool-time icons that
// item grids and quick slots draw.
#include "KConsoleWnd.h"

#include "KtCooltimeManager.h"

void KConsoleWnd::ResetSkillCoolTime() { GetCooltimeManager()->CoolTimeReset(1); }

void KConsoleWnd::StartCoolTime(INT ID, INT Kind, INT Total, INT Remaining) {
    if (Total <= 0 || Total < Remaining) return;
    GetCooltimeManager()->CoolTimeStart(ID, Kind, Total, Remaining);
}

// The server names the remaining time before the total here; the icon is always an item's.
void KConsoleWnd::ReceiveUseShardGroupItem(INT ID, INT Ignored, INT Remaining, INT Total) {
    GetCooltimeManager()->CoolTimeStart(ID, KtCooltimeManager::TYPE_Item, Total, Remaining);
}

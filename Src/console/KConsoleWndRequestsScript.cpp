// The request operations of the script request natives that do more than forward.
#include "KConsoleWnd.h"

#include "FQxGameData.h"
#include "ItemPacketData.h"
#include "KWndUtil.h"
#include "KtInventoryManager.h"
#include "KtParam.h"
#include "NetworkInterface.h"
#include "QxParamStack.h"
#include "XMLUIManager.h"

namespace {
// The item whose server id the raid-record request carries.
constexpr INT BossRecordItemClass = 8153;

// The pawn viewer's item tab of an item of the tables.
INT ViewerTab(const GameDataItemRecord& record) {
    if (record.Kind == GameDataItemRecord::KIND_Weapon) return 5;
    if (record.Kind != GameDataItemRecord::KIND_Armor) return 6;
    switch (record.BodyPart) {
    case 6: return 4;
    case 9: return 2;
    case 10:
    case 15:
    case 16: return 0;
    case 11: return 1;
    case 12: return 3;
    default: return 6;
    }
}
}  // namespace

void KConsoleWnd::RequestGetBossRecord() {
    NetworkInterface* network = GetNetwork();
    if (!network) return;
    QxParamStack stack(10);
    stack.PushBack(m_pInventoryManager ? m_pInventoryManager->GetServerID(BossRecordItemClass) : 0);
    network->RequestGetBossRecord(stack);
}

void KConsoleWnd::RequestLoadItemForPawnViewer() {
    if (!GQxGameData) return;
    for (const auto& entry : GQxGameData->ItemRecords) {
        const GameDataItemRecord& record = entry.Value;
        ItemPacketData item;
        item.ClassId = record.ClassId;
        item.ItemType = (SWORD)record.Kind;
        KtParam param;
        KWndUtil::ItemInfoToKtParam(item, param);
        param.AddParam(u"TabNum", ViewerTab(record));
        XMLUIManager::RaiseUIEvent(2910, param.GetString());
    }
}

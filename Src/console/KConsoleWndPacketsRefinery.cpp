// Packet operations of the refinery (refining an item with a refiner item and gemstones, and
// removing a refinement) and of the play-scene interface: each passes the server's answer on to
// the scripts as one event, values in order; the dialogue's state lives in the scripts.
#include "KConsoleWnd.h"

#include "KPacketList.h"
#include "KtParam.h"
#include "XMLUIManager.h"

void KConsoleWnd::ReceiveShowPlaySceneInterface() { XMLUIManager::RaiseUIEvent(3000); }
void KConsoleWnd::ReceiveShowRefineryInterface() { XMLUIManager::RaiseUIEvent(2760); }
void KConsoleWnd::ReceiveShowRefineryCancelInterface() { XMLUIManager::RaiseUIEvent(2810); }

void KConsoleWnd::ReceiveConfirmTargetItemResult(INT ServerID, INT ClassID, INT Result) {
    KPacketList::RaiseInts(2770, {{u"TargetItemServerID", ServerID}, {u"TargetItemClassID", ClassID}, {u"Result", Result}});
}

void KConsoleWnd::ReceiveConfirmRefinerItemResult(INT ServerID, INT ClassID, INT GemStoneClassID, INT GemStoneCount,
                                                  INT Result) {
    KPacketList::RaiseInts(2780, {{u"RefinerItemServerID", ServerID}, {u"RefinerItemClassID", ClassID},
                     {u"GemStoneClassID", GemStoneClassID}, {u"GemStoneCount", GemStoneCount}, {u"Result", Result}});
}

void KConsoleWnd::ReceiveConfirmGemStoneResult(INT ServerID, INT ClassID, INT Count, INT NecessaryCount, INT Result) {
    KPacketList::RaiseInts(2790, {{u"GemStoneServerID", ServerID}, {u"GemStoneClassID", ClassID}, {u"GemStoneCount", Count},
                     {u"NecessaryGemStoneCount", NecessaryCount}, {u"Result", Result}});
}

void KConsoleWnd::ReceiveRefineResult(INT Option1, INT Option2, INT Result) {
    KPacketList::RaiseInts(2800, {{u"Option1", Option1}, {u"Option2", Option2}, {u"Result", Result}});
}

void KConsoleWnd::ReceiveConfirmCancelItemResult(INT ServerID, INT ClassID, INT Option1, INT Option2, SQWORD Fee,
                                                 INT Result) {
    KtParam param;
    param.AddParam(u"CancelItemServerID", ServerID);
    param.AddParam(u"CancelItemClassID", ClassID);
    param.AddParam(u"Option1", Option1);
    param.AddParam(u"Option2", Option2);
    // The fee keeps its full 64-bit value.
    param.AddParam(u"Adena", Fee);
    param.AddParam(u"Result", Result);
    XMLUIManager::RaiseUIEvent(2820, param.GetString());
}

void KConsoleWnd::ReceiveRefineCancelResult(INT Result) { KPacketList::RaiseInts(2830, {{u"Result", Result}}); }

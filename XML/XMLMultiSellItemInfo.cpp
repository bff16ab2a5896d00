/*
 * Supplies a new KtVIPShopItemInfoWnd as the control of a plain record.
 */
#include "XMLMultiSellItemInfo.h"

#include "KtVIPShopItemInfoWnd.h"

KtWnd* XMLMultiSellItemInfo::MakeControl() const { return ConstructObject<KtVIPShopItemInfoWnd>(); }

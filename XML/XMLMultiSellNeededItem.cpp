/*
 * Supplies a new KtVIPShopNeededItemWnd as the control of a plain record.
 */
#include "XMLMultiSellNeededItem.h"

#include "KtVIPShopNeededItemWnd.h"

KtWnd* XMLMultiSellNeededItem::MakeControl() const { return ConstructObject<KtVIPShopNeededItemWnd>(); }

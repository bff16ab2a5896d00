/*
 * Supplies the weight bar control through the MakeControl hook of the plain control record.
 */
#include "XMLInvenWeightData.h"

#include "KtInvenWeightWnd.h"

KtWnd* XMLInvenWeightData::MakeControl() const { return ConstructObject<KtInvenWeightWnd>(); }

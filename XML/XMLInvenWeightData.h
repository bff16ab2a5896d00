// The definition record of "InvenWeight": the inventory weight bar with only the common settings.
#pragma once

#include "XMLPlainControlData.h"

class KWINDOW_API XMLInvenWeightData : public XMLPlainControlData {
protected:
    const TCHAR* RecordName() const override { return u"XMLInvenWeightData"; }
    KtWnd* MakeControl() const override;
};

// The definition record of "MUltiSellNeededItem": the multisell shop's needed items with only the common settings.
#pragma once

#include "XMLPlainControlData.h"

class KWINDOW_API XMLMultiSellNeededItem : public XMLPlainControlData {
protected:
    const TCHAR* RecordName() const override { return u"XMLMultiSellNeededItem"; }
    KtWnd* MakeControl() const override;
};

// The definition record of "MultiSellItemInfo": the multisell shop's item information with only the common settings.
#pragma once

#include "XMLPlainControlData.h"

class KWINDOW_API XMLMultiSellItemInfo : public XMLPlainControlData {
protected:
    const TCHAR* RecordName() const override { return u"XMLMultiSellItemInfo"; }
    KtWnd* MakeControl() const override;
};

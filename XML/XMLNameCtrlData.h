// The definition record of "NameCtrl": a name label with only the common settings.
#pragma once

#include "XMLUIData.h"

class KWINDOW_API XMLNameCtrlData : public XMLUIData {
public:
    INT Process(XMLNode* node, FString parentName) override;
    INT Create(XMLWindowMap* nameMap, KtWnd* parentWnd) override;
};

// The definition record of "Radar": the radar window with only the common settings.
#pragma once

#include "XMLUIData.h"

class KWINDOW_API XMLRadarData : public XMLUIData {
public:
    INT Process(XMLNode* node, FString parentName) override;
    INT Create(XMLWindowMap* nameMap, KtWnd* parentWnd) override;
};

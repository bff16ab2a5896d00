// The definition record of "ShortcutItemWindow": a quick-slot button with its one flag,
// "alwaysShowOutline" (the outline is drawn also while the slot is empty).
#pragma once

#include "XMLUIData.h"

class KWINDOW_API XMLShortcutItemWindowData : public XMLUIData {
public:
    XMLShortcutItemWindowData() { Init(); }

    INT Process(XMLNode* node, FString parentName) override;
    INT Create(XMLWindowMap* nameMap, KtWnd* parentWnd) override;
    void Serialize(FArchive& ar) override;
    void Init() override;

    INT GetAlwaysShowOutline() const { return m_AlwaysShowOutline; }

private:
    INT m_AlwaysShowOutline = 0;
};

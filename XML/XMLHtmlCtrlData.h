// The definition record of "HtmlCtrl": an HTML page view inside a window. Its view type picks
// the viewer: "BBS" a bulletin-board viewer, anything else a plain viewer, which "Tutorial" marks
// as a tutorial viewer.
#pragma once

#include "XMLUIData.h"

class KWINDOW_API XMLHtmlCtrlData : public XMLUIData {
public:
    XMLHtmlCtrlData() = default;

    INT Process(XMLNode* node, FString parentName) override;
    INT Create(XMLWindowMap* nameMap, KtWnd* parentWnd) override;
    void Serialize(FArchive& ar) override;
    // Stores the view type; "undefined" (a missing attribute) becomes the empty text.
    virtual void SetViewType(const FString& type);
    const FString& GetViewType() const { return m_ViewType; }

private:
    FString m_ViewType = FString(u"undefined");
};

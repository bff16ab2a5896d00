// The data of a tree item, as its owner fills it and hands it to KtTree::InsertItem: the owner's
// id, numbers and texts, the label drawn beside the icon, the sizes of the label, icon and
// expand button (their positions are set at every paint) and the icon and button textures.
#pragma once

#include "KWindowApi.h"
#include "KtRect.h"

class UTexture;

class KWINDOW_API KtTVItemInfo {
public:
    enum : INT { LabelSize = 1024, Text2Size = 2048, TextSize = 1024 };

    KtTVItemInfo() = default;
    KtTVItemInfo(const KtTVItemInfo& other) = default;
    // Copies every field, the four texts whole.
    KtTVItemInfo& operator=(const KtTVItemInfo& other) = default;
    virtual ~KtTVItemInfo() = default;

    // Copies a text into a field, cut to fit.
    static void CopyText(TCHAR* field, INT size, const TCHAR* text);
    void SetLabel(const TCHAR* text) { CopyText(m_szLabel, LabelSize, text); }

    INT m_nID = -1;
    INT m_nValues[3] = {0, 0, 0};
    TCHAR m_szLabel[LabelSize] = {};
    TCHAR m_szText2[Text2Size] = {};
    TCHAR m_szText3[TextSize] = {};
    TCHAR m_szText4[TextSize] = {};
    KtRect m_rcLabel;
    KtRect m_rcIcon;
    KtRect m_rcButton;
    INT m_nIndent = 0;
    INT m_nShutButtonY = 0;
    // The owner's kind of item: its own business.
    INT m_nOwnerKind = 0;
    // 1: the label is centred on the icon's height; 0: on the button's.
    INT m_bCentreOnIcon = 1;
    UTexture* m_pIcon = nullptr;
    UTexture* m_pOpenButton = nullptr;
    UTexture* m_pShutButton = nullptr;
};

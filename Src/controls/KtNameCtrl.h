// A one-line label for a name: a plain text (left-aligned or centred), or an item's name made of
// an enchant prefix, the name, its additional name in gold, a grade mark and a stack count. A
// name wider than the control is shortened at its end and closed with "..". The control keeps
// a tooltip for the name and draws it over itself.
#pragma once

#include "KControl.h"
#include "TooltipInfo.h"

class QxParamStack;

class KtWndPaintKey;

class KWINDOW_API KtNameCtrl : public KControl {
    DECLARE_CLASS(KtNameCtrl, KControl, 0, KWindow)
public:
    enum : INT { KIND_Plain = 0, KIND_Item = 1 };
    enum : INT { ALIGN_Left = 1, ALIGN_Center = 2 };
    // Colours of the item name's parts.
    enum : DWORD { COLOR_Text = 0xFFDCDCDC, COLOR_Additional = 0xFFFFD969 };
    // The width a grade mark is counted as.
    enum : INT { GradeMarkWidth = 14 };

    INT OnPaint(KtGDevice* device) override;
    // Writes what OnPaint reads into the paint cache's key (SetNameData marks the control).
    UBOOL AddPaintKey(KtWndPaintKey& key) const;
    INT OnPostPaint(KtGDevice* device) override;
    UClass* GetScriptHandleClass() override;

    // A plain or item name with its colour; the tooltip is a text tooltip of the text.
    void SetNameData(const TCHAR* text, INT kind, INT alignment, DWORD colour);
    // The text from the stack; an item name takes five more values (class id, type, enchant,
    // grade, count) and the item's tooltip.
    void SetNameData(QxParamStack& values, INT kind, INT alignment);
    void SetShowStackNumber(INT show) { m_bShowStack = show, NotePaintChange(); }
    void SetTooltipFlag(INT on) { m_bTooltip = on; }

    const FString& GetName() const { return m_strText; }
    INT GetKind() const { return m_nKind; }
    TooltipInfo& GetNameTooltip() { return m_Tooltip; }

    // What the last paint drew: the shortened main part and the amount saved (s).
    const FString& GetDrawnMain() const { return m_strDrawnMain; }
    INT GetSaved() const { return m_nSaved; }

private:
    void DrawName(KtGDevice* device);
    void DrawItemName(KtGDevice* device);
    // Cuts characters from the end of text until it is more than excess narrower, then
    // appends ".."; answers the amount saved (0 when nothing was cut).
    static INT Shorten(FString& text, INT excess);
    static INT Width(const FString& text);

    INT m_nKind = 0;
    INT m_nAlignment = 0;
    FString m_strText;
    INT m_nClassID = 0;
    INT m_nItemType = 0;
    INT m_nEnchant = 0;
    INT m_nGrade = 0;
    INT m_nStack = 0;
    DWORD m_dwColor = 0;
    TooltipInfo m_Tooltip;
    INT m_bTooltip = 1;
    INT m_bShowStack = 1;
    FString m_strDrawnMain;
    INT m_nSaved = 0;
};

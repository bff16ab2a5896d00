// The definition record of "ItemWindow": an item grid with its cell counts and sizes, the cell
// background, selected and unselected textures, two outline textures and its flags. Every
// setting that the element leaves out is taken from the definition it extends, along the whole
// chain; a fixed default applies only at the end of it.
#pragma once

#include "XMLUIData.h"

class KWINDOW_API XMLItemWindowData : public XMLUIData {
public:
    // The integer settings, in their order in Interface.xdat.
    enum EInt { I_Col, I_Row, I_MaxItem, I_IconWidth, I_IconHeight, I_GapX, I_GapY, I_OffsetX, I_OffsetY, I_Count };
    // The three cell textures.
    enum ECell { C_Background, C_Selected, C_Unselected, C_Count };
    enum EFlag { F_NoSelectItem, F_NoItemDrag, F_ButtonClick, F_UseCoolTime, F_NoScroll, F_Count };
    enum EOutline { O_Up, O_Down, O_Count };

    XMLItemWindowData();
    ~XMLItemWindowData() override;

    INT Process(XMLNode* node, FString parentName) override;
    INT Create(XMLWindowMap* nameMap, KtWnd* parentWnd) override;
    void Serialize(FArchive& ar) override;
    void ListTextures(std::vector<TextureSetting>& out) override;
    UBOOL CheckBounds(FString& reason) override;
    void Init() override;
    void Destroy() override;

    // The resolving getters: the own value when defined, else the extended item window's,
    // else 0 (the integers and flags), "undefined" (cell textures) or empty (outlines).
    virtual INT GetInt(EInt which);
    virtual INT GetCellWidth(ECell which);
    virtual INT GetCellHeight(ECell which);
    virtual FString GetCellTex(ECell which);
    virtual INT GetFlag(EFlag which);
    virtual FString GetOutLine(EOutline which);

    INT GetCol() { return GetInt(I_Col); }
    INT GetRow() { return GetInt(I_Row); }
    INT GetMaxItemNum() { return GetInt(I_MaxItem); }
    INT GetIconWidth() { return GetInt(I_IconWidth); }
    INT GetIconHeight() { return GetInt(I_IconHeight); }
    INT GetGapX() { return GetInt(I_GapX); }
    INT GetGapY() { return GetInt(I_GapY); }
    INT GetOffsetX() { return GetInt(I_OffsetX); }
    INT GetOffsetY() { return GetInt(I_OffsetY); }
    FString GetBackgroundItemTex() { return GetCellTex(C_Background); }
    FString GetSelectedItemTex() { return GetCellTex(C_Selected); }
    FString GetUnselectedItemTex() { return GetCellTex(C_Unselected); }
    INT GetNoSelectItem() { return GetFlag(F_NoSelectItem); }
    INT GetNoItemDrag() { return GetFlag(F_NoItemDrag); }
    INT GetButtonClick() { return GetFlag(F_ButtonClick); }
    INT GetUseCoolTime() { return GetFlag(F_UseCoolTime); }
    INT GetNoScroll() { return GetFlag(F_NoScroll); }
    FString GetOutLineUp() { return GetOutLine(O_Up); }
    FString GetOutLineDown() { return GetOutLine(O_Down); }

private:
    struct FCell {
        INT Width = -9999;
        INT Height = -9999;
        FString Texture = u"undefined";
    };
    // The extended record when it is an item window, else null.
    XMLItemWindowData* Extended();
    void Undefine();

    INT m_Ints[I_Count];
    FCell m_Cells[C_Count];
    INT m_Flags[F_Count];
    FString m_OutLines[O_Count];
};

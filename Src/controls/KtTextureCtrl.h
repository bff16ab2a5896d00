// A control that draws one texture, or a region of it, in one of five drawing types: stretched
// over the control, at its natural size, tiled, as a view into a larger texture that the player
// pans with the mouse (carrying along the windows anchored to the control), or at natural size
// as a plain control picture. Without a texture it draws the crest of its pledge, if any.
#pragma once

#include "KControl.h"

class UMaterial;

class KWINDOW_API KtTextureCtrl : public KControl {
    DECLARE_CLASS(KtTextureCtrl, KControl, 0, KWindow)
public:
    enum : INT { TYPE_Stretch = 0, TYPE_Normal = 1, TYPE_Tile = 2, TYPE_Draggable = 3, TYPE_Control = 4 };

    KtTextureCtrl();
    // Type, U and V from the rectangle's x and y, UL and VL from its size; the texture is loaded
    // with this class's own CreateTexture, also when built as a subclass.
    KtTextureCtrl(const FString& name, INT type, KtRect coords);

    INT OnPaint(KtGDevice* device) override;
    INT OnMouseMove(WPARAM wParam, LPARAM lParam) override;
    INT OnLButtonDown(WPARAM wParam, LPARAM lParam) override;
    INT OnLButtonUp(WPARAM wParam, LPARAM lParam) override;
    UClass* GetScriptHandleClass() override;

    // The material to draw.
    virtual UMaterial* GetTexture() { return m_pTexture; }
    // An empty name clears the texture; any other loads it with the black fallback.
    virtual void CreateTexture(const FString& name);

    // Through the virtual CreateTexture; 1 when a texture results.
    INT SetTexture(const FString& name);
    INT SetTexture(UMaterial* material) {
        m_pTexture = material;
        NotePaintChange();
        return 1;
    }
    void SetTextureWithPledgeCrest(INT pledgeId) { m_nPledgeID = pledgeId; NotePaintChange(); }
    void SetPledgeID(INT pledgeId) { m_nPledgeID = pledgeId; NotePaintChange(); }
    INT GetPledgeID() const { return m_nPledgeID; }
    void SetTextureCtrlType(INT type) { m_nType = type; NotePaintChange(); }
    INT GetTextureCtrlType() const { return m_nType; }
    void SetU(INT u) { m_nU = u; NotePaintChange(); }
    void SetV(INT v) { m_nV = v; NotePaintChange(); }
    INT GetU() const { return m_nU; }
    INT GetV() const { return m_nV; }
    void SetTextureSize(INT width, INT height) {
        m_fUL = (FLOAT)width;
        m_fVL = (FLOAT)height;
        NotePaintChange();
    }
    FLOAT GetUL() const { return m_fUL; }
    FLOAT GetVL() const { return m_fVL; }
    // Clamped to 0 ... 255.
    void SetTextureAlpha(INT alpha);
    INT GetTextureAlpha() const { return m_nAlpha; }

protected:
    // The texture loaded by name (none for an empty name), as this class loads it.
    void LoadNamedTexture(const FString& name);

    INT m_nType = TYPE_Stretch;
    INT m_nU = 0, m_nV = 0;
    FLOAT m_fUL = 0.f, m_fVL = 0.f;
    INT m_nPledgeID = 0;
    INT m_nAlpha = 255;
    INT m_nPressX = 0, m_nPressY = 0;
    UMaterial* m_pTexture = nullptr;
};

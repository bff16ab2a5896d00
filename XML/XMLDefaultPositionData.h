// The default positions of one "DefaultPosition" element: per "DefaultPositionItem" a window
// name, its anchor point, offsets and anchored flag ("Position") and optionally a size ("Size").
// Creating the record hands each named window its default-position information; the windows
// take those positions when the console's default-position step runs.
#pragma once

#include "Core.h"
#include "KWindowApi.h"

class XMLNode;

class KWINDOW_API XMLDefaultPositionItemData final {
public:
    XMLDefaultPositionItemData() { Init(); }
    ~XMLDefaultPositionItemData() { Destroy(); }
    // Reads the item; 0 after reporting a missing window name, "Position", anchor point or
    // anchored flag.
    UBOOL Process(XMLNode* node);
    // Finds the window (by dotted path, else a native window by class name) and hands it the
    // information; a window that is not found is passed over. Always 1.
    UBOOL Create();
    // The size, or -1 where none is given.
    INT GetWidth() const { return m_Width == -9999 ? -1 : m_Width; }
    INT GetHeight() const { return m_Height == -9999 ? -1 : m_Height; }
    // The window name, then anchor point, offset x, offset y, anchored, width, height.
    void Serialize(FArchive& ar) {
        ar << m_WindowName << m_RelativePoint << m_OffsetX << m_OffsetY << m_Anchored << m_Width << m_Height;
    }
    FString GetWindowName() const { return m_WindowName; }
    INT GetRelativePoint() const { return m_RelativePoint; }
    INT GetOffsetX() const { return m_OffsetX; }
    INT GetOffsetY() const { return m_OffsetY; }
    INT GetAnchored() const { return m_Anchored; }
    void Init();
    void Destroy() { Init(); }

private:
    FString m_WindowName;
    INT m_RelativePoint = 0;
    INT m_OffsetX = -9999;
    INT m_OffsetY = -9999;
    INT m_Anchored = -1;
    INT m_Width = -9999;
    INT m_Height = -9999;
};

class KWINDOW_API XMLDefaultPositionData {
public:
    XMLDefaultPositionData() { Init(); }
    virtual ~XMLDefaultPositionData() { Destroy(); }
    // Reads the items in document order; an item that fails its reading is reported and left
    // out. 0 only when the items cannot be collected or made.
    virtual UBOOL Process(XMLNode* node);
    virtual UBOOL Create();
    virtual UBOOL Uncreate();
    // An INT item count, then the items.
    virtual void Serialize(FArchive& ar);
    virtual void Init() { m_Items.Empty(); }
    virtual void Destroy();

    const TArray<XMLDefaultPositionItemData*>& GetItems() const { return m_Items; }

private:
    TArray<XMLDefaultPositionItemData*> m_Items;
};

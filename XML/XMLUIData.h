// The base of every definition record: what every control has in common (name, size, position
// and anchor, the "extends" link, stacking, pass-through, tooltip, tab order, style bits), read
// from the element's "DefaultProperty" child, written to and read from Interface.xdat, and the
// common half of making the live control.
#pragma once

#include "KWindowApi.h"
#include "Core.h"

#include "XMLRecordString.h"
#include "XMLUIPosition.h"
#include "XMLUISize.h"
#include "XMLWindowMap.h"

#include <vector>

class KtWnd;
class XMLNode;
class XMLWindowData;

class KWINDOW_API XMLUIData {
public:
    XMLUIData();
    virtual ~XMLUIData();
    // The size and position point into the record itself.
    XMLUIData(const XMLUIData&) = delete;
    XMLUIData& operator=(const XMLUIData&) = delete;
    // A record's memory is a heap block of its own; its lines are asked for at once, before the
    // constructor writes them one after another.
    static void* operator new(size_t size) {
        void* block = ::operator new(size);
        for (size_t off = 0; off < size; off += 64) __builtin_prefetch(static_cast<char*>(block) + off, 1);
        return block;
    }
    static void operator delete(void* block) noexcept { ::operator delete(block); }

    // Reads the common part of the element; 1 on success, 0 after a logged failure.
    virtual INT Process(XMLNode* node, FString parentName);
    // Resolves the extends link; always 1 (an unresolved or looping link leaves none).
    virtual INT PreCreate();
    // The common half of making the live control, after the subclass made it.
    virtual INT Create(XMLWindowMap* nameMap, KtWnd* parentWnd);
    virtual void SetType(const FString& type) { m_Type = type; }
    virtual void SetName(const FString& name) { m_Name = name; }
    virtual void SetExtends(const FString& extends) { m_Extends = extends; }
    virtual void SetAlwaysOnTop(INT flag) { m_AlwaysOnTop = flag; }
    virtual void SetAlwaysOnBack(INT flag) { m_AlwaysOnBack = flag; }
    virtual void SetAbsoluteSize(INT width, INT height);
    virtual void SetRelativeSize(FLOAT widthRate, FLOAT heightRate, INT widthOffset, INT heightOffset, const FString& relativeTo);
    virtual void SetPosition(INT anchorPoint, INT relativePoint, const FString& relativeTo, INT offsetX, INT offsetY, INT anchored);
    virtual void AddKWindowStyle(INT bits) { m_Style |= bits; }
    virtual void RemoveKWindowStyle(INT bits) { m_Style &= ~bits; }
    virtual void SetParentData(XMLUIData* parent) { m_pParentData = parent; }
    virtual XMLUIData* GetParentData() { return m_pParentData; }
    virtual const FString& GetType() { return m_Type; }
    virtual const FString& GetName() { return m_Name; }
    // The line of its document on which the element of the record starts, for the messages
    // about it; 0 for a record read from Interface.xdat (the file keeps no lines).
    INT GetSourceLine() const { return m_SourceLine; }
    void SetSourceLine(INT line) { m_SourceLine = line; }
    virtual const FString& GetExtends() { return m_Extends; }
    virtual INT GetAlwaysOnTop();
    virtual INT GetAlwaysOnBack();
    virtual INT GetAnchored();
    virtual XMLUISize* GetSize();
    virtual XMLUIPosition* GetPosition();
    virtual INT GetHidden() { return 0; }
    // Writes or reads the common part of the record's entry in Interface.xdat.
    virtual void Serialize(FArchive& ar);
    // Whether every count and size the record read lies within the limits of its control (a
    // setting left undefined passes: the definition it extends, or the default, decides);
    // else 0 with the first one outside in reason ("row 100000000 is outside 0 to 64").
    virtual UBOOL CheckBounds(FString& reason);
    // The most pixels of a cell, column or row size that a record reads.
    enum : INT { MaxExtent = 16384 };
    // A texture the record names itself: the attribute that names it and its own value (not
    // the value of a definition it extends, which that definition's record lists).
    struct TextureSetting {
        const TCHAR* Attribute;
        const FString* Value;
    };
    // Adds the record's own texture settings to out; a window's background is not among them.
    virtual void ListTextures(std::vector<TextureSetting>& out) { (void)out; }
    // Adds the numbers of the system strings that the record shows as captions to strings, in
    // the order they are checked, and answers the number of the system message it shows (-1 for
    // none).
    virtual INT ListCaptions(std::vector<INT>& strings) {
        (void)strings;
        return -1;
    }
    // The record as a window record, else null: the walks over every record ask this instead of
    // casting each one.
    virtual XMLWindowData* AsWindow() { return nullptr; }
    virtual FString GetParentName() { return m_ParentName; }
    virtual XMLUIData* GetExtendsData() { return m_pExtendsData; }
    virtual void Init();
    virtual void Destroy();

    // Asks for a record's memory while the one before it is deleted (a walk that deletes
    // thousands of records reads each one's lines cold): its first kilobyte, which holds the
    // whole of most records. A hint only, harmless for any address.
    static void Prefetch(const XMLUIData* record) {
        const char* bytes = reinterpret_cast<const char*>(record);
        for (size_t off = 0; off < 1024; off += 64) __builtin_prefetch(bytes + off);
    }

    INT GetKWindowStyle() const { return m_Style; }
    KtWnd* GetWnd() const { return m_pWnd; }
    const FString& GetTooltipType() const { return m_TooltipType; }
    INT GetTooltipText() const { return m_TooltipText; }
    INT GetVirtual() const { return m_Virtual; }
    INT GetPassThrough() const { return m_PassThrough; }
    const FString& GetTabPreOrder() const { return m_TabPreOrder; }
    const FString& GetTabPostOrder() const { return m_TabPostOrder; }

protected:
    // Logs "<format>" with the record's name through the XML UI manager and answers 0.
    INT Fail(const TCHAR* format);
    // Whether value lies in low..high or is the undefined marker -9999; else 0 with the reason.
    static UBOOL Within(const TCHAR* setting, INT value, INT low, INT high, FString& reason);
    void SetWnd(KtWnd* wnd) { m_pWnd = wnd; }

private:
    // The values that Init gives, set once by the constructor (the text settings start as the
    // undefined marker, extends as the empty text).
    XMLRecordString m_Name;
    INT m_SourceLine = 0;
    XMLRecordString m_Extends;  // empty (the constructor sets it)
    INT m_AlwaysOnTop = -1;
    INT m_AlwaysOnBack = -1;
    XMLRecordString m_ParentName;
    FString m_Type;
    XMLRecordString m_TabPreOrder;
    XMLRecordString m_TabPostOrder;
    INT m_Anchored = -1;
    // The position and size when defined: null, or one of the values held below (a record has
    // no heap object of its own for them).
    XMLUIPosition* m_pPosition = nullptr;
    XMLUISize* m_pSize = nullptr;
    XMLUIPosition m_PositionValue;
    XMLUIAbsoluteSize m_AbsoluteSize;
    XMLUIRelativeSize m_RelativeSize;
    INT m_Virtual = 0;
    INT m_PassThrough = 0;
    INT m_Style = 0;
    XMLRecordString m_TooltipType;
    INT m_TooltipText = -9999;
    KtWnd* m_pWnd = nullptr;
    XMLUIData* m_pExtendsData = nullptr;
    XMLUIData* m_pParentData = nullptr;
};

// The UI constants of one "Constant" element: lists of integer, string, boolean and float
// items ("ConstantInt", "ConstantString", "ConstantBool", "ConstantFloat", each with "id" and
// "value"), entered in the console's constant manager when created.
#pragma once

#include "Core.h"
#include "KWindowApi.h"

class KtConstantManager;
class XMLNode;

// The common part of the four item kinds: the id.
class KWINDOW_API XMLConstantItemData {
public:
    INT GetID() const { return m_ID; }

protected:
    INT m_ID = -9999;
};

// One item of a kind. Kind gives the value type, its undefined value, how the element's
// "value" is read and which table of the manager takes it.
template <class Kind>
class XMLConstantValueData : public XMLConstantItemData {
public:
    typedef typename Kind::Value Value;
    XMLConstantValueData() { Init(); }
    ~XMLConstantValueData() { Destroy(); }
    // Reads "id" and "value"; 0 after reporting a missing or undefined one.
    UBOOL Process(XMLNode* node);
    // Enters the item in the console's constant manager; 0 without one.
    UBOOL Create();
    void Serialize(FArchive& ar) { ar << m_ID << m_Value; }
    void Init() {
        m_ID = -9999;
        m_Value = Kind::Undefined();
    }
    void Destroy() { Init(); }
    const Value& GetValue() const { return m_Value; }

private:
    Value m_Value;
};

struct KWINDOW_API XMLConstantIntKind {
    typedef INT Value;
    static const TCHAR* Element() { return u"ConstantInt"; }
    static const TCHAR* Name() { return u"Int"; }
    static Value Undefined() { return -9999; }
    static Value Read(XMLNode* node);
    static void Store(KtConstantManager& manager, INT id, const Value& value);
};
struct KWINDOW_API XMLConstantStringKind {
    typedef FString Value;
    static const TCHAR* Element() { return u"ConstantString"; }
    static const TCHAR* Name() { return u"String"; }
    static Value Undefined() { return FString(u"undefined"); }
    static Value Read(XMLNode* node);
    static void Store(KtConstantManager& manager, INT id, const Value& value);
};
struct KWINDOW_API XMLConstantBoolKind {
    typedef INT Value;
    static const TCHAR* Element() { return u"ConstantBool"; }
    static const TCHAR* Name() { return u"Bool"; }
    static Value Undefined() { return -1; }
    static Value Read(XMLNode* node);
    static void Store(KtConstantManager& manager, INT id, const Value& value);
};
struct KWINDOW_API XMLConstantFloatKind {
    typedef FLOAT Value;
    static const TCHAR* Element() { return u"ConstantFloat"; }
    static const TCHAR* Name() { return u"Float"; }
    static Value Undefined() { return -9999.0f; }
    static Value Read(XMLNode* node);
    static void Store(KtConstantManager& manager, INT id, const Value& value);
};

class KWINDOW_API XMLConstantIntData final : public XMLConstantValueData<XMLConstantIntKind> {};
class KWINDOW_API XMLConstantStringData final : public XMLConstantValueData<XMLConstantStringKind> {};
class KWINDOW_API XMLConstantBoolData final : public XMLConstantValueData<XMLConstantBoolKind> {};
class KWINDOW_API XMLConstantFloatData final : public XMLConstantValueData<XMLConstantFloatKind> {};

class KWINDOW_API XMLConstantData {
public:
    XMLConstantData() { Init(); }
    virtual ~XMLConstantData() { Destroy(); }
    // Reads the items of the element in document order, kind by kind; an item whose id or value
    // is missing is reported and left out. 0 only when an item cannot be made.
    virtual UBOOL Process(XMLNode* node);
    // Enters every item; 0 when one could not be entered (each such is reported).
    virtual UBOOL Create();
    virtual UBOOL Uncreate() { return 1; }
    // Each list as an INT count and its items, in the order integer, string, boolean, float.
    virtual void Serialize(FArchive& ar);
    virtual void Init();
    virtual void Destroy();

    const TArray<XMLConstantIntData*>& GetIntItems() const { return m_Ints; }
    const TArray<XMLConstantStringData*>& GetStringItems() const { return m_Strings; }
    const TArray<XMLConstantBoolData*>& GetBoolItems() const { return m_Bools; }
    const TArray<XMLConstantFloatData*>& GetFloatItems() const { return m_Floats; }

private:
    TArray<XMLConstantIntData*> m_Ints;
    TArray<XMLConstantStringData*> m_Strings;
    TArray<XMLConstantBoolData*> m_Bools;
    TArray<XMLConstantFloatData*> m_Floats;
};

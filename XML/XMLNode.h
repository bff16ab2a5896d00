// One element of a definition document, with the typed attribute readers and keyword parsers
// that every definition record uses. Made and owned by the XMLManager; callers never delete it.
#pragma once

#include "KWindowApi.h"
#include "Core.h"

class IXMLDOMNode;
class IXMLDOMNodeReader;
struct XMLDOMATTRIBUTE;
struct XMLDOMNODE_;
class XMLManager;
class XMLRecordString;

// One keyword of a keyword attribute and the value it stands for.
struct XMLKeyword {
    const TCHAR* Keyword;
    INT Value;
};

class KWINDOW_API XMLNode {
public:
    XMLNode(IXMLDOMNode* node, XMLManager* manager);
    virtual ~XMLNode();
    virtual void Init();
    virtual void Destroy();

    FString GetName();
    // The line of its document on which the element starts (1 for the first); 0 when unknown.
    INT GetLine();
    // The same, written into name (whose room is reused).
    void GetName(FString& name);
    // Whether the node's name equals name (engine string equality); nothing is built.
    UBOOL NameIs(const TCHAR* name);
    // Whether the node's name equals any of the count names (as NameIs finds it); the names
    // whose name bits the node's name lacks are passed over without a comparison.
    UBOOL NameIsOneOf(const TCHAR* const* names, INT count);
    // Wrappers of the children named name (every child, comments included, for an empty name),
    // in document order, appended to out.
    UBOOL GetChildNodeList(const TCHAR* name, TArray<XMLNode*>* out);
    // The one child named name: false when there is none (silently) or more than one.
    UBOOL GetUniqueChildNode(const TCHAR* name, XMLNode** out);

    // True when the element has the attribute, whatever its value.
    UBOOL HasAttribute(const TCHAR* name);
    FString GetAttributeString(const TCHAR* name);       // "undefined" when missing
    // The same, read straight into a record's setting (the shared marker when missing).
    void GetAttributeString(const TCHAR* name, XMLRecordString& out);
    INT GetAttributeInt(const TCHAR* name);              // -9999 when missing
    INT GetAttributeBool(const TCHAR* name);             // 1 "true", 0 "false", else -1
    FLOAT GetAttributeFloat(const TCHAR* name);          // -9999.0 when missing
    FString GetAttributeTooltipType(const TCHAR* name);  // empty when missing
    // The attribute's text written into text; false, with text untouched, when missing (no
    // marker text is made for it).
    UBOOL GetAttributeIfGiven(const TCHAR* name, FString& text);

    INT GetAttributeAnchorType(const TCHAR* name);
    INT GetAttributeEditBoxType(const TCHAR* name);
    INT GetAttributeTextAlign(const TCHAR* name);
    INT GetAttributeFontType(const TCHAR* name);
    INT GetAttributeTextureCtrlType(const TCHAR* name);
    INT GetAttributeTextureCtrlLayer(const TCHAR* name);
    INT GetAttributeDirection(const TCHAR* name);
    INT GetAttributeShowHideAnim(const TCHAR* name);
    INT GetFrameType(const TCHAR* name);
    INT GetAttributeEffectButtonType(const TCHAR* name);
    // The engine's input-key code that the text names: the index of the first value of the
    // engine's EInputKey whose name, less its "IK_" prefix, equals it; 0 when missing or unknown.
    INT GetAttributeInputKey(const TCHAR* name);

private:
    friend class XMLManager;
    // A wrapper of a child that the reader names by its handle.
    XMLNode(IXMLDOMNodeReader* reader, const XMLDOMNODE_* handle, XMLManager* manager);

    // The look-ups below are inline within the wrapper's own file, so that an attribute or a
    // child that the name bits rule out costs no call at all.
    // The attribute's text; false when the element has no such attribute.
    inline UBOOL GetAttributeText(const TCHAR* name, FString& text);
    // Whether the element has the attribute; *inPlace gets its value where it stands (UTF-8)
    // when the value is one piece of text, else null (GetAttributeText then gathers it).
    inline UBOOL FindAttributeText(const TCHAR* name, const char** inPlace);
    // False when the name bits show that no attribute has the name: the answer of a full
    // look-up without one.
    inline UBOOL MayHaveAttribute(const TCHAR* name);
    // The attributes' table and name bits, read from the reader in one walk when first needed.
    void FetchAttributes();
    // The attribute of that name in the table: 1 with *found set, 0 when there is none, -1 when
    // the reader must answer (a name beyond ASCII, an element with a prefixed attribute).
    inline int FindListedAttribute(const TCHAR* name, const XMLDOMATTRIBUTE** found);
    // The name bits of the node's own name, fetched once.
    inline QWORD OwnNameBits();
    // The children's table, read from the reader in one walk when first needed.
    inline void NeedChildren();
    void FetchChildren();
    // The value of the first keyword that the attribute's text equals, else the default.
    inline INT GetAttributeKeyword(const TCHAR* name, const XMLKeyword* table, INT count, INT defaultValue);
    // One child of the element, as the reader lists it: its handle, the name bits of its name
    // and its wrapper once one is made (one wrapper per child, whichever look-up finds it).
    struct XMLChildEntry {
        const XMLDOMNODE_* Handle;
        QWORD NameBits;
        const char* Name;  // where it stands, for an element without a prefix; else null
        XMLNode* Wrapper;
    };
    XMLNode* ChildWrapper(XMLChildEntry& child);
    // Whether the child's name equals name (engine string equality), its name bits first.
    inline UBOOL ChildNameIs(const XMLChildEntry& child, const TCHAR* name, QWORD bit);

    // The node is read through the reader of its document, by handle: no node object, node
    // list or name string is made for the children, nor an attribute object per read.
    IXMLDOMNodeReader* m_pReader = nullptr;
    const XMLDOMNODE_* m_Handle = nullptr;
    XMLManager* m_pManager = nullptr;
    // The children in document order (memory of the manager), and the name bits (XmlDomNameBit)
    // of the node's name, of its attributes' names and of its children's names, each fetched
    // once from the reader when first needed (a parsed document does not change): a name whose
    // bit is missing is answered without a look-up.
    XMLChildEntry* m_pChildren = nullptr;
    INT m_ChildCount = 0;
    // The attributes in document order (memory of the manager); a count of -1 leaves every
    // attribute look-up to the reader.
    const XMLDOMATTRIBUTE* m_pAttributes = nullptr;
    INT m_AttributeCount = 0;
    // The node's own name where it stands, when the parent's table gave it (an element without
    // a prefix); else null, and the reader compares it.
    const char* m_PlainName = nullptr;
    enum { KnowName = 1, KnowAttributes = 2, KnowChildren = 4 };
    BYTE m_KnownBits = 0;
    QWORD m_NameBits = 0;
    QWORD m_AttributeBits = 0;
    QWORD m_ChildBits = 0;
};

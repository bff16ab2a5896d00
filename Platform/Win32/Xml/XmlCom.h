// The small part of COM that the XML parser is used through: class and interface ids,
// result codes, the variant, IUnknown, thread initialisation, object creation, and the
// loader of the parser's library (whose "DllRegisterServer" entry registers its classes).
#pragma once

#include "Win32Types.h"
#include "FString.h"

#define WIN32XML_API DLL_EXPORT

#ifndef KWINDOW_GUID_DEFINED
#define KWINDOW_GUID_DEFINED
struct GUID {
    DWORD Data1;
    WORD Data2;
    WORD Data3;
    BYTE Data4[8];
    bool operator==(const GUID& o) const;
    bool operator!=(const GUID& o) const { return !(*this == o); }
};
typedef GUID IID;
typedef GUID CLSID;
typedef const GUID& REFGUID;
typedef const IID& REFIID;
typedef const CLSID& REFCLSID;
#endif

#define SUCCEEDED(hr) (((HRESULT)(hr)) >= 0)
#define FAILED(hr) (((HRESULT)(hr)) < 0)
#ifndef S_OK
#define S_OK ((HRESULT)0)
#define S_FALSE ((HRESULT)1)
#define E_NOTIMPL ((HRESULT)0x80004001)
#define E_NOINTERFACE ((HRESULT)0x80004002)
#define E_POINTER ((HRESULT)0x80004003)
#define E_FAIL ((HRESULT)0x80004005)
#define E_INVALIDARG ((HRESULT)0x80070057)
#define REGDB_E_CLASSNOTREG ((HRESULT)0x80040154)
#define CO_E_NOTINITIALIZED ((HRESULT)0x800401F0)
#endif

#define CLSCTX_INPROC_SERVER 0x1
#define CLSCTX_INPROC_HANDLER 0x2
#define CLSCTX_LOCAL_SERVER 0x4

typedef SWORD VARIANT_BOOL;
#define VARIANT_TRUE ((VARIANT_BOOL)-1)
#define VARIANT_FALSE ((VARIANT_BOOL)0)

class IUnknown {
public:
    virtual HRESULT QueryInterface(REFIID riid, void** ppv) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;

protected:
    virtual ~IUnknown() = default;
};

enum VARENUM : WORD { VT_EMPTY = 0, VT_I4 = 3, VT_BOOL = 11, VT_BSTR = 8, VT_DISPATCH = 9, VT_UNKNOWN = 13 };

// A tagged value: a text, a number, a flag or an interface. A variant that holds an interface holds a
// reference to it, released when the variant goes.
struct WIN32XML_API VARIANT {
    WORD vt = VT_EMPTY;
    VARIANT_BOOL boolVal = VARIANT_FALSE;
    FString bstrVal;
    LONG lVal = 0;
    IUnknown* punkVal = nullptr;

    VARIANT() = default;
    VARIANT(const TCHAR* text) : vt(VT_BSTR), bstrVal(text) {}
    VARIANT(const FString& text) : vt(VT_BSTR), bstrVal(text) {}
    explicit VARIANT(LONG number) : vt(VT_I4), lVal(number) {}
    explicit VARIANT(IUnknown* unk);
    VARIANT(const VARIANT& o);
    VARIANT& operator=(const VARIANT& o);
    ~VARIANT();
};

WIN32XML_API extern const CLSID CLSID_DOMDocument40;
WIN32XML_API extern const CLSID CLSID_XMLSchemaCache40;
WIN32XML_API extern const IID IID_IUnknown;
WIN32XML_API extern const IID IID_IXMLDOMDocument2;
WIN32XML_API extern const IID IID_IXMLDOMSchemaCollection2;

// COM for the calling thread; calls nest, CoUninitialize ends one of them.
WIN32XML_API HRESULT CoInitialize(LPVOID reserved);
WIN32XML_API void CoUninitialize();
// Creates an object of a registered class: CO_E_NOTINITIALIZED before CoInitialize,
// REGDB_E_CLASSNOTREG before the parser library registered its classes.
WIN32XML_API HRESULT CoCreateInstance(REFCLSID rclsid, IUnknown* outer, DWORD clsContext, REFIID riid, void** ppv);

// The parser library's loader. Only the parser's own library ("msxml4.dll", letter case
// ignored) loads; its one entry is "DllRegisterServer".
typedef HRESULT (*XMLPARSER_ENTRY)();
WIN32XML_API HMODULE XmlLoadLibraryA(LPCSTR name);
WIN32XML_API XMLPARSER_ENTRY XmlGetProcAddress(HMODULE module, LPCSTR name);
WIN32XML_API BOOL XmlFreeLibrary(HMODULE module);

// Test support: makes the library missing (or present again), and forgets the registration
// and every CoInitialize, so that each test starts from an unregistered parser.
WIN32XML_API void XmlComSetLibraryMissing(UBOOL missing);
WIN32XML_API void XmlComResetState();
// Objects of the parser that are alive (documents, nodes, lists, maps, caches, errors).
WIN32XML_API INT XmlComLiveObjects();
// For tests: with check on, a parsed document is freed by walking it, and every document whose
// memory was not all its own (blocks of its read still live after the walk, which freeing it in
// one piece would have pulled from under their users) is counted.
WIN32XML_API void XmlComCheckDocumentRelease(UBOOL check);
WIN32XML_API INT XmlComDocumentReleaseMismatches();

/*
 * Provides the COM entry points through which the XML parser is reached, and the text, path and
 * error helpers its objects share. Control runs in a fixed order: CoInitialize counts itself in,
 * the loader hands out a marker handle and the registration entry, calling that entry sets a flag,
 * and only then does CoCreateInstance pass a request on to the document or schema cache factory.
 * The counters and flags behind this are shared by the whole process. Errors from libxml2 travel
 * through XmlErrorScope into an XmlErrorCapture while the scope lives.
 */
#include "XmlCom.h"
#include "XmlDomShared.h"
#include "XmlDocArena.h"

#include "AppString.h"
#include "FFileManager.h"

#include <libxml/parser.h>

#include <cstring>

const CLSID CLSID_DOMDocument40 = {0x88D969C0, 0xF192, 0x11D4, {0xA6, 0x5F, 0x00, 0x40, 0x96, 0x32, 0x51, 0xE5}};
const CLSID CLSID_XMLSchemaCache40 = {0x88D969C2, 0xF192, 0x11D4, {0xA6, 0x5F, 0x00, 0x40, 0x96, 0x32, 0x51, 0xE5}};
const IID IID_IUnknown = {0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
const IID IID_IXMLDOMDocument2 = {0x2933BF95, 0x7B36, 0x11D2, {0xB2, 0x0E, 0x00, 0xC0, 0x4F, 0x98, 0x3E, 0x60}};
const IID IID_IXMLDOMSchemaCollection2 = {0x50EA08B0, 0xDD1B, 0x4664, {0x9A, 0x50, 0xC2, 0xF4, 0x0F, 0x4B, 0xD7, 0x9A}};

bool GUID::operator==(const GUID& o) const {
    return Data1 == o.Data1 && Data2 == o.Data2 && Data3 == o.Data3 && std::memcmp(Data4, o.Data4, 8) == 0;
}

VARIANT::VARIANT(IUnknown* unk) : vt(VT_UNKNOWN), punkVal(unk) {
    if (punkVal) punkVal->AddRef();
}
VARIANT::VARIANT(const VARIANT& o) : vt(o.vt), boolVal(o.boolVal), bstrVal(o.bstrVal), lVal(o.lVal), punkVal(o.punkVal) {
    if (punkVal) punkVal->AddRef();
}
VARIANT& VARIANT::operator=(const VARIANT& o) {
    if (this == &o) return *this;
    // The new reference is taken before the old one is released, so an object kept alive only
    // through the old one cannot die in between.
    if (o.punkVal) o.punkVal->AddRef();
    if (punkVal) punkVal->Release();
    vt = o.vt;
    boolVal = o.boolVal;
    bstrVal = o.bstrVal;
    lVal = o.lVal;
    punkVal = o.punkVal;
    return *this;
}
VARIANT::~VARIANT() {
    if (punkVal) punkVal->Release();
}

namespace {
INT GComInits = 0;
UBOOL GRegistered = 0;
UBOOL GLibraryMissing = 0;
INT GLiveObjects = 0;
// The one library this loader knows; its handle is the address of this marker.
char GParserLibrary;

HRESULT ParserDllRegisterServer() {
    // This flag is all that registration amounts to; CoCreateInstance refuses every class until it
    // is set.
    GRegistered = 1;
    return S_OK;
}
}  // namespace

HRESULT CreateXmlDomDocument(REFIID riid, void** ppv);
HRESULT CreateXmlSchemaCache(REFIID riid, void** ppv);

void XmlComObjectBorn() { ++GLiveObjects; }
void XmlComObjectDied() { --GLiveObjects; }
INT XmlComLiveObjects() { return GLiveObjects; }
void XmlComCheckDocumentRelease(UBOOL check) { XmlDocArena::SetCheckRelease(check != 0); }
INT XmlComDocumentReleaseMismatches() { return XmlDocArena::CheckedReleaseMismatches(); }

HRESULT CoInitialize(LPVOID) {
    // Must precede xmlInitParser: Free and Realloc expect a header in front of each block, so
    // libxml2 may not allocate anything with another allocator first. Repeated calls do nothing.
    XmlDocArena::Install();
    xmlInitParser();
    // The first call answers S_OK and nested ones S_FALSE, which still passes SUCCEEDED.
    return GComInits++ == 0 ? S_OK : S_FALSE;
}

void CoUninitialize() {
    // A surplus call is ignored, so the count cannot go negative and swallow a later CoInitialize.
    if (GComInits > 0) --GComInits;
}

HRESULT CoCreateInstance(REFCLSID rclsid, IUnknown* outer, DWORD clsContext, REFIID riid, void** ppv) {
    // Checked before everything else because the next line writes through ppv; every later failure
    // then leaves a null result.
    if (!ppv) return E_POINTER;
    *ppv = nullptr;
    if (GComInits == 0) return CO_E_NOTINITIALIZED;
    if (!GRegistered) return REGDB_E_CLASSNOTREG;
    if (outer) return E_INVALIDARG;  // the parser's classes cannot be aggregated
    // One of the three context bits is enough; a mask with none of them is refused.
    if ((clsContext & (CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER | CLSCTX_LOCAL_SERVER)) == 0) return E_INVALIDARG;
    if (rclsid == CLSID_DOMDocument40) return CreateXmlDomDocument(riid, ppv);
    if (rclsid == CLSID_XMLSchemaCache40) return CreateXmlSchemaCache(riid, ppv);
    return REGDB_E_CLASSNOTREG;
}

HMODULE XmlLoadLibraryA(LPCSTR name) {
    if (!name || GLibraryMissing) return nullptr;
    const char* expected = "msxml4.dll";
    // Equal lengths let the loop below index name by the length of expected. A name with a folder
    // in front fails here.
    if (std::strlen(name) != std::strlen(expected)) return nullptr;
    for (size_t i = 0; expected[i]; ++i)
        if (appToUpper((TCHAR)(unsigned char)name[i]) != appToUpper((TCHAR)expected[i])) return nullptr;
    return reinterpret_cast<HMODULE>(&GParserLibrary);
}

XMLPARSER_ENTRY XmlGetProcAddress(HMODULE module, LPCSTR name) {
    if (module != reinterpret_cast<HMODULE>(&GParserLibrary) || !name) return nullptr;
    return std::strcmp(name, "DllRegisterServer") == 0 ? &ParserDllRegisterServer : nullptr;
}

// Only checks the handle; nothing is unloaded and the registration stays in force.
BOOL XmlFreeLibrary(HMODULE module) { return module == reinterpret_cast<HMODULE>(&GParserLibrary); }

void XmlComSetLibraryMissing(UBOOL missing) { GLibraryMissing = missing; }

// GLiveObjects is left alone, since objects that outlive the reset will still count themselves
// down.
void XmlComResetState() {
    GComInits = 0;
    GRegistered = 0;
    GLibraryMissing = 0;
}

XmlDocHolder::~XmlDocHolder() { XmlDocArena::FreeDocument(Doc, Arena); }

FString XmlToFString(const xmlChar* text) { return text ? FString::FromUtf8(reinterpret_cast<const char*>(text)) : FString(); }

// Plain ASCII is widened straight into the string's own buffer. For "abc" n stops at 3 on the
// terminator and the copy runs; a byte of 0x80 or more stops n early, and the whole text is
// converted from UTF-8 instead. Null gives an empty string.
void XmlAssignFString(const xmlChar* text, FString* out) {
    std::u16string& s = out->Std();
    size_t n = 0;
    if (text)
        while (text[n] && text[n] < 0x80) ++n;
    if (!text || text[n]) {
        *out = XmlToFString(text);
        return;
    }
    s.resize(n);
    for (size_t i = 0; i < n; ++i) s[i] = (TCHAR)text[i];
}

std::string XmlToUtf8(const TCHAR* text) { return text ? appToUtf8(text) : std::string(); }

std::string XmlResolvePath(const FString& path) {
    // Through the file manager's mapping, so that a module path finds its file whatever the
    // letter case of its folders; a path the file manager refuses reads nothing.
    std::string real;
    if (GFileManager && GFileManager->GetRealPath(*path, real)) return real;
    return std::string();
}

void XmlErrorCapture::Take(const xmlError* error) {
    // Warnings are ignored, so they never make a read count as failed.
    if (!error || error->level < XML_ERR_ERROR) return;
    FString message = FString::FromUtf8(error->message ? error->message : "unknown error").TrimTrailing();
    while (message.Len() && (message[message.Len() - 1] == '\n' || message[message.Len() - 1] == '\r'))
        message = message.LeftChop(1);
    // The list stops at MaxErrors and further errors are only counted, which bounds memory on a
    // badly broken document.
    if ((INT)All.size() < MaxErrors) All.push_back({error->line, message});
    else ++Dropped;
    // Code, Line, Column, Message and File keep describing the first error; later ones reach only
    // the list.
    if (Have) return;
    Have = true;
    Code = error->code;
    Line = error->line;
    // libxml2 carries the column of a parser error in int2.
    Column = error->int2;
    Message = message;
    File = FString::FromUtf8(error->file ? error->file : "");
}

void XmlErrorCapture::Describe(const TCHAR* message) {
    if (Have) return;
    Have = true;
    Message = message;
    All.push_back({0, Message});
}

namespace {
void SilentGeneric(void*, const char*, ...) {}
}  // namespace

// The capture must outlive the scope, because libxml2 keeps its address until the destructor runs.
XmlErrorScope::XmlErrorScope(XmlErrorCapture& capture) {
    xmlSetGenericErrorFunc(nullptr, &SilentGeneric);
    xmlSetStructuredErrorFunc(&capture, &XmlErrorScope::Handler);
}

XmlErrorScope::~XmlErrorScope() {
    // Puts back libxml2's defaults, not the handlers set before, so after an inner scope ends an
    // outer one no longer captures.
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    xmlSetGenericErrorFunc(nullptr, nullptr);
}

void XmlErrorScope::Handler(void* capture, xmlErrorPtr error) { static_cast<XmlErrorCapture*>(capture)->Take(error); }

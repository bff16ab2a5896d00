// Inside the parser stand-in: the shared form of a parsed document, the reference counting
// of every parser object, text conversion, and the libxml2 error capture.
#pragma once

#include "XmlDom.h"

#include <libxml/tree.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

// Prefix-to-URI pairs of a document's "SelectionNamespaces" property.
typedef std::vector<std::pair<std::string, std::string>> XmlSelectionNamespaces;

// One parsed libxml2 document. Nodes keep it alive, so a node outlives the release or the
// reload of its document object.
class XmlDocArena;
struct XmlDocHolder {
    xmlDocPtr Doc = nullptr;
    // The memory the document was read into (null for a document made outside a read).
    XmlDocArena* Arena = nullptr;
    std::shared_ptr<XmlSelectionNamespaces> Namespaces;
    ~XmlDocHolder();
};
typedef std::shared_ptr<XmlDocHolder> XmlDocRef;

// Counts every live parser object, for leak checks.
void XmlComObjectBorn();
void XmlComObjectDied();

// AddRef and Release of a parser object that starts with one reference.
#define XMLCOM_REFCOUNT                                 \
    ULONG AddRef() override { return ++m_refs; }        \
    ULONG Release() override {                          \
        ULONG left = --m_refs;                          \
        if (left == 0) delete this;                     \
        return left;                                    \
    }                                                   \
    ULONG m_refs = 1;

FString XmlToFString(const xmlChar* text);
// The same text put into out, whose storage is reused (plain ASCII widens in place).
void XmlAssignFString(const xmlChar* text, FString* out);
std::string XmlToUtf8(const TCHAR* text);
// A module path (backslashes allowed) as a path of this system.
std::string XmlResolvePath(const FString& path);

// The first error that libxml2 reports while a capture is installed.
// The first error of a load (its code, place and message) and the line and message of every
// error, the first included, up to MaxErrors; Dropped counts those beyond.
struct XmlErrorCapture {
    enum { MaxErrors = 100 };
    struct Entry {
        INT Line = 0;
        FString Message;
    };
    bool Have = false;
    INT Code = 0;
    INT Line = 0;
    INT Column = 0;
    FString Message;
    FString File;
    std::vector<Entry> All;
    INT Dropped = 0;
    void Take(const xmlError* error);
    // Sets the first error when no error was taken (a failure libxml2 did not describe).
    void Describe(const TCHAR* message);
};
// Installs the capture for its lifetime, and keeps libxml2 from printing.
class XmlErrorScope {
public:
    explicit XmlErrorScope(XmlErrorCapture& capture);
    ~XmlErrorScope();
    static void Handler(void* capture, xmlErrorPtr error);
};

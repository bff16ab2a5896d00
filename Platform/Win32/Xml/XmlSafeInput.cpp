/*
 * Parses a document under reading rules that are enforced through libxml2 callbacks.
 * XmlReadSafeDocument opens a scope that installs GameFolderLoader, which turns an address into a
 * local path, checks it against the game folder and hooks RefuseDoctype into the parser. File size
 * is checked before the parse, attribute lengths on the finished tree. Refusals are logged and
 * entered in the capture that GCapture points to, so nested scopes must end in the reverse order
 * of their start.
 */
#include "XmlSafeInput.h"

#include "FFileManager.h"

#include <libxml/parserInternals.h>
#include <libxml/uri.h>

#include <sys/stat.h>

#include <cctype>
#include <filesystem>

namespace {
// The loader's signature has no room for a caller's pointer, so refusals find their capture here.
// Null outside a scope, when a refusal is just logged.
XmlErrorCapture* GCapture = nullptr;

// An address with a scheme ("http:", "ftp:", "file:"): the scheme in lower case, else empty.
std::string SchemeOf(const std::string& address) {
    size_t i = 0;
    while (i < address.size() && (std::isalnum((unsigned char)address[i]) || address[i] == '+' || address[i] == '-' || address[i] == '.'))
        ++i;
    // One letter before the colon is a drive, which the file manager refuses by itself.
    if (i < 2 || i >= address.size() || address[i] != ':' || !std::isalpha((unsigned char)address[0])) return std::string();
    std::string scheme = address.substr(0, i);
    for (char& c : scheme) c = (char)std::tolower((unsigned char)c);
    return scheme;
}

// The local path an address names, or false for an address of the network.
bool LocalPathOf(const std::string& address, std::string& path) {
    std::string scheme = SchemeOf(address);
    if (scheme.empty()) {
        path = address;
        return !path.empty();
    }
    if (scheme != "file") return false;
    std::string rest = address.substr(5);
    // The cut keeps the last slash, so the path stays absolute: "//localhost/data/a.xml" and
    // "///data/a.xml" both become "/data/a.xml". This test must come before the one for "//",
    // which would refuse localhost as another machine.
    if (rest.rfind("//localhost/", 0) == 0) rest = rest.substr(11);
    else if (rest.rfind("///", 0) == 0) rest = rest.substr(2);
    else if (rest.rfind("//", 0) == 0) return false;  // a file on another machine
    // Escapes are decoded before the folder check, so the check sees the path as it will be
    // opened, with "%20" as a space. The result is libxml2's allocation, hence xmlFree. Addresses
    // without a scheme are taken literally.
    char* unescaped = xmlURIUnescapeString(rest.c_str(), 0, nullptr);
    if (!unescaped) return false;
    path = unescaped;
    xmlFree(unescaped);
    return !path.empty();
}

// The real path inside the game folder, following links, or false.
bool InsideGameFolder(const std::string& address, std::string& real) {
    if (!GFileManager || !GFileManager->GetRealPath(*FString::FromUtf8(address.c_str()), real)) return false;
    std::error_code ec;
    // The weak form also accepts a path whose last parts do not exist, so a missing file is not
    // reported as lying outside the folder.
    std::filesystem::path canonical = std::filesystem::weakly_canonical(std::filesystem::path(real), ec);
    if (ec) return false;
    std::string root = GFileManager->GetRoot().ToUtf8();
    std::string target = canonical.string();
    // The slash after the root keeps a neighbour out: with root "/game", "/game/a.xml" passes and
    // "/gamedata/a.xml" does not. This needs GetRoot to give a canonical path without a trailing
    // slash. The root itself is refused.
    return target.size() > root.size() && target.compare(0, root.size(), root) == 0 && target[root.size()] == '/';
}

void RefuseDoctype(void* context, const xmlChar* name, const xmlChar*, const xmlChar*) {
    xmlParserCtxtPtr ctxt = static_cast<xmlParserCtxtPtr>(context);
    std::string file = ctxt && ctxt->input && ctxt->input->filename ? ctxt->input->filename : "";
    INT line = ctxt && ctxt->input ? ctxt->input->line : 0;
    XmlSafeInputScope::Refuse(file, line,
                              FString::Printf(u"has a document type declaration (<!DOCTYPE %s>), which is not allowed",
                                              *XmlToFString(name)));
    if (ctxt) {
        // Clearing wellFormed makes xmlReadFile discard the partial tree and return null, since
        // recovery is not asked for.
        ctxt->wellFormed = 0;
        xmlStopParser(ctxt);
    }
}

xmlParserInputPtr GameFolderLoader(const char* url, const char* id, xmlParserCtxtPtr ctxt) {
    // Every document this parser context reads (the file, and what it includes) refuses a
    // document type declaration before its internal subset.
    if (ctxt && ctxt->sax) ctxt->sax->internalSubset = &RefuseDoctype;
    // The public id stands in when there is no url; with neither, the empty address is refused
    // below.
    std::string address = url ? url : (id ? id : "");
    std::string path, real;
    if (!LocalPathOf(address, path)) {
        XmlSafeInputScope::Refuse(address, 0, FString(u"is not a file of the game folder (the network is not used)"));
        return nullptr;
    }
    if (!InsideGameFolder(path, real)) {
        XmlSafeInputScope::Refuse(address, 0, FString(u"is outside the game folder"));
        return nullptr;
    }
    return xmlNewInputFromFile(ctxt, real.c_str());
}

size_t Utf8Characters(const xmlChar* text) {
    size_t count = 0;
    for (; text && *text; ++text)
        if ((*text & 0xC0) != 0x80) ++count;
    return count;
}

// The first attribute longer than the limit, in document order, or null.
xmlAttrPtr FindLongAttribute(xmlDocPtr doc, size_t limit, size_t& length) {
    // The walk uses the parent and next links instead of recursion, so deep nesting costs no
    // stack. length holds the count of the returned attribute and means nothing when the result is
    // null.
    xmlNodePtr node = xmlDocGetRootElement(doc);
    while (node) {
        if (node->type == XML_ELEMENT_NODE) {
            for (xmlAttrPtr a = node->properties; a; a = a->next) {
                length = 0;
                for (xmlNodePtr t = a->children; t; t = t->next) length += Utf8Characters(t->content);
                if (length > limit) return a;
            }
        }
        if (node->type == XML_ELEMENT_NODE && node->children) {
            node = node->children;
            continue;
        }
        // Climbs to the nearest ancestor with a following sibling. Above the root element stands
        // the document, which is not an element, so the climb ends with null there and so does the
        // walk.
        while (node && !node->next) {
            node = node->parent;
            if (node && node->type != XML_ELEMENT_NODE) node = nullptr;
        }
        if (node) node = node->next;
    }
    return nullptr;
}
}  // namespace

XmlSafeInputScope::XmlSafeInputScope(XmlErrorCapture& capture) : m_outerCapture(GCapture) {
    m_previous = xmlGetExternalEntityLoader();
    xmlSetExternalEntityLoader(&GameFolderLoader);
    GCapture = &capture;
}

XmlSafeInputScope::~XmlSafeInputScope() {
    xmlSetExternalEntityLoader(m_previous);
    GCapture = m_outerCapture;
}

void XmlSafeInputScope::Refuse(const std::string& file, INT line, const FString& reason) {
    FString name = FString::FromUtf8(file.c_str());
    if (line > 0) GWarn->Logf(NAME_Warning, u"XML parser: \"%s\" line %d %s; refused", *name, line, *reason);
    else GWarn->Logf(NAME_Warning, u"XML parser: \"%s\" %s; refused", *name, *reason);
    // The first error is kept because later ones are often its consequences: a refused include
    // also makes the parse fail. The log line above is written in either case.
    if (!GCapture || GCapture->Have) return;
    GCapture->Have = true;
    GCapture->Code = XML_ERR_USER_STOP;
    GCapture->Line = line;
    GCapture->Column = 0;
    GCapture->Message = FString(u"\"") + name + u"\" " + reason;
    GCapture->File = name;
}

xmlDocPtr XmlReadSafeDocument(const std::string& path, const XmlDocumentLimits& limits, XmlErrorCapture& capture) {
    XmlSafeInputScope scope(capture);
    struct stat st;
    // A file of exactly the limit passes. A path that cannot be examined or is not a regular file
    // goes on to xmlReadFile.
    if (!path.empty() && stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > limits.MaxDocumentSize) {
        XmlSafeInputScope::Refuse(path, 0,
                                  FString::Printf(u"is %lld bytes, more than the %d bytes a document may have", (long long)st.st_size,
                                                  limits.MaxDocumentSize));
        return nullptr;
    }
    xmlDocPtr doc = xmlReadFile(path.c_str(), nullptr, XML_PARSE_NONET);
    if (!doc) return nullptr;
    size_t length = 0;
    // A negative limit is raised to 0 before the cast; as size_t it would become huge and no
    // attribute would exceed it.
    if (xmlAttrPtr attribute = FindLongAttribute(doc, (size_t)Max(limits.MaxAttributeLength, 0), length)) {
        // The line comes from the owning element, as libxml2 keeps none for attributes. The
        // message must be built before xmlFreeDoc, which frees the attribute and its name.
        XmlSafeInputScope::Refuse(path, (INT)xmlGetLineNo(attribute->parent),
                                  FString::Printf(u"has an attribute %s of %lld characters, more than the %d an attribute may have",
                                                  *XmlToFString(attribute->name), (long long)length, limits.MaxAttributeLength));
        xmlFreeDoc(doc);
        return nullptr;
    }
    // The caller owns the document and releases it with xmlFreeDoc.
    return doc;
}

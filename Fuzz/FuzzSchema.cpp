// Feeds bytes as the interface schema to the schema loader (the document check, then the schema
// cache), and validates a small definition document against whatever loaded. The loader reads
// only the game folder, with the network off: no input may reach anything else, crash or leak.
#include "FuzzXmlSupport.h"

#include "FFileManager.h"
#include "XMLDocument.h"
#include "XMLManager.h"

#include <cstring>
#include <string>

namespace {
const std::string& GameDir() {
    static const std::string dir = [] {
        const std::string& d = FuzzXmlGameDir();
        // A document to validate, and a second schema file that the input may include.
        const char* document = "<?xml version=\"1.0\"?>\n<QxUI xmlns=\"urn:kwindow:interface\"><Window><DefaultProperty name=\"A\">"
                               "<Size><AbsoluteSize width=\"1\" height=\"1\"/></Size><Position/></DefaultProperty></Window></QxUI>\n";
        FuzzWriteFile(d + "/Interface/Doc.xml", document, std::strlen(document));
        const char* part = "<?xml version=\"1.0\"?>\n<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" "
                           "targetNamespace=\"urn:kwindow:interface\"><xs:simpleType name=\"T\"><xs:restriction "
                           "base=\"xs:string\"/></xs:simpleType></xs:schema>\n";
        FuzzWriteFile(d + "/Interface/Part.xsd", part, std::strlen(part));
        return d;
    }();
    return dir;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSilenceLogs();
    if (size > (1u << 16)) return 0;
    const std::string path = GameDir() + "/Interface/Schema.xsd";
    FuzzWriteFile(path, data, size);
    XMLManager xml;
    if (xml.LoadSchema(u"..\\Interface\\Schema.xsd")) {
        XMLDocument* document = nullptr;
        xml.LoadDocument(u"..\\Interface\\Doc.xml", &document);
    }
    return 0;
}

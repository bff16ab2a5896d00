// Feeds bytes as a definition document (without the schema, so that the records' own checks
// see everything) to the document layer and the data manager, then writes what was read to
// Interface.xdat form and reads it back: no crash, no leak, and the written form reads again.
#include "FuzzXmlSupport.h"

#include "FArchiveMemoryReader.h"
#include "FArchiveMemoryWriter.h"
#include "FFileManager.h"
#include "XMLDataManager.h"
#include "XMLDocument.h"
#include "XMLManager.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSilenceLogs();
    if (size > (1u << 16)) return 0;
    std::string path = FuzzXmlGameDir() + "/Interface/Fuzz.xml";
    FuzzWriteFile(path, data, size);
    XMLManager xml;
    XMLDataManager records;
    XMLDocument* document = nullptr;
    if (xml.LoadDocument(u"..\\Interface\\Fuzz.xml", &document)) records.ProcessDocument(document);
    TArray<BYTE> bytes;
    FArchiveMemoryWriter writer(bytes);
    records.Serialize(writer);
    XMLDataManager again;
    FArchiveMemoryReader reader(bytes);
    again.Serialize(reader);
    if (reader.IsError()) __builtin_trap();
    return 0;
}

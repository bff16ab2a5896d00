// The fixture of the XML layer's tests: a game folder that the file manager serves, an
// unregistered parser, a fresh XML UI manager, the test console with its native root window,
// and probe windows made from the definitions, which note the load and tick messages.
#pragma once

#include "KWindowWorldTest.h"

#include "FFileManager.h"
#include "KConsoleWnd.h"
#include "KModuleState.h"
#include "KtVirtualWndMain.h"
#include "KtWnd.h"
#include "UUIScript.h"
#include "XMLManager.h"
#include "XMLUIManager.h"
#include "XmlCom.h"

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

// The name earlier tests of this area use for the probe window, the class of the windows made
// from definitions; the fixture's hook notes "<window> <message>" in hex for the load and tick
// messages, in order of arrival, into the probes' journal.
using KtXmlProbeWnd = KtProbeWnd;

class XmlTest : public KWindowWorldTest {
protected:
    void SetUp() override;
    void TearDown() override;
    static std::string SampleFile(const std::string& rel);
    // Copies the sample interface schema into the game folder's Interface folder; with
    // NoRequiredAttributes, with no attribute required (a schema of the author's own may leave out
    // an attribute that a record needs, and the record's own check then refuses the document).
    void InstallSchema() {
        std::string schema = SampleFile("Interface/Schema.xsd");
        const std::string required = " use=\"required\"";
        if (NoRequiredAttributes)
            for (size_t at; (at = schema.find(required)) != std::string::npos;) schema.erase(at, required.size());
        WriteGameFile("Interface/Schema.xsd", schema);
    }
    bool NoRequiredAttributes = false;
    // A document of the UI namespace with the given content inside its root.
    static std::string Doc(const std::string& body);
    // Loads the definitions of the Interface folder with new data forced, makes their windows
    // and unloads the definitions again, each step asserted.
    void CreateWindowsAfresh();
    // Destroys the windows made from definitions and the manager.
    void DropManager();

    KTestConsole* Console = nullptr;
};

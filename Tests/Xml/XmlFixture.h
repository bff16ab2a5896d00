// The fixture of the XML layer's tests: a game folder that the file manager serves, an
// unregistered parser, a fresh XML UI manager, a console with its native root window, and a
// window class that counts the messages it receives.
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

class KtXmlProbeWnd : public KtWnd {
    DECLARE_CLASS(KtXmlProbeWnd, KtWnd, 0, KWindowTests)
public:
    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    // "<window> <message>" for the load and tick messages, in order of arrival.
    static std::vector<std::string>& Journal();
};

class UXmlTestScript : public UUIScript {
    DECLARE_CLASS(UXmlTestScript, UUIScript, 0, KWindowTests)
};

class KXmlTestConsole : public KConsoleWnd {
    DECLARE_CLASS(KXmlTestConsole, KConsoleWnd, 0, KWindowTests)
};

class XmlTest : public KWindowWorldTest {
protected:
    void SetUp() override;
    void TearDown() override;
    static std::string SampleFile(const std::string& rel);
    // Copies the sample interface schema into the game folder's Interface folder.
    void InstallSchema() { WriteGameFile("Interface/Schema.xsd", SampleFile("Interface/Schema.xsd")); }
    // A document of the UI namespace with the given content inside its root.
    static std::string Doc(const std::string& body);
    // Loads the definitions of the Interface folder with new data forced, makes their windows
    // and unloads the definitions again, each step asserted.
    void CreateWindowsAfresh();
    // Destroys the windows made from definitions and the manager.
    void DropManager();

    KXmlTestConsole* Console = nullptr;
};

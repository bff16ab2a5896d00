// The fixture of the XML layer's tests: a game folder that the file manager serves, an
// unregistered parser, a fresh XML UI manager and the interface schema of the sample folder.
#pragma once

#include "KWindowTestEnv.h"

#include "FFileManager.h"
#include "XMLManager.h"
#include "XMLUIManager.h"
#include "XmlCom.h"

#include <fstream>
#include <sstream>
#include <string>

#ifndef KWINDOW_SOURCE_DIR
#define KWINDOW_SOURCE_DIR "."
#endif

class XmlTest : public KWindowTest {
protected:
    void SetUp() override {
        KWindowTest::SetUp();
        appResetFileSystem();
        GFileManager->SetRoot(FString::FromUtf8(GameDir().c_str()));
        XmlComResetState();
        TSingleton<XMLUIManager>::DestroyInstance();
        XMLManager::SetUINamespaceURI(XMLManager::DefaultUINamespaceURI());
    }
    void TearDown() override {
        TSingleton<XMLUIManager>::DestroyInstance();
        XmlComResetState();
        appResetFileSystem();
        KWindowTest::TearDown();
    }
    static std::string SampleFile(const std::string& rel) {
        std::ifstream f(std::string(KWINDOW_SOURCE_DIR) + "/Data/Sample/" + rel, std::ios::binary);
        std::stringstream ss;
        ss << f.rdbuf();
        return ss.str();
    }
    // Copies the sample interface schema into the game folder's Interface folder.
    void InstallSchema() { WriteGameFile("Interface/Schema.xsd", SampleFile("Interface/Schema.xsd")); }
    static std::string Ns() { return XMLManager::GetUINamespaceURI().ToUtf8(); }
};

// Shared by the fuzz targets of the XML layer: the temporary game folder with the parser
// started and registered once.
#pragma once

#include "FuzzSupport.h"
#include "XmlCom.h"

inline const std::string& FuzzXmlGameDir() {
    static const std::string dir = [] {
        const std::string& d = FuzzGameDir();
        CoInitialize(nullptr);
        XmlGetProcAddress(XmlLoadLibraryA("msxml4.dll"), "DllRegisterServer")();
        return d;
    }();
    return dir;
}

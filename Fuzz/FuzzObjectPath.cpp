// Object paths from scripts and definition files: any text finds, loads or makes a package
// without fault, and the name table does not grow from look-ups.
#include "FuzzSupport.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSilenceLogs();
    UObject::CreatePackage(nullptr, u"Fuzz.Group");
    std::u16string text((const TCHAR*)data, size / 2);
    const TCHAR* path = text.c_str();
    INT names = FName::GetMaxNames();
    UObject::StaticFindObject(nullptr, ANY_PACKAGE, path);
    UObject::StaticFindObject(UPackage::StaticClass(), nullptr, path);
    UObject::StaticLoadObject(UObject::StaticClass(), nullptr, path);
    UObject::StaticLoadClass(UObject::StaticClass(), nullptr, path);
    if (FName::GetMaxNames() != names) std::abort();
    if (UPackage* p = UObject::CreatePackage(nullptr, path)) {
        if (UObject::StaticFindObject(UPackage::StaticClass(), nullptr, path) != p) std::abort();
    }
    appResetObjects();
    return 0;
}

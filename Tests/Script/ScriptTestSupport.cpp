/*
 * Asks dladdr which loaded library holds appRegisteredNativeCount and joins fileName to that
 * library's folder, or to "." when no folder is known.
 */
#include "ScriptTestSupport.h"

#include "ScriptBinding.h"

#include <dlfcn.h>

#include <string>

FString BuiltLibraryPath(const char* fileName) {
    Dl_info info{};
    dladdr((void*)&appRegisteredNativeCount, &info);
    std::string path = info.dli_fname ? info.dli_fname : "";
    size_t slash = path.rfind('/');
    std::string dir = slash == std::string::npos ? "." : path.substr(0, slash);
    return FString(appFromUtf8((dir + "/" + fileName).c_str()).c_str());
}

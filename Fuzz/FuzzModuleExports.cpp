// Listing the exports of a module file from arbitrary bytes: never reads outside them.
#include "Core.h"
#include "ScriptBinding.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = [] {
        GLog->RemoveAll();
        GWarn->RemoveAll();
        return true;
    }();
    (void)quiet;
    TArray<FString> out;
    FScriptBinder::ListExportsFromBytes(data, size, "int", out, FString(u"fuzz"));
    return 0;
}

// Listing the exports of a module file from arbitrary bytes: never reads outside them.
#include "Core.h"
#include "FuzzSupport.h"
#include "ScriptBinding.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSilenceLogs();
    TArray<FString> out;
    FScriptBinder::ListExportsFromBytes(data, size, "int", out, FString(u"fuzz"));
    return 0;
}

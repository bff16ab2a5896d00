// Feeds bytes to the reader of Interface.xdat: it must fail cleanly or read, never crash or
// leak, and what it reads (windows, key-binding sets, default positions, constants) must write
// back to a file that reads again with as many records of each.
#include "FuzzSupport.h"

#include "FArchiveMemoryReader.h"
#include "FArchiveMemoryWriter.h"
#include "XMLDataManager.h"
#include "XMLWindowData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSilenceLogs();
    if (size > (1u << 20)) return 0;
    XMLDataManager manager;
    FArchiveMemoryReader reader(data, (INT)size);
    manager.Serialize(reader);
    if (reader.IsError()) {
        manager.Destroy();
        return 0;
    }
    TArray<BYTE> bytes;
    FArchiveMemoryWriter writer(bytes);
    manager.Serialize(writer);
    XMLDataManager again;
    FArchiveMemoryReader reread(bytes);
    again.Serialize(reread);
    if (reread.IsError()) __builtin_trap();
    // Every section comes back whole: windows, key-binding sets, default positions, constants.
    if (again.GetWindowDataList().Num() != manager.GetWindowDataList().Num() ||
        again.GetShortcutDataList().Num() != manager.GetShortcutDataList().Num() ||
        again.GetDefaultPositionDataList().Num() != manager.GetDefaultPositionDataList().Num() ||
        again.GetConstantDataList().Num() != manager.GetConstantDataList().Num())
        __builtin_trap();
    return 0;
}

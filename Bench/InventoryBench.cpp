// Item updates of a long game: the console started over a small interface with a native inventory
// window, an inventory of N items (100, 1,000 or 2,000) sent item by item, then 10,000 updates
// of one item's count (a different item each time, round the inventory), each through the
// console's packet operation (the inventory, the window's item, the script event). Time is per
// update. Counters: the heap in use and the object names made after the first 1,000 updates and
// after all of them (heap_growth and name_growth: their difference over the last 9,000), the
// object names before the updates (names_at_start), and the mean time of an update over the first
// and the last 1,000 (first_us, last_us).
#include "BenchInterface.h"
#include "ControlGridInterface.h"
#include "FName.h"
#include "FQxGameData.h"
#include "GameDataBuilder.h"
#include "ItemPacketData.h"
#include "ItemRecordMaker.h"
#include "KtInvenItemWnd.h"
#include "KtInventoryManager.h"
#include "KtInventoryWnd.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <malloc.h>

namespace {
using bench::FBenchInterface;

constexpr INT Updates = 10000;
constexpr INT Window = 1000;  // updates in the first and the last stretch

double Seconds(std::chrono::steady_clock::time_point from) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
}

void BM_InventoryItemUpdates(benchmark::State& state) {
    const INT items = (INT)state.range(0);
    FBenchInterface world(FControlGridInterface::Document(1, 2, "W"), u"W0");
    if (!world.Ready) {
        state.SkipWithError(world.Trouble().c_str());
        return;
    }
    KConsoleWnd* console = world.Console;
    KtInventoryWnd* inventory = ConstructObject<KtInventoryWnd>();
    inventory->SetWindowSize((FLOAT)KtInventoryWnd::Width, 401.f);
    if (!console->GetRootWnd() || !console->GetRootWnd()->AttachChild(inventory, KWS_VISIBLE)) {
        state.SkipWithError("the inventory window could not be made");
        return;
    }
    FGameDataBuilder data(*GQxGameData);
    for (INT c = 1; c <= 50; ++c) data.Item(1000 + c, *FString::Printf(u"Bench item %d", c));
    console->ReceiveItemList(0);
    for (INT i = 0; i < items; ++i) console->AddInventoryItem(MakeItemRecord(2, 10000 + i, 1001 + i % 50, 1));
    if (inventory->GetGrid(0)->GetItemNum() != items) {
        state.SkipWithError("the inventory window does not show every item");
        return;
    }
    const INT namesAtStart = FName::GetMaxNames();
    size_t heapAfterFirst = 0;
    INT namesAfterFirst = 0;
    double firstSeconds = 0, lastSeconds = 0;
    INT done = 0;
    auto stretch = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const INT i = done % items;
        console->UpdateInventoryItem(2, MakeItemRecord(2, 10000 + i, 1001 + i % 50, 2 + done));
        ++done;
        if (done == Window) {
            firstSeconds = Seconds(stretch);
            heapAfterFirst = mallinfo2().uordblks;
            namesAfterFirst = FName::GetMaxNames();
        }
        if (done == Updates - Window) stretch = std::chrono::steady_clock::now();
        if (done == Updates) lastSeconds = Seconds(stretch);
    }
    if (inventory->GetGrid(0)->GetItemNum() != items) state.SkipWithError("items were lost by the updates");
    state.counters["items"] = items;
    state.counters["names_at_start"] = namesAtStart;
    state.counters["name_growth"] = FName::GetMaxNames() - namesAfterFirst;
    state.counters["heap_growth"] = (double)mallinfo2().uordblks - (double)heapAfterFirst;
    state.counters["first_us"] = firstSeconds * 1e6 / Window;
    state.counters["last_us"] = lastSeconds * 1e6 / Window;
}
BENCHMARK(BM_InventoryItemUpdates)->Arg(100)->Arg(1000)->Arg(2000)->Iterations(Updates)->Unit(benchmark::kMicrosecond);

}  // namespace

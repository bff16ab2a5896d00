// Every packet operation of the console's list, chosen by the input and called as the engine
// calls it, with values from the input: whole numbers, records filled with the input's bytes, and
// parameter stacks of integers and texts (a text now and then where a list expects a number, and
// the reverse). Lists whose counts the stack does not bear out, unknown ids and work types, and
// short stacks must end in a clear refusal or a short list, never a crash or a read out of bounds.
#include "FuzzConsole.h"
#include "FuzzSupport.h"
#include "ItemPacketData.h"
#include "KConsoleWnd.h"
#include "KModuleState.h"
#include "QxParamStack.h"
#include "XMLUIManager.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <tuple>
#include <type_traits>

namespace {

// The input, read front to back; past its end every read answers 0.
struct FInput {
    const uint8_t* Data;
    size_t Size;
    size_t At = 0;
    uint8_t Byte() { return At < Size ? Data[At++] : 0; }
    INT Word() {
        uint32_t v = 0;
        for (INT i = 0; i < 4; ++i) v |= (uint32_t)Byte() << (8 * i);
        return (INT)v;
    }
    bool Done() const { return At >= Size; }
};

// Texts pushed onto a stack live until the call returns.
struct FCallState {
    FInput& In;
    std::deque<FString> Texts;
};

template <class T> void Fill(T& out, FCallState& state) {
    using Raw = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<Raw, QxParamStack>) {
        // Up to 63 values; a set high bit of the kind byte makes a text of up to 15 characters.
        const INT count = state.In.Byte() & 63;
        for (INT i = 0; i < count; ++i) {
            const uint8_t kind = state.In.Byte();
            if (kind & 0x80) {
                FString text;
                for (INT c = 0; c < (kind & 15); ++c) text += FString::Printf(u"%c", (TCHAR)(0x20 + (state.In.Byte() & 0x7F)));
                state.Texts.push_back(text);
                out.PushBack(*state.Texts.back());
            } else {
                out.PushBack((kind & 0x40) ? state.In.Word() : (INT)(state.In.Byte() % 8));
            }
        }
    } else if constexpr (std::is_same_v<Raw, const TCHAR*>) {
        // A text parameter: up to 15 characters of the input, kept until the call returns.
        FString text;
        for (INT c = state.In.Byte() & 15; c > 0; --c) text += FString::Printf(u"%c", (TCHAR)(0x20 + (state.In.Byte() & 0x7F)));
        state.Texts.push_back(text);
        out = *state.Texts.back();
    } else if constexpr (std::is_pointer_v<Raw>) {
        out = nullptr;
    } else if constexpr (std::is_arithmetic_v<Raw>) {
        out = (Raw)state.In.Word();
    } else if constexpr (std::is_trivially_copyable_v<Raw>) {
        uint8_t bytes[sizeof(Raw)];
        for (uint8_t& b : bytes) b = state.In.Byte();
        std::memcpy((void*)&out, bytes, sizeof(Raw));
    }
}

template <class R, class... A> void Call(KConsoleWnd* console, R (KConsoleWnd::*op)(A...), FInput& in) {
    FCallState state{in, {}};
    std::tuple<std::remove_cvref_t<A>...> args{};
    std::apply([&](auto&... a) { (Fill(a, state), ...); }, args);
    std::apply([&](auto&... a) { (console->*op)(a...); }, args);
}

using FOperation = void (*)(KConsoleWnd*, FInput&);
#define CONSOLE_PACKET(Ret, Name, Params) \
    [](KConsoleWnd* c, FInput& in) { Call(c, static_cast<Ret(KConsoleWnd::*) Params>(&KConsoleWnd::Name), in); },
const FOperation GOperations[] = {
#include "KConsoleWndPackets.def"
};
#undef CONSOLE_PACKET

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSilenceLogs();
    static KConsoleWnd* console = [] {
        XMLUIManager::GetInstance();
        return FuzzMakeConsoleWithManagers();
    }();
    KModule().Console = console;
    FInput in{data, size};
    const size_t count = sizeof(GOperations) / sizeof(GOperations[0]);
    while (!in.Done()) GOperations[in.Byte() % count](console, in);
    return 0;
}

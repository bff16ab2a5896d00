/*
 * Turns a named scenario step with loosely typed values into a typed member call on the console
 * window, and the return value back into text. ConsoleSlots.def is expanded into a table in which
 * each row pairs an operation name with a check and a call function generated from its exact
 * signature. Find picks a row by running its check, which converts the values into throwaway
 * storage; the call then converts them again into storage of its own and invokes the member
 * function. Both go through the same Prepare and Fill, so a step accepted by the check is
 * converted by the same rules when it is played. The table is constant and nothing is kept between
 * calls.
 */
#include "HostConsoleOps.h"

#include "HostPacketRecords.h"
#include "ConsoleSlotRecords.h"
#include "ItemPacketData.h"
#include "User.h"
#include "UQxConsoleWnd.h"

#include <deque>
#include <limits>
#include <tuple>
#include <type_traits>

namespace {

// Storage for the texts handed to one call: they live until the call returns.
struct FCallTexts {
    // A deque and not a vector: push_back leaves references to earlier elements valid, so pointers
    // already handed out for the first text survive when a second or third is added.
    std::deque<FString> Strings;
};

// Holds for both TCHAR* and const TCHAR*, since const is stripped from the pointed-to type. A
// pointer to anything else is no text and makes its operation unsupported.
template <class T> constexpr bool IsTextPointer =
    std::is_pointer_v<T> && std::is_same_v<std::remove_cv_t<std::remove_pointer_t<T>>, TCHAR>;

// What a parameter type takes from the scenario values.
template <class T> struct FParam {
    using Raw = std::remove_cvref_t<T>;
    static constexpr bool IsStack = std::is_same_v<Raw, QxParamStack>;
    static constexpr bool IsString = std::is_same_v<Raw, FString>;
    static constexpr bool IsText = IsTextPointer<Raw>;
    // bool and the character types count as arithmetic too, so they take whole numbers. An enum is
    // neither arithmetic nor a class, so an operation with an enum parameter is refused.
    static constexpr bool IsNumber = std::is_arithmetic_v<Raw>;
    // The parameter stack and FString are classes as well; without the two exclusions they would
    // be taken for records and never receive their values.
    static constexpr bool IsRecord = std::is_class_v<Raw> && !IsStack && !IsString;
    static constexpr bool Supported = IsStack || IsString || IsText || IsNumber || IsRecord;
    static const char* Kind()
    {
        if constexpr (IsStack) return "a parameter stack";
        else if constexpr (IsString || IsText) return "a text";
        else if constexpr (std::is_floating_point_v<Raw>) return "a number";
        else if constexpr (IsNumber) return "a whole number";
        else return "a record";
    }
};

// Reads the values into the parameters; false and error when they do not fit.
template <class T>
bool Fill(T& out, const std::vector<FScenarioValue>& values, size_t& next, FCallTexts& texts, std::string& error)
{
    using P = FParam<T>;
    // Records are handled before the missing-value test because a record may be left out. When the
    // next value is not a structure, nothing is consumed: for parameters (record, int) and the
    // single value 5, the record stays zeroed and 5 goes to the int.
    if constexpr (P::IsRecord) {
        // A zeroed record, or one written as a structure where the host reads that record.
        if (next >= values.size() || values[next].Kind != FScenarioValue::Struct) return true;
        const FScenarioValue& v = values[next];
        const std::string where = "value " + std::to_string(next + 1) + ": ";
        ++next;
        if constexpr (std::is_same_v<typename P::Raw, ItemPacketData> || std::is_same_v<typename P::Raw, FHennaRecord> ||
                      std::is_same_v<typename P::Raw, User>) {
            if (!HostReadPacketRecord(v.StructName, v.TextValue, out, error)) return error = where + error, false;
            return true;
        } else {
            return error = where + "this record is not written as a structure", false;
        }
    } else if constexpr (P::IsStack) {
        // A stack swallows all the values that remain, so a number or text parameter placed after
        // it would find its value missing.
        for (; next < values.size(); ++next) {
            const FScenarioValue& v = values[next];
            if (v.Kind == FScenarioValue::Text) {
                // The string is stored in texts first, so what the stack receives comes from a
                // string that outlives this pass of the loop.
                texts.Strings.push_back(FString::FromUtf8(v.TextValue.c_str()));
                out.PushBack(*texts.Strings.back());
            } else if (v.Kind == FScenarioValue::Int) {
                out.PushBack((INT)v.IntValue);
            } else {
                error = "value " + std::to_string(next + 1) + " is a number with a point; a parameter stack holds "
                        "whole numbers and texts";
                return false;
            }
        }
        return true;
    } else {
        if (next >= values.size()) {
            error = std::string("value ") + std::to_string(next + 1) + " is missing (" + P::Kind() + ")";
            return false;
        }
        const FScenarioValue& v = values[next];
        const std::string where = "value " + std::to_string(next + 1);
        ++next;
        if constexpr (P::IsString || P::IsText) {
            if (v.Kind != FScenarioValue::Text) return error = where + " must be a quoted text", false;
            texts.Strings.push_back(FString::FromUtf8(v.TextValue.c_str()));
            if constexpr (P::IsString) out = texts.Strings.back();
            else out = (T)&texts.Strings.back().Std()[0];
            return true;
        } else if constexpr (std::is_floating_point_v<typename P::Raw>) {
            if (v.Kind == FScenarioValue::Text) return error = where + " must be a number", false;
            out = (T)(v.Kind == FScenarioValue::Int ? (double)v.IntValue : v.FloatValue);
            return true;
        } else {
            if (v.Kind != FScenarioValue::Int) return error = where + " must be a whole number", false;
            // A type narrower than 32 bits takes only its own range; 32-bit values may be given as
            // their unsigned bit pattern (colours such as 0xFFDCDCDC).
            using Raw = typename P::Raw;
            // A bool therefore takes 0 or 1, and an unsigned 8-bit type 0 to 255; 256 is refused
            // instead of wrapping to 0.
            if constexpr (sizeof(Raw) < 4) {
                if (v.IntValue < (long long)std::numeric_limits<Raw>::min() ||
                    v.IntValue > (long long)std::numeric_limits<Raw>::max())
                    return error = where + " must be from " + std::to_string((long long)std::numeric_limits<Raw>::min()) +
                                   " to " + std::to_string((long long)std::numeric_limits<Raw>::max()),
                           false;
            }
            // For a signed 32-bit parameter the cast keeps the bits: 0xFFDCDCDC arrives as
            // 4292664540 and becomes -2302756.
            out = (T)v.IntValue;
            return true;
        }
    }
}

template <class Ret> std::string AnswerText(const Ret& r)
{
    // A bool answers "1" or "0". Texts are put in quotes, so an empty text gives a pair of quotes
    // and stays distinct from the empty answer of a type that is not shown.
    if constexpr (std::is_integral_v<Ret>) return std::to_string((long long)r);
    else if constexpr (std::is_same_v<Ret, FString>) return "\"" + r.ToUtf8() + "\"";
    else return "";
}

// Checks and calls one operation whose member-function type is Fn.
template <class Fn> struct FOp;
template <class Ret, class... A> struct FOp<Ret (UQxConsoleWnd::*)(A...)> {
    using Fn = Ret (UQxConsoleWnd::*)(A...);
    using Storage = std::tuple<std::remove_cvref_t<A>...>;
    // With no parameters the fold over && is true, so an operation without arguments is supported.
    static constexpr bool Supported = (FParam<A>::Supported && ...);

    static bool Prepare(Storage& args, const std::vector<FScenarioValue>& values, FCallTexts& texts,
                        std::string& error)
    {
        if constexpr (!Supported) {
            error = "it takes a pointer that a scenario cannot give";
            return false;
        } else {
            size_t next = 0;
            // The && fold runs from left to right and stops at the first parameter that fails, so
            // next advances in parameter order and error describes that first failure.
            bool ok = std::apply([&](auto&... a) { return (Fill(a, values, next, texts, error) && ...); }, args);
            // Surplus values are an error, not ignored: two int parameters given three values
            // leave next at 2, and the message reads "it takes 2 value(s), not 3".
            if (ok && next < values.size()) {
                error = "it takes " + std::to_string(next) + " value(s), not " + std::to_string(values.size());
                ok = false;
            }
            return ok;
        }
    }
    static bool Check(const std::vector<FScenarioValue>& values, std::string& error)
    {
        // The braces value-initialise the tuple; a record that the scenario leaves out relies on
        // this to be zeroed.
        Storage args{};
        FCallTexts texts;
        return Prepare(args, values, texts, error);
    }
    static bool Call(UQxConsoleWnd* console, Fn fn, const std::vector<FScenarioValue>& values, std::string& answer,
                     std::string& error)
    {
        if constexpr (!Supported) {
            error = "it takes a pointer that a scenario cannot give";
            return false;
        } else {
            Storage args{};
            FCallTexts texts;
            if (!Prepare(args, values, texts, error)) return false;
            if constexpr (std::is_void_v<Ret>) {
                // The arguments are passed as the tuple's own elements, so a reference parameter
                // binds to this local storage and whatever the operation writes there is dropped
                // on return.
                std::apply([&](auto&... a) { (console->*fn)(a...); }, args);
                answer.clear();
            } else {
                Ret r = std::apply([&](auto&... a) { return (console->*fn)(a...); }, args);
                answer = AnswerText(r);
            }
            return true;
        }
    }
};

// An operation with a variable argument list (a format and its values) is not called from a
// scenario: the values could not be checked against the format.
template <class Ret, class... A> struct FOp<Ret (UQxConsoleWnd::*)(A..., ...)> {
    using Fn = Ret (UQxConsoleWnd::*)(A..., ...);
    static bool Check(const std::vector<FScenarioValue>&, std::string& error)
    {
        error = "it takes a variable list of values that a scenario cannot give";
        return false;
    }
    static bool Call(UQxConsoleWnd*, Fn, const std::vector<FScenarioValue>& values, std::string&, std::string& error)
    {
        return Check(values, error);
    }
};

// Hides the differing signatures behind two plain function pointers, so that operations of all
// types fit in one array. The lambdas in CONSOLE_SLOT capture nothing, which is what lets them
// convert to such pointers.
struct FOpEntry {
    const char* Name;
    bool (*Check)(const std::vector<FScenarioValue>&, std::string&);
    bool (*Call)(UQxConsoleWnd*, const std::vector<FScenarioValue>&, std::string&, std::string&);
};

// The cast to the full member type selects one overload when several operations share a name; a
// bare &UQxConsoleWnd::Name would be ambiguous.
#define HOST_OP_TYPE(Ret, Name, Params) static_cast<Ret(UQxConsoleWnd::*) Params>(&UQxConsoleWnd::Name)
#define CONSOLE_SLOT(Ret, Name, Params, Args)                                                                 \
    {#Name, [](const std::vector<FScenarioValue>& v, std::string& e) {                                       \
         return FOp<Ret(UQxConsoleWnd::*) Params>::Check(v, e);                                              \
     },                                                                                                      \
     [](UQxConsoleWnd* c, const std::vector<FScenarioValue>& v, std::string& a, std::string& e) {            \
         return FOp<Ret(UQxConsoleWnd::*) Params>::Call(c, HOST_OP_TYPE(Ret, Name, Params), v, a, e);        \
     }},
// The operations that the engine base implements itself are not the console's to answer.
#define CONSOLE_BASE(Ret, Name, Params, Args)
#define CONSOLE_OWN(Ret, Name, Params, Args)
// Row order follows ConsoleSlots.def and matters for overloads: where two rows of one name both
// accept the values, the earlier one is called.
const FOpEntry GOps[] = {
#include "ConsoleSlots.def"
};
#undef CONSOLE_SLOT
#undef CONSOLE_BASE
#undef CONSOLE_OWN
#undef HOST_OP_TYPE

// The first entry of that name that takes the values, or (with error) null.
const FOpEntry* Find(const std::string& name, const std::vector<FScenarioValue>& values, std::string& error)
{
    std::string why;
    bool known = false;
    for (const FOpEntry& op : GOps) {
        if (name != op.Name) continue;
        known = true;
        std::string e;
        if (op.Check(values, e)) return &op;
        // Keeps the reason of the first overload that refused; later refusals do not replace it.
        // It is reported only if no row of that name fits.
        if (why.empty()) why = e;
    }
    error = known ? "packet " + name + ": " + why : "the console has no operation \"" + name + "\"";
    return nullptr;
}

} // namespace

// Needs no console, so a step can be checked before one exists.
bool FHostConsoleOps::Check(const std::string& name, const std::vector<FScenarioValue>& values, std::string& error)
{
    return Find(name, values, error) != nullptr;
}

bool FHostConsoleOps::Call(UQxConsoleWnd* console, const std::string& name, const std::vector<FScenarioValue>& values,
                           std::string& answer, std::string& error)
{
    const FOpEntry* op = Find(name, values, error);
    if (!op || !console) return false;
    if (!op->Call(console, values, answer, error)) {
        // The row's call function does not know its operation's name, so the prefix is added here;
        // errors from Find already carry it.
        error = "packet " + name + ": " + error;
        return false;
    }
    return true;
}

// Counts table rows, so overloads of one name count separately.
int FHostConsoleOps::Count() { return (int)(sizeof(GOps) / sizeof(GOps[0])); }

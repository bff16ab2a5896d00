/*
 * Raises script events from native code and holds the script's owner handle. The event table is
 * expanded twice: into a list of names, and into one method per event that packs its arguments
 * into a local block and passes it to Raise. Initialize fills the names that GetEventName reads by
 * index; Raise builds its name from the text and does not depend on them.
 */
#include "UUIScript.h"

#include "ScriptEvents.h"
#include "ScriptStructs.h"
#include "UWindowHandle.h"

IMPLEMENT_CLASS(UUIScript)

namespace {
// The owner handle, while it is still a live handle (the object system may have freed it first,
// when it tears everything down).
UWindowHandle* LiveHandle(UWindowHandle* handle) {
    // The order matters: IsA reads the object, so it may run only after the null and validity
    // tests.
    return handle && UObject::IsValidObject(handle) && handle->IsA(UWindowHandle::StaticClass()) ? handle : nullptr;
}
}  // namespace

UUIScript::~UUIScript() { SetOwnerWndHandle(nullptr); }

void UUIScript::SetOwnerWndHandle(UWindowHandle* handle) {
    // Setting the same handle again must not add a second hold, since only one is released later.
    if (handle == m_pOwnerWndHandle) return;
    UWindowHandle* previous = LiveHandle(m_pOwnerWndHandle);
    m_pOwnerWndHandle = handle;
    // The new handle is held, and the field already changed, before the old hold is dropped, so
    // nothing that the release sets off finds the old handle here. The destructor passes null,
    // which only releases.
    if (handle) handle->AddScriptHold();
    if (previous) previous->ReleaseScriptHold();
}

namespace {
// The script events native code raises, in the order of the event table.
const TCHAR* const EventNames[] = {
#define KW_EVENT(Name, ...) TEXT(#Name),
#include "ManifestEvents.def"
#undef KW_EVENT
};
static_assert(sizeof(EventNames) / sizeof(EventNames[0]) == UUIScript::EventCount, "the event table has 46 events");
FName GEventNames[UUIScript::EventCount];
}

void UUIScript::Initialize() {
    for (INT i = 0; i < EventCount; ++i) GEventNames[i] = FName(EventNames[i]);
}

FName UUIScript::GetEventName(INT index) {
    return (index >= 0 && index < EventCount) ? GEventNames[index] : FName();
}

void UUIScript::Raise(const TCHAR* name, void* parms) {
    ProcessEvent(this, FindFunctionChecked(this, FName(name)), parms);
}

// The parameter block of an event: one member per parameter, in declaration order, holding a
// copy of the argument.
#define KW_EVENT_FIELD_Int INT
#define KW_EVENT_FIELD_Byte BYTE
#define KW_EVENT_FIELD_Bool UBOOL
#define KW_EVENT_FIELD_String FString
#define KW_EVENT_FIELD_Name FName
#define KW_EVENT_FIELD_ItemInfo FItemInfo
#define KW_EVENT_FIELD_WindowHandle UWindowHandle*
#define KW_EVENT_FIELD_ButtonHandle UButtonHandle*
#define KW_EVENT_FIELD_ItemWindowHandle UItemWindowHandle*
#define KW_EVENT_FIELD_AnimTextureHandle UAnimTextureHandle*
#define KW_EVENT_VALUE_Int(v) v
#define KW_EVENT_VALUE_Byte(v) v
// Any nonzero value becomes 1, so 4 is passed as 1.
#define KW_EVENT_VALUE_Bool(v) UBOOL(v ? 1 : 0)
#define KW_EVENT_VALUE_String(v) v
#define KW_EVENT_VALUE_Name(v) v
#define KW_EVENT_VALUE_ItemInfo(v) v
#define KW_EVENT_VALUE_WindowHandle(v) v
#define KW_EVENT_VALUE_ButtonHandle(v) v
#define KW_EVENT_VALUE_ItemWindowHandle(v) v
#define KW_EVENT_VALUE_AnimTextureHandle(v) v

// The argument count picks the macro: (Int, A, String, B) counts 4 and expands KW_EVENT_FIELDS_4,
// giving INT A; FString B;.
#define KW_EVENT_FIELDS(...) KW_EVENT_CAT(KW_EVENT_FIELDS_, KW_EVENT_NARGS(__VA_ARGS__))(__VA_ARGS__)
// An event without parameters still needs a member for the 0 from KW_EVENT_VALUES_0 to initialise.
#define KW_EVENT_FIELDS_0() BYTE Unused = 0;
#define KW_EVENT_FIELDS_2(T1, N1) KW_EVENT_FIELD_##T1 N1;
#define KW_EVENT_FIELDS_4(T1, N1, T2, N2) KW_EVENT_FIELD_##T1 N1; KW_EVENT_FIELD_##T2 N2;
#define KW_EVENT_FIELDS_6(T1, N1, T2, N2, T3, N3) KW_EVENT_FIELD_##T1 N1; KW_EVENT_FIELD_##T2 N2; KW_EVENT_FIELD_##T3 N3;
#define KW_EVENT_FIELDS_8(T1, N1, T2, N2, T3, N3, T4, N4) \
    KW_EVENT_FIELD_##T1 N1; KW_EVENT_FIELD_##T2 N2; KW_EVENT_FIELD_##T3 N3; KW_EVENT_FIELD_##T4 N4;
#define KW_EVENT_VALUES(...) KW_EVENT_CAT(KW_EVENT_VALUES_, KW_EVENT_NARGS(__VA_ARGS__))(__VA_ARGS__)
#define KW_EVENT_VALUES_0() 0
#define KW_EVENT_VALUES_2(T1, N1) KW_EVENT_VALUE_##T1(N1)
#define KW_EVENT_VALUES_4(T1, N1, T2, N2) KW_EVENT_VALUE_##T1(N1), KW_EVENT_VALUE_##T2(N2)
#define KW_EVENT_VALUES_6(T1, N1, T2, N2, T3, N3) KW_EVENT_VALUE_##T1(N1), KW_EVENT_VALUE_##T2(N2), KW_EVENT_VALUE_##T3(N3)
#define KW_EVENT_VALUES_8(T1, N1, T2, N2, T3, N3, T4, N4) \
    KW_EVENT_VALUE_##T1(N1), KW_EVENT_VALUE_##T2(N2), KW_EVENT_VALUE_##T3(N3), KW_EVENT_VALUE_##T4(N4)

// Fields and values expand in the same order, because the braces fill the members by position. The
// block lives until Raise returns, and nothing is read back from it.
#define KW_EVENT(Name, ...)                                              \
    void UUIScript::event##Name(KW_EVENT_PARAMS(__VA_ARGS__)) {          \
        struct {                                                         \
            KW_EVENT_FIELDS(__VA_ARGS__)                                 \
        } parms{KW_EVENT_VALUES(__VA_ARGS__)};                           \
        Raise(TEXT(#Name), &parms);                                      \
    }
#include "ManifestEvents.def"
#undef KW_EVENT

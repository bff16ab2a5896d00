// The natives of UUIDATA_STATICOBJECT: the server objects the client knows, by server object
// id, and the names of static objects.
#include "UUIDataClasses.h"

#include "DataNativeAnswers.h"
#include "FQxGameData.h"
#include "KConsoleWnd.h"
#include "KModuleState.h"
#include "NetworkRecords.h"
#include "ScriptBinding.h"
#include "WindowTwinNatives.h"

// Answers script queries about objects in the world from two sources. Type, name id, hit points
// and the show flag come from the console's record for a server object id, and the static object's
// name comes from GQxGameData by name id, so that one needs no console.
IMPLEMENT_CLASS(UUIDATA_STATICOBJECT)
IMPLEMENT_AUTOCLASS(UUIDATA_STATICOBJECT)
KW_UIDATA_STATICOBJECT_NATIVES(KW_EXPORT_NATIVE, UUIDATA_STATICOBJECT)

using namespace DataNativeAnswers;

namespace {
const FServerObjectRecord* Object(INT id) {
    KConsoleWnd* console = KModule().Console;
    return console ? console->GetServerObjectInfo(id) : nullptr;
}
// The shift keeps 0 free for an unknown object: type 0 is answered as 1 and type 2 as 3.
INT ShownType(const FServerObjectRecord& object) { return object.Type + 1; }
// Tests for exactly 1, so a ShowHP of 2 counts as not shown.
UBOOL ShowsHP(const FServerObjectRecord& object) { return object.ShowHP == 1; }
const TCHAR* StaticObjectName(INT nameID) { return GQxGameData ? GQxGameData->GetStaticObjectName(nameID) : nullptr; }
} // namespace

void UUIDATA_STATICOBJECT::execGetServerObjectType(FFrame& Stack, RESULT_DECL) { AnswerOr<Object, ShownType, 0>(Stack, Result); }
void UUIDATA_STATICOBJECT::execGetServerObjectNameID(FFrame& Stack, RESULT_DECL) {
    AnswerOr<Object, &FServerObjectRecord::NameID, 0>(Stack, Result);
}
// An answer of 0 can mean either an unknown object or a record whose HP is 0.
void UUIDATA_STATICOBJECT::execGetServerObjectHP(FFrame& Stack, RESULT_DECL) { AnswerOr<Object, &FServerObjectRecord::HP, 0>(Stack, Result); }
void UUIDATA_STATICOBJECT::execGetServerObjectMaxHP(FFrame& Stack, RESULT_DECL) {
    AnswerOr<Object, &FServerObjectRecord::MaxHP, 0>(Stack, Result);
}
void UUIDATA_STATICOBJECT::execGetStaticObjectShowHP(FFrame& Stack, RESULT_DECL) { FlagOf<Object, ShowsHP>(Stack, Result); }
void UUIDATA_STATICOBJECT::execGetStaticObjectName(FFrame& Stack, RESULT_DECL) { AnswerLookup<StaticObjectName>(Stack, Result); }

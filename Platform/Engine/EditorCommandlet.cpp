#include "EditorCommandlet.h"

#include "FFileManager.h"
#include "OutputDevice.h"

IMPLEMENT_CLASS(UCommandlet)
IMPLEMENT_CLASS(UTextBuffer)
IMPLEMENT_CLASS(UMakeCommandlet)

namespace {
UMakeCommandlet::FOutcome GOutcome;
// Whether a test set the outcome; otherwise the commandlet answers from the script sources.
UBOOL GOutcomeSet = 0;
INT GRuns = 0;
FString GLastParms;
}  // namespace

void UMakeCommandlet::InitExecution() {}

INT UMakeCommandlet::Main(TCHAR* parms, INT bufferSize) {
    ++GRuns;
    GLastParms = parms ? FString(parms) : FString();
    if (GOutcome.ThrowText) {
        UTextBuffer* text = ConstructObject<UTextBuffer>();
        text->Text = GOutcome.Message;
        throw text;
    }
    if (parms && bufferSize > 0 && !GOutcome.Message.IsEmpty()) {
        INT n = Min(GOutcome.Message.Len(), bufferSize - 1);
        for (INT i = 0; i < n; ++i) parms[i] = GOutcome.Message[i];
        parms[n] = 0;
    }
    if (!GOutcomeSet) {
        // There is no script compiler here: a game folder without interface script sources has
        // nothing to compile, and says so instead of a compilation that never ran.
        TArray<FString> sources;
        if (GFileManager) GFileManager->FindFiles(sources, u"..\\Interface\\Classes\\*.uc", 1, 0);
        if (sources.Num() == 0) {
            if (GLog) GLog->Logf(u"MakeCommandlet: no interface script (..\\Interface\\Classes holds no .uc file); nothing to compile");
            return 0;
        }
    }
    return GOutcome.Result;
}

void UMakeCommandlet::SetOutcome(const FOutcome& outcome) {
    GOutcome = outcome;
    GOutcomeSet = 1;
}
INT UMakeCommandlet::GetRunCount() { return GRuns; }
FString UMakeCommandlet::GetLastParms() { return GLastParms; }
void UMakeCommandlet::ResetOutcome() {
    GOutcome = FOutcome();
    GOutcomeSet = 0;
    GRuns = 0;
    GLastParms = FString();
}

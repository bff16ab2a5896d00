#include "EditorCommandlet.h"

IMPLEMENT_CLASS(UCommandlet)
IMPLEMENT_CLASS(UTextBuffer)
IMPLEMENT_CLASS(UMakeCommandlet)

namespace {
UMakeCommandlet::FOutcome GOutcome;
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
    return GOutcome.Result;
}

void UMakeCommandlet::SetOutcome(const FOutcome& outcome) { GOutcome = outcome; }
INT UMakeCommandlet::GetRunCount() { return GRuns; }
FString UMakeCommandlet::GetLastParms() { return GLastParms; }
void UMakeCommandlet::ResetOutcome() {
    GOutcome = FOutcome();
    GRuns = 0;
    GLastParms = FString();
}

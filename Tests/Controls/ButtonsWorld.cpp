/*
 * Builds the window world that the control tests run in and turns what happened there into strings
 * the tests compare. Clicks enter as mouse messages through the root, the probe windows and the
 * script recorder note what reaches them, and the text helpers join those records. The sounds are
 * read back from the engine's log instead. The set-up has to run before any helper, since they use
 * the parent, console and world it provides.
 */
#include "ButtonsWorld.h"

#include "UMaterial.h"

void ButtonsTest::SetUp() {
    KWindowTest::SetUp();
    Console = StartConsoleWorld();
    Parent = KtProbeWnd::Make("Parent", 100, 100, 300, 200, KWS_VISIBLE, RootWnd);
    Parent->Script = MakeScript();
    KtProbeWnd::Watched() = {KWM_NOTIFY, KWM_BUTTONTIMER};
    for (const TCHAR* name : {u"Test.Btn.Plain", u"Test.Btn.Plain_down"}) UTexture::Declare(name, 32, 32);
}

void ButtonsTest::TearDown() {
    // The windows go first, while the console and the world they were made in still exist.
    DestroyWindowRoot();
    DropConsole(Console);
    delete World;
    ResetModule();
    KWindowTest::TearDown();
}

KtButton* ButtonsTest::MakeButton(const char* name, INT controlId, const char* normal, const char* pushed) {
    KtButton* button = KtButton::Make(FString::FromUtf8(normal), FString::FromUtf8(pushed), 0);
    button->SetControlID(controlId);
    return Place(button, name, 10, 10, 40, 20);
}

void ButtonsTest::Click(INT x, INT y) {
    // The release goes to the same point as the press, so both halves of the click fall on one
    // spot.
    Dispatch(WM_LBUTTONDOWN, MK_LBUTTON, At(x, y));
    Dispatch(WM_LBUTTONUP, 0, At(x, y));
}

void ButtonsTest::Frames(INT count, FLOAT dt) {
    for (INT i = 0; i < count; ++i) Console->Tick(dt);
}

std::string ButtonsTest::ScriptCalls() {
    std::string s;
    for (const FString& call : UTestScript::CallTexts()) s += (s.empty() ? "" : "; ") + call.ToUtf8();
    return s;
}

std::string ButtonsTest::ScriptCalls(const char* event) {
    std::string s;
    for (const FScriptEventRecord& call : UTestScript::Calls())
        if (call.Event.Equals(FString::FromUtf8(event))) s += (s.empty() ? "" : "; ") + call.ToString().ToUtf8();
    return s;
}

void ButtonsTest::ClearNotes() {
    KtProbeWnd::Journal().clear();
    UTestScript::Reset();
}

std::string ButtonsTest::Sounds() const {
    // The interface sounds by their index in the console's table, from the named sounds the
    // engine was asked to play.
    std::string s;
    for (const FString& line : World->Engine->Log.Lines) {
        const std::string text = line.ToUtf8();
        // A result of 0 means the line starts with the prefix. The prefix is 10 characters long,
        // so substr(10) below leaves just the sound's name.
        if (text.rfind("PlaySound ", 0) != 0) continue;
        for (INT i = 0; const TCHAR* name = KConsoleWnd::GetInterfaceSoundName(i); ++i)
            if (FString(name).ToUtf8() == text.substr(10)) {
                s += (s.empty() ? "" : ",") + std::to_string(i);
                break;
            }
    }
    return s;
}

void ButtonsTest::NoteScriptEvents(std::initializer_list<const char*> events) {
    for (const char* event : events) {
        // The handler captures this string by value because it runs long after the loop's variable
        // is gone.
        const std::string line = std::string("script ") + event;
        UTestScript::SetHandler(FString::FromUtf8(event),
                                [line](UObject*, const TArray<FScriptValue>&) { KtProbeWnd::Journal().push_back(line); });
    }
}

/*
 * Builds and takes down the surroundings of the XML tests. SetUp first clears state shared by the
 * whole process, such as the module, the probes and the manager singleton, and only then makes the
 * world, console and root window. TearDown goes the other way, dropping the manager's windows
 * while their parents still exist.
 */
#include "XmlFixture.h"

#include "EditorCommandlet.h"
#include "TestScript.h"
#include "XMLWindowData.h"

namespace {
// Every probe notes the load and tick messages (0x50E, 0x50F, 0x510) and handles them as usual.
std::optional<INT> NoteLoadAndTick(KtProbeWnd& probe, UINT message, WPARAM, LPARAM) {
    if (message == 0x50E || message == 0x50F || message == 0x510) {
        char text[16];
        // The hex is written without a prefix, so message 0x510 appears in the journal as "510".
        std::snprintf(text, sizeof(text), "%X", message);
        probe.Note(text);
    }
    return std::nullopt;
}
}  // namespace

void XmlTest::SetUp() {
    KWindowTest::SetUp();
    KModule().Reset();
    UTestScript::Reset();
    KtProbeWnd::Reset();
    KtProbeWnd::MessageHook = NoteLoadAndTick;
    UMakeCommandlet::ResetOutcome();
    XmlComResetState();
    TSingleton<XMLUIManager>::DestroyInstance();
    XMLManager::SetUINamespaceURI(XMLManager::DefaultUINamespaceURI());
    XMLWindowData::SetLiveWindowClass(KtProbeWnd::StaticClass());
    World = new FEngineTestWorld(GameDir());
    GFileManager->SetRoot(FString::FromUtf8(GameDir().c_str()));
    Console = ConstructObject<KTestConsole>();
    AdoptConsole(Console);
    BuildWindowRoot(Console);
}

void XmlTest::CreateWindowsAfresh() {
    XMLUIManager* m = XMLUIManager::GetInstance();
    m->SetForceCreateNewData(1);
    // A failed assertion leaves only this helper, not the test that called it.
    ASSERT_TRUE(m->LoadXML());
    ASSERT_TRUE(m->CreateWindows());
    ASSERT_TRUE(m->UnloadXML());
}

void XmlTest::DropManager() {
    if (XMLUIManager* m = TSingleton<XMLUIManager>::HasInstance() ? XMLUIManager::GetInstance() : nullptr) {
        while (m->GetWindowMap().Num() > 0) {
            // The iterator is made anew each round because the entry it points to is removed. A
            // window that is no longer a valid object loses only its map entry; others are
            // unregistered from their parent before deletion.
            XMLWindowMap::TIterator it(m->GetWindowMap());
            KtWnd* w = it.Value();
            m->RemoveWindow(it.Key());
            if (!UObject::IsValidObject(w)) continue;
            if (w && w->GetHandle() && w->GetParentWnd()) w->GetParentWnd()->UnRegisterChildWindow(w->GetHandle());
            delete w;
        }
    }
    TSingleton<XMLUIManager>::DestroyInstance();
}

void XmlTest::TearDown() {
    DropManager();
    DestroyWindowRoot();
    DropConsole(Console);
    delete World;
    XMLWindowData::SetLiveWindowClass(nullptr);
    XmlComResetState();
    ResetModule();
    appResetFileSystem();
    KWindowTest::TearDown();
}

std::string XmlTest::SampleFile(const std::string& rel) {
    std::ifstream f(std::string(KWINDOW_SOURCE_DIR) + "/Data/Sample/" + rel, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

std::string XmlTest::Doc(const std::string& body) {
    return "<?xml version=\"1.0\"?>\n<QxUI xmlns=\"" + XMLManager::GetUINamespaceURI().ToUtf8() + "\">\n" + body + "</QxUI>\n";
}

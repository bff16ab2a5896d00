// The script classes as the engine's class registry knows them: name without the first
// letter, package "KWindow", base class and class flags.
#include "BridgeWorld.h"

namespace {

class ClassTreeTest : public BridgeTest {};

TEST_F(ClassTreeTest, ClassesAreRegisteredUnderTheirScriptNames) {
    struct Case {
        const TCHAR* Path;
        const TCHAR* Base; // C++ name of the base class
        DWORD Flags;
    } cases[] = {
        {u"KWindow.UIEventManager", u"UInteractions", 0x400000},
        {u"KWindow.UIScript", u"UUIEventManager", 0x400000},
        {u"KWindow.WindowHandle", u"UUIEventManager", 0},
        {u"KWindow.UIAPI_WINDOW", u"UUIEventManager", 0},
        {u"KWindow.AnimTextureHandle", u"UTextureHandle", 0},
        {u"KWindow.ChatWindowHandle", u"UTextListBoxHandle", 0},
        {u"KWindow.ButtonHandle", u"UWindowHandle", 0},
        {u"KWindow.UIAPI_RADAR", u"UUIScript", 0},
        {u"KWindow.UIAPI_TREECTRL", u"UUIAPI_WINDOW", 0},
        {u"Engine.Interactions", u"UObject", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(FString(c.Path).ToUtf8());
        UClass* cls = UObject::StaticLoadClass(UObject::StaticClass(), nullptr, c.Path);
        ASSERT_NE(cls, nullptr);
        ASSERT_NE(cls->GetSuperClass(), nullptr);
        EXPECT_EQ(cls->GetSuperClass()->GetCppName(), FString(c.Base));
        EXPECT_EQ(cls->ClassFlags & 0x400000, c.Flags);
    }
    // A native of the base is callable on every subclass: RegisterEvent on a radar script.
    EXPECT_NE(UObject::StaticLoadClass(UObject::StaticClass(), nullptr, u"KWindow.UIAPI_RADAR")->FindNative(FName(u"RegisterEvent")),
              nullptr);
}

} // namespace

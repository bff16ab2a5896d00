/*
 * Checks how classes are registered, found by path, related to each other and turned into objects.
 * The tests mostly take a probe class from StaticClass(), look it up or construct it another way
 * and compare pointers, so they depend on one UClass object standing for a class. Refusals are
 * checked by their null answer together with the log text. The base fixture resets the objects
 * before and after each test, but a native is added to the class object itself.
 */
#include "ObjectTestClasses.h"

namespace {

class ObjectRegistry : public ObjectTestBase {};

// Two names are kept per class: KProbeWnd answers "KProbeWnd" as its C++ name, while lookups and
// full names use "ProbeWnd" inside the package object "KWindow".
TEST_F(ObjectRegistry, ClassIsRegisteredUnderItsNameWithoutTheFirstLetter) {
    UClass* probe = KProbeWnd::StaticClass();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(FString(probe->GetName()), u"ProbeWnd");
    EXPECT_TRUE(probe->GetCppName().Equals(u"KProbeWnd"));
    EXPECT_TRUE(probe->GetFullName().Equals(u"Class KWindow.ProbeWnd"));
    EXPECT_EQ(probe->GetSuperClass(), UObject::StaticClass());
    EXPECT_EQ(probe->GetClass(), UClass::StaticClass());
    ASSERT_NE(Cast<UPackage>(probe->GetOuter()), nullptr);
    EXPECT_TRUE(probe->GetOuter()->GetFullName().Equals(u"Package KWindow"));
    EXPECT_EQ(KProbeButton::StaticClass()->ClassFlags, 0x400000u);

    // With a null outer the path has to carry the package. ANY_PACKAGE lets a bare name match in
    // whichever package holds it, and the lower-case spelling shows that case does not count.
    EXPECT_EQ(UObject::StaticFindObject(UClass::StaticClass(), nullptr, u"KWindow.ProbeWnd"), probe);
    EXPECT_EQ(UObject::StaticFindObject(UClass::StaticClass(), ANY_PACKAGE, u"probewnd"), probe);
    // The first argument is the base that the loaded class must equal or derive from; ProbeButton
    // passes because its parent is ProbeWnd.
    EXPECT_EQ(UObject::StaticLoadClass(UObject::StaticClass(), nullptr, u"KWindow.ProbeWnd"), probe);
    EXPECT_EQ(UObject::StaticLoadClass(KProbeWnd::StaticClass(), nullptr, u"KWindow.ProbeButton"),
              KProbeButton::StaticClass());
    // The core classes themselves.
    EXPECT_TRUE(UObject::StaticClass()->GetFullName().Equals(u"Class Core.Object"));
    EXPECT_TRUE(UPackage::StaticClass()->GetFullName().Equals(u"Class Core.Package"));
    EXPECT_TRUE(UObject::GetTransientPackage()->GetFullName().Equals(u"Package Transient"));
}

TEST_F(ObjectRegistry, ClassLoadFailuresAnswerNullWithALogLine) {
    // The class that was found comes first in the message, the required base second. The class
    // does exist here, so this is a different failure from the unknown name below.
    Log->ExpectLine(u"StaticLoadClass: 'KWindow.ProbeWnd' is not a subclass of 'KWindow.ProbeButton'");
    EXPECT_EQ(UObject::StaticLoadClass(KProbeButton::StaticClass(), nullptr, u"KWindow.ProbeWnd"), nullptr);
    EXPECT_EQ(UObject::StaticLoadClass(UObject::StaticClass(), nullptr, u"KWindow.NoSuchWnd"), nullptr);
    EXPECT_EQ(Log->Count(u"Failed to load 'KWindow.NoSuchWnd': no Class of that name"), 1);
    // A class is found by its registered name only, not by its C++ name.
    EXPECT_EQ(UObject::StaticLoadClass(UObject::StaticClass(), nullptr, u"KWindow.KProbeWnd"), nullptr);
}

TEST_F(ObjectRegistry, IsChildOfAndIsAFollowTheSuperClassChain) {
    EXPECT_TRUE(KProbeButton::StaticClass()->IsChildOf(KProbeWnd::StaticClass()));
    EXPECT_TRUE(KProbeButton::StaticClass()->IsChildOf(UObject::StaticClass()));
    // A class counts as its own child, so IsChildOf cannot be used to test for a strict subclass.
    // A null base answers false.
    EXPECT_TRUE(KProbeWnd::StaticClass()->IsChildOf(KProbeWnd::StaticClass()));
    EXPECT_FALSE(KProbeWnd::StaticClass()->IsChildOf(KProbeButton::StaticClass()));
    EXPECT_FALSE(KProbeWnd::StaticClass()->IsChildOf(nullptr));

    KProbeButton* button = ConstructObject<KProbeButton>();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->IsA(KProbeWnd::StaticClass()));
    EXPECT_FALSE(button->IsA(UProbeAbstract::StaticClass()));
    // Cast answers the same object when the class fits, and null both for an unrelated class and
    // for a null object.
    EXPECT_EQ(Cast<KProbeWnd>(button), button);
    EXPECT_EQ(Cast<UProbeAbstract>(button), nullptr);
    EXPECT_EQ(Cast<KProbeWnd>((UObject*)nullptr), nullptr);
    // ConstructObject of a class that is not a T answers null.
    EXPECT_EQ(ConstructObject<KProbeButton>(KProbeWnd::StaticClass()), nullptr);
}

TEST_F(ObjectRegistry, NativeTableIsSearchedUpTheClassChain) {
    // Only a holder for two member functions of the right signature: no object of it is made, and
    // the functions are compared, not called.
    struct FNatives : UObject {
        void execA(FFrame&, void*) {}
        void execB(FFrame&, void*) {}
    };
    Native a = static_cast<Native>(&FNatives::execA);
    Native b = static_cast<Native>(&FNatives::execB);
    UClass* wnd = KProbeWnd::StaticClass();
    UClass* button = KProbeButton::StaticClass();
    // Counted relative to the start, so natives the class already holds do not matter.
    INT before = wnd->Natives.Num();
    wnd->AddNative(FName(u"ProbeNativeA"), a);
    button->AddNative(FName(u"ProbeNativeB"), a);
    button->AddNative(FName(u"ProbeNativeB"), b);  // replaces
    // Only ProbeNativeA went into this table; the button's natives stay in its own, which is why
    // the parent cannot find ProbeNativeB further down.
    EXPECT_EQ(wnd->Natives.Num(), before + 1);
    EXPECT_TRUE(button->FindNative(FName(u"probenativea")) == a);
    EXPECT_TRUE(button->FindNative(FName(u"ProbeNativeB")) == b);
    EXPECT_TRUE(wnd->FindNative(FName(u"ProbeNativeB")) == nullptr);
    EXPECT_TRUE(wnd->FindNative(FName(u"NoSuchNative")) == nullptr);
}

TEST_F(ObjectRegistry, AbstractClassesAndBadNamesAreNotConstructed) {
    // Having no construct function is what marks the class as one that cannot be made.
    EXPECT_EQ(UProbeAbstract::StaticClass()->ClassConstructor, nullptr);
    Log->ExpectLine(u"StaticConstructObject: class ProbeAbstract cannot be constructed");
    Log->ExpectLine(u"StaticConstructObject: no class given");
    Log->ExpectLine(u"StaticConstructObject: object name A.B contains '.'");
    Log->ExpectLine(u"StaticConstructObject: class Class cannot be constructed");
    EXPECT_EQ(UObject::StaticConstructObject(UProbeAbstract::StaticClass()), nullptr);
    EXPECT_EQ(UObject::StaticConstructObject(nullptr), nullptr);
    EXPECT_EQ(UObject::StaticConstructObject(KProbeWnd::StaticClass(), nullptr, FName(u"A.B")), nullptr);
    EXPECT_EQ(UObject::StaticConstructObject(UClass::StaticClass()), nullptr);
    // Count matches part of a line, so this takes in the lines for ProbeAbstract and for Class,
    // but not the ones for the missing class and the bad name.
    EXPECT_EQ(Log->Count(u"cannot be constructed"), 2);
}

}  // namespace

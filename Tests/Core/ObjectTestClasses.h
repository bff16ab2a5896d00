// Test-only classes of the object system tests, registered in the package "KWindow".
#pragma once

#include "KWindowTestEnv.h"

// Registered as "KWindow.ProbeWnd": records what its constructor saw and counts Destroy calls.
class KProbeWnd : public UObject {
    DECLARE_CLASS(KProbeWnd, UObject, 0, KWindow)
    KProbeWnd() : ConstructedName(GetName()), ConstructedClass(GetClass()) {}
    ~KProbeWnd() override { ConditionalDestroy(); }
    void Destroy() override {
        ++DestroyCount;
        Super::Destroy();
    }
    void AddReferencedObjects(TArray<UObject*>& out) override {
        if (Ref) out.AddItem(Ref);
    }
    FString ConstructedName;
    UClass* ConstructedClass;
    UObject* Ref = nullptr;
    static inline INT DestroyCount = 0;
};

// Registered as "KWindow.ProbeButton", a subclass of ProbeWnd.
class KProbeButton : public KProbeWnd {
    DECLARE_CLASS(KProbeButton, KProbeWnd, 0x400000, KWindow)
};

// Abstract: registered without a construct function.
class UProbeAbstract : public UObject {
    DECLARE_CLASS(UProbeAbstract, UObject, 0, KWindow)
    virtual void Run() = 0;
};

// Base fixture of the object tests: every test starts and ends with no objects of its own.
class ObjectTestBase : public KWindowTest {
protected:
    void SetUp() override {
        KWindowTest::SetUp();
        appResetObjects();
        KProbeWnd::DestroyCount = 0;
    }
    void TearDown() override {
        appResetObjects();
        KWindowTest::TearDown();
    }
};

#include "ObjectTestClasses.h"

#include <vector>

namespace {

class ObjectLifecycle : public ObjectTestBase {};

TEST_F(ObjectLifecycle, ConstructionInTheTransientPackageWithUniqueNames) {
    KProbeWnd* a = ConstructObject<KProbeWnd>();
    KProbeWnd* b = ConstructObject<KProbeWnd>(KProbeWnd::StaticClass(), GetTransientPackage());
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->GetOuter(), GetTransientPackage());
    EXPECT_TRUE(a->GetPathName().Equals(u"Transient.ProbeWnd_0"));
    EXPECT_TRUE(b->GetFullName().Equals(u"ProbeWnd Transient.ProbeWnd_1"));
    // The constructor already sees the object's identity.
    EXPECT_TRUE(a->ConstructedName.Equals(u"ProbeWnd_0"));
    EXPECT_EQ(a->ConstructedClass, KProbeWnd::StaticClass());
    // Flags given to the construction are kept.
    UObject* flagged = UObject::StaticConstructObject(KProbeWnd::StaticClass(), nullptr, NAME_None, RF_NotForGC);
    EXPECT_TRUE(flagged->GetFlags() & RF_NotForGC);
    // After a reset the names start over.
    appResetObjects();
    EXPECT_TRUE(ConstructObject<KProbeWnd>()->GetPathName().Equals(u"Transient.ProbeWnd_0"));
}

TEST_F(ObjectLifecycle, PackagesGroupsAndPathLookups) {
    UPackage* group = UObject::CreatePackage(nullptr, u"ProbePkg.Group");
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->GetPathName().Equals(u"ProbePkg.Group"));
    UPackage* top = UObject::FindPackage(nullptr, u"ProbePkg");
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(group->GetOuter(), top);
    EXPECT_EQ(UObject::CreatePackage(nullptr, u"probepkg.GROUP"), group);  // found, not made again

    UObject* item = UObject::StaticConstructObject(KProbeButton::StaticClass(), group, FName(u"Item"));
    UObject* other = UObject::StaticConstructObject(KProbeWnd::StaticClass(), top, FName(u"Item"));
    ASSERT_TRUE(item && other);
    EXPECT_TRUE(item->GetPathName().Equals(u"ProbePkg.Group.Item"));
    EXPECT_TRUE(item->GetFullName().Equals(u"ProbeButton ProbePkg.Group.Item"));
    EXPECT_TRUE(item->GetPathName(top).Equals(u"Group.Item"));
    EXPECT_EQ(item->GetOutermost(), top);
    EXPECT_TRUE(item->IsIn(top));
    EXPECT_FALSE(top->IsIn(item));

    struct Case {
        UClass* cls;
        UObject* outer;
        const TCHAR* path;
        UBOOL exact;
        UObject* expected;
    };
    UClass* wnd = KProbeWnd::StaticClass();
    const Case cases[] = {
        {wnd, nullptr, u"ProbePkg.Group.Item", 0, item},
        {wnd, nullptr, u"probepkg.group.ITEM", 0, item},       // letter case ignored
        {wnd, nullptr, u"ProbePkg.Item", 0, other},
        {wnd, top, u"Group.Item", 0, item},                   // relative to an outer
        {wnd, group, u"Item", 0, item},
        {wnd, ANY_PACKAGE, u"Item", 0, item},                 // the oldest of that name anywhere
        {wnd, ANY_PACKAGE, u"Item", 1, other},
        {KProbeButton::StaticClass(), ANY_PACKAGE, u"Item", 0, item},
        {wnd, ANY_PACKAGE, u"ProbePkg.Group.Item", 0, item},  // a dotted path from the top
        {nullptr, nullptr, u"ProbePkg.Group", 0, group},
        {wnd, nullptr, u"ProbePkg.Group.Item", 1, nullptr},   // exact class refuses the subclass
        {UPackage::StaticClass(), nullptr, u"ProbePkg.Group.Item", 0, nullptr},
        {wnd, nullptr, u"Item", 0, nullptr},                  // not a top-level object
        {wnd, nullptr, u"ProbePkg..Item", 0, nullptr},
        {wnd, nullptr, u".Item", 0, nullptr},
        {wnd, nullptr, u"ProbePkg.Group.", 0, nullptr},
        {wnd, nullptr, u"", 0, nullptr},
        {wnd, nullptr, nullptr, 0, nullptr},
        {wnd, nullptr, u"ProbePkg.Missing.Item", 0, nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UObject::StaticFindObject(c.cls, c.outer, c.path, c.exact), c.expected)
            << (c.path ? appToUtf8(c.path) : std::string("(null)"));

    // A name is unique within its outer.
    Log->ExpectLine(u"StaticConstructObject: ProbeButton ProbePkg.Group.Item is already in use");
    EXPECT_EQ(UObject::StaticConstructObject(KProbeWnd::StaticClass(), group, FName(u"ITEM")), nullptr);
    // A package name that another object holds.
    Log->ExpectLine(u"CreatePackage: ProbeWnd ProbePkg.Item is not a package");
    Log->ExpectLine(u"CreatePackage: invalid package name 'A..B'");
    EXPECT_EQ(UObject::CreatePackage(nullptr, u"ProbePkg.Item"), nullptr);
    EXPECT_EQ(UObject::CreatePackage(nullptr, u"A..B"), nullptr);
    Log->ExpectLine(u"CreatePackage: invalid package name 'A.none'");
    EXPECT_EQ(UObject::CreatePackage(nullptr, u"A.none"), nullptr);  // "None" names no object
}

TEST_F(ObjectLifecycle, LoadersAreAskedOnlyForMissingObjects) {
    UPackage* pkg = UObject::CreatePackage(nullptr, u"Default");
    TArray<FString> asked;
    INT id = UObject::RegisterLoader([&](UClass* cls, const FString& path, DWORD flags) -> UObject* {
        asked.AddItem(path);
        if (path == u"Default.BlackTexture")
            return UObject::StaticConstructObject(cls, pkg, FName(u"BlackTexture"), RF_NotForGC);
        if (path == u"Default.Wrong") return UObject::StaticConstructObject(UObject::StaticClass(), pkg, FName(u"Wrong"));
        return nullptr;
    });
    UClass* wnd = KProbeWnd::StaticClass();
    UObject* black = UObject::StaticLoadObject(wnd, nullptr, u"Default.BlackTexture", nullptr, 1);
    ASSERT_NE(black, nullptr);
    EXPECT_TRUE(black->GetFullName().Equals(u"ProbeWnd Default.BlackTexture"));
    // Loaded objects are found afterwards without asking the loader again; a relative name is
    // handed to the loader as a full path.
    EXPECT_EQ(UObject::StaticLoadObject(wnd, pkg, u"BlackTexture"), black);
    EXPECT_EQ(UObject::StaticLoadObject(wnd, pkg, u"Missing"), nullptr);
    Log->ExpectLine(u"StaticLoadObject: the loader answered Object Default.Wrong for 'Default.Wrong', which is not a ProbeWnd");
    EXPECT_EQ(UObject::StaticLoadObject(wnd, nullptr, u"Default.Wrong"), nullptr);
    ASSERT_EQ(asked.Num(), 3);
    EXPECT_TRUE(asked[0].Equals(u"Default.BlackTexture"));
    EXPECT_TRUE(asked[1].Equals(u"Default.Missing"));
    EXPECT_EQ(Log->Count(u"Failed to load 'Default.Missing': no ProbeWnd of that name"), 1);
    // Asked again, the loaders are asked again, but the log names the path only once; the
    // requests are counted.
    EXPECT_EQ(UObject::StaticLoadObject(wnd, pkg, u"Missing"), nullptr);
    EXPECT_EQ(UObject::StaticLoadObject(wnd, nullptr, u"Default.Missing"), nullptr);
    EXPECT_EQ(Log->Count(u"Failed to load 'Default.Missing'"), 1);
    EXPECT_EQ(UObject::MissingObjectRequests(u"ProbeWnd", u"Default.Missing"), 3);
    EXPECT_EQ(UObject::MissingObjectRequests(u"ProbeWnd", u"Default.BlackTexture"), 0);
    asked.Empty();

    UObject::UnregisterLoader(id);
    EXPECT_EQ(UObject::StaticLoadObject(wnd, nullptr, u"Default.Other"), nullptr);
    EXPECT_EQ(asked.Num(), 0);
}

TEST_F(ObjectLifecycle, GarbageCollectionSparesKeptObjectsAndWhatTheyReach) {
    UPackage* pkg = UObject::CreatePackage(nullptr, u"GcPkg");
    auto make = [&](const TCHAR* name, DWORD flags) {
        return static_cast<KProbeWnd*>(UObject::StaticConstructObject(KProbeWnd::StaticClass(), pkg, FName(name), flags));
    };
    KProbeWnd* plain = make(u"Plain", 0);
    KProbeWnd* flagged = make(u"Flagged", RF_NotForGC);
    KProbeWnd* rooted = make(u"Rooted", 0);
    rooted->AddToRoot();
    KProbeWnd* callerKept = make(u"CallerKept", 0x00010000);
    KProbeWnd* referenced = make(u"Referenced", 0);
    rooted->Ref = referenced;
    UPackage* innerPkg = UObject::CreatePackage(nullptr, u"GcInner");
    KProbeWnd* inInner = static_cast<KProbeWnd*>(
        UObject::StaticConstructObject(KProbeWnd::StaticClass(), innerPkg, FName(u"Kept"), RF_NotForGC));
    UObject* transientPlain = UObject::StaticConstructObject(UObject::StaticClass());

    EXPECT_EQ(UObject::CollectGarbage(0x00010000), 2);
    EXPECT_FALSE(UObject::IsValidObject(plain));
    EXPECT_FALSE(UObject::IsValidObject(transientPlain));
    EXPECT_EQ(KProbeWnd::DestroyCount, 1);
    for (UObject* o : {(UObject*)flagged, (UObject*)rooted, (UObject*)callerKept, (UObject*)referenced,
                       (UObject*)inInner, (UObject*)innerPkg, (UObject*)pkg})
        EXPECT_TRUE(UObject::IsValidObject(o)) << appToUtf8(*o->GetFullName());
    EXPECT_EQ(UObject::StaticFindObject(nullptr, nullptr, u"GcPkg.Plain"), nullptr);

    // Without the caller's flag, with the root and the keep flag gone.
    flagged->ClearFlags(RF_NotForGC);
    rooted->RemoveFromRoot();
    EXPECT_EQ(UObject::CollectGarbage(0), 5);  // flagged, rooted, callerKept, referenced and their package
    EXPECT_EQ(KProbeWnd::DestroyCount, 5);
    EXPECT_FALSE(UObject::IsValidObject(pkg));
    EXPECT_TRUE(UObject::IsValidObject(inInner));
    EXPECT_TRUE(UObject::IsValidObject(innerPkg));
    EXPECT_TRUE(UObject::IsValidObject(KProbeWnd::StaticClass()));
}

TEST_F(ObjectLifecycle, DeleteRunsDestroyOnceAndLeavesNoDanglingOuter) {
    UPackage* pkg = UObject::CreatePackage(nullptr, u"DelPkg");
    KProbeWnd* wnd = static_cast<KProbeWnd*>(UObject::StaticConstructObject(KProbeWnd::StaticClass(), pkg, FName(u"Wnd")));
    UObject* inner = UObject::StaticConstructObject(UObject::StaticClass(), wnd, FName(u"Inner"));
    UObject* clash = UObject::StaticConstructObject(UObject::StaticClass(), nullptr, FName(u"Inner"));
    wnd->AddToRoot();
    wnd->ConditionalDestroy();
    wnd->ConditionalDestroy();
    EXPECT_EQ(KProbeWnd::DestroyCount, 1);
    EXPECT_FALSE(wnd->IsRooted());  // the base Destroy leaves the root set
    delete wnd;
    EXPECT_EQ(KProbeWnd::DestroyCount, 1);
    EXPECT_FALSE(UObject::IsValidObject(wnd));
    EXPECT_EQ(UObject::StaticFindObject(nullptr, nullptr, u"DelPkg.Wnd"), nullptr);
    // The inner object moved to the transient package, under a new name since "Inner" is taken.
    ASSERT_TRUE(UObject::IsValidObject(inner));
    EXPECT_EQ(inner->GetOuter(), GetTransientPackage());
    EXPECT_TRUE(inner->GetPathName().Equals(u"Transient.Object_0"));
    EXPECT_EQ(UObject::StaticFindObject(nullptr, GetTransientPackage(), u"Inner"), clash);

    // A plain delete of a class that calls ConditionalDestroy in its destructor runs its Destroy.
    delete ConstructObject<KProbeWnd>();
    EXPECT_EQ(KProbeWnd::DestroyCount, 2);
}

// The number of a made name that went with its object is taken again by the next object of the
// class, smallest first, before the class's next new number; a number whose name another object
// took meanwhile is passed over.
TEST_F(ObjectLifecycle, MadeNamesOfGoneObjectsAreTakenAgainSmallestFirst) {
    std::vector<KProbeWnd*> made;
    for (INT i = 0; i < 70; ++i) made.push_back(ConstructObject<KProbeWnd>());
    ASSERT_TRUE(made.back()->GetName() == FString(u"ProbeWnd_69"));
    for (INT gone : {65, 3, 40, 1, 7}) delete made[(size_t)gone];
    // "ProbeWnd_7" is given by name to another object while its number is free.
    UObject* named = UObject::StaticConstructObject(UObject::StaticClass(), nullptr, FName(u"ProbeWnd_7"));
    ASSERT_TRUE(named);
    const char* expected[] = {"ProbeWnd_1", "ProbeWnd_3", "ProbeWnd_40", "ProbeWnd_65", "ProbeWnd_70", "ProbeWnd_71"};
    for (const char* name : expected) {
        KProbeWnd* next = ConstructObject<KProbeWnd>();
        ASSERT_TRUE(next);
        EXPECT_EQ(FString(next->GetName()).ToUtf8(), name);
    }
    // A number freed again after it was taken again comes back once more.
    KProbeWnd* again = Cast<KProbeWnd>(UObject::StaticFindObject(KProbeWnd::StaticClass(), nullptr, u"Transient.ProbeWnd_40"));
    ASSERT_TRUE(again);
    delete again;
    EXPECT_EQ(FString(ConstructObject<KProbeWnd>()->GetName()).ToUtf8(), "ProbeWnd_40");
}

// Objects that move to the transient package when their outer dies are found by their new
// paths, and so are the objects inside them; their old paths find nothing.
TEST_F(ObjectLifecycle, MovedObjectsAndTheirInnersAreFoundByTheirNewPaths) {
    UPackage* pkg = UObject::CreatePackage(nullptr, u"MovePkg");
    UObject* group = UObject::StaticConstructObject(UObject::StaticClass(), pkg, FName(u"Group"));
    UObject* leaf = UObject::StaticConstructObject(KProbeWnd::StaticClass(), group, FName(u"Leaf"));
    ASSERT_TRUE(group && leaf);
    EXPECT_EQ(UObject::StaticFindObject(nullptr, nullptr, u"MovePkg.Group.Leaf"), leaf);
    delete pkg;
    ASSERT_TRUE(UObject::IsValidObject(leaf));
    ASSERT_EQ(group->GetOuter(), GetTransientPackage());
    struct Case {
        UObject* outer;
        const TCHAR* path;
        UObject* expected;
    };
    const Case cases[] = {
        {nullptr, u"Transient.Group.Leaf", leaf},
        {nullptr, u"transient.group", group},
        {GetTransientPackage(), u"Group.Leaf", leaf},
        {group, u"Leaf", leaf},
        {ANY_PACKAGE, u"Leaf", leaf},
        {ANY_PACKAGE, u"GROUP", group},  // now directly in the transient package
        {ANY_PACKAGE, u"Transient.Group.Leaf", leaf},
        {nullptr, u"MovePkg.Group.Leaf", nullptr},
        {nullptr, u"MovePkg.Group", nullptr},
        {nullptr, u"Group.Leaf", nullptr},
        {GetTransientPackage(), u"Leaf", nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UObject::StaticFindObject(nullptr, c.outer, c.path), c.expected) << appToUtf8(c.path);
    delete leaf;
    EXPECT_EQ(UObject::StaticFindObject(nullptr, nullptr, u"Transient.Group.Leaf"), nullptr);
    EXPECT_EQ(UObject::StaticFindObject(nullptr, ANY_PACKAGE, u"Leaf"), nullptr);
}

// Objects moved out of a dying outer into the transient package never share a name there: a
// moved object whose name is taken gets a made name that none of the others (moved before or
// after it, or there already) holds. Both orders of the moved objects are made.
TEST_F(ObjectLifecycle, ObjectsMovedIntoTheTransientPackageKeepDistinctNames) {
    for (bool givenNameFirst : {true, false}) {
        UPackage* pkg = UObject::CreatePackage(nullptr, u"ClashPkg");
        UObject* resident = UObject::StaticConstructObject(UObject::StaticClass(), nullptr, FName(u"Clash"));
        std::vector<UObject*> moved;
        for (const TCHAR* name : givenNameFirst ? std::vector<const TCHAR*>{u"Object_0", u"Clash"}
                                                : std::vector<const TCHAR*>{u"Clash", u"Object_0"})
            moved.push_back(UObject::StaticConstructObject(UObject::StaticClass(), pkg, FName(name)));
        ASSERT_TRUE(resident && moved[0] && moved[1]);
        delete pkg;
        const std::vector<UObject*> all = {resident, moved[0], moved[1]};
        for (UObject* o : all) {
            ASSERT_EQ(o->GetOuter(), GetTransientPackage());
            EXPECT_EQ(UObject::StaticFindObject(nullptr, GetTransientPackage(), o->GetName()), o) << appToUtf8(o->GetName());
            EXPECT_EQ(UObject::StaticFindObject(nullptr, ANY_PACKAGE, o->GetName()), o) << appToUtf8(o->GetName());
        }
        EXPECT_NE(FString(moved[0]->GetName()), FString(moved[1]->GetName()));
        EXPECT_TRUE(FString(resident->GetName()).Equals(u"Clash"));
        for (UObject* o : all) delete o;
    }
}

// A plain name asked for in any package answers the oldest object of that name (and class),
// whether it lies directly in the transient package or elsewhere.
TEST_F(ObjectLifecycle, APlainNameInAnyPackageAnswersTheOldestWhereverItLies) {
    UPackage* pkg = UObject::CreatePackage(nullptr, u"TwinPkg");
    UObject* transientFirst = UObject::StaticConstructObject(UObject::StaticClass(), nullptr, FName(u"TwinA"));
    UObject* packagedSecond = UObject::StaticConstructObject(KProbeWnd::StaticClass(), pkg, FName(u"TwinA"));
    UObject* packagedFirst = UObject::StaticConstructObject(UObject::StaticClass(), pkg, FName(u"TwinB"));
    UObject* transientSecond = UObject::StaticConstructObject(KProbeWnd::StaticClass(), nullptr, FName(u"TwinB"));
    ASSERT_TRUE(transientFirst && packagedSecond && packagedFirst && transientSecond);
    struct Case {
        UClass* cls;
        const TCHAR* name;
        UBOOL exact;
        UObject* expected;
    };
    const Case cases[] = {
        {nullptr, u"twina", 0, transientFirst},
        {nullptr, u"TWINB", 0, packagedFirst},
        {KProbeWnd::StaticClass(), u"TwinA", 0, packagedSecond},
        {KProbeWnd::StaticClass(), u"TwinB", 0, transientSecond},
        {UObject::StaticClass(), u"TwinA", 1, transientFirst},
        {UObject::StaticClass(), u"TwinB", 1, packagedFirst},
        {KProbeButton::StaticClass(), u"TwinA", 0, nullptr},
        {nullptr, u"TwinC", 0, nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UObject::StaticFindObject(c.cls, ANY_PACKAGE, c.name, c.exact), c.expected) << appToUtf8(c.name);
    delete transientFirst;
    EXPECT_EQ(UObject::StaticFindObject(nullptr, ANY_PACKAGE, u"TwinA"), packagedSecond);
    delete packagedFirst;
    EXPECT_EQ(UObject::StaticFindObject(nullptr, ANY_PACKAGE, u"TwinB"), transientSecond);
}

TEST_F(ObjectLifecycle, IteratorVisitsLiveObjectsOfTheClassAndSurvivesDeletion) {
    KProbeWnd* a = ConstructObject<KProbeWnd>();
    KProbeButton* b = ConstructObject<KProbeButton>();
    UObject* plain = UObject::StaticConstructObject(UObject::StaticClass());
    KProbeWnd* c = ConstructObject<KProbeWnd>();
    INT buttons = 0;
    for (TObjectIterator<KProbeButton> it; it; ++it) ++buttons;
    EXPECT_EQ(buttons, 1);

    // At the first object visited, delete it and one of the two not visited yet; the iteration
    // goes on and visits only the one left.
    TArray<UObject*> seen;
    UObject* victim = nullptr;
    for (TObjectIterator<KProbeWnd> it; it; ++it) {
        KProbeWnd* current = *it;
        seen.AddItem(current);
        if (!victim) {
            for (UObject* o : {(UObject*)a, (UObject*)b, (UObject*)c})
                if (o != current) {
                    victim = o;
                    break;
                }
            delete victim;
        }
        delete current;
    }
    EXPECT_EQ(seen.Num(), 2);
    EXPECT_FALSE(seen.ContainsItem(victim));
    EXPECT_FALSE(seen.ContainsItem(plain));
    EXPECT_TRUE(UObject::IsValidObject(plain));
    for (UObject* o : {(UObject*)a, (UObject*)b, (UObject*)c}) EXPECT_FALSE(UObject::IsValidObject(o));
}

TEST_F(ObjectLifecycle, ResetSparesRegisteredClassesAndPackages) {
    UPackage* pkg = UObject::CreatePackage(nullptr, u"ResetPkg");
    UObject* obj = UObject::StaticConstructObject(KProbeWnd::StaticClass(), pkg, FName(u"X"), RF_NotForGC);
    obj->AddToRoot();
    appResetObjects();
    EXPECT_FALSE(UObject::IsValidObject(pkg));
    EXPECT_FALSE(UObject::IsValidObject(obj));
    EXPECT_EQ(UObject::FindPackage(nullptr, u"ResetPkg"), nullptr);
    EXPECT_NE(UObject::FindPackage(nullptr, u"KWindow"), nullptr);
    EXPECT_EQ(UObject::StaticLoadClass(UObject::StaticClass(), nullptr, u"KWindow.ProbeWnd"), KProbeWnd::StaticClass());
    EXPECT_TRUE(UObject::IsValidObject(GetTransientPackage()));
}

}  // namespace

// Natives found by their exported names: the sample module's native through dlsym, and the
// module's exports against the binding manifest.
#include "KWindowTestEnv.h"
#include "../../UIScript/NativeManifest.h"
#include "ScriptBinding.h"
#include "ScriptCallBuilder.h"
#include "ScriptTestSupport.h"

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// What the completeness rule finds wrong, one line per fault in manifest order: a native of a
// class marked complete that the module does not export, and a class that exports every native
// of its own but is not marked complete.
std::vector<std::string> CompletenessFaults(const std::vector<FManifestNative>& natives,
                                            const std::set<std::string>& complete,
                                            const std::set<std::string>& exported) {
    std::vector<std::string> faults;
    std::vector<std::string> order;
    // Starts as true when a class is first seen and is cleared for good by any native that is not
    // exported.
    std::map<std::string, bool> everyExported;
    for (const FManifestNative& n : natives) {
        const std::string cls = n.Class;
        const bool found = exported.count(cls + "." + n.Name) != 0;
        // Has to run before the next line: clearing the flag first would create the map entry, and
        // the class would then never get into order. The separate list is needed because the map
        // sorts by name, not by manifest position.
        if (!everyExported.count(cls)) order.push_back(cls), everyExported[cls] = true;
        if (!found) everyExported[cls] = false;
        if (!found && complete.count(cls)) faults.push_back("native of a complete class not exported: " + cls + "." + n.Name);
    }
    // A second pass, since whether every native is exported is known only after the whole manifest
    // has been read. A class without natives never gets into order, so a mark on such a class is
    // not reported here.
    for (const std::string& cls : order)
        if (everyExported[cls] && !complete.count(cls))
            faults.push_back("every native of " + cls + " is exported: mark it KW_COMPLETE(" + cls + ") in NativeManifest.def");
    return faults;
}

class ScriptBindingTest : public KWindowTest {};

TEST(ScriptBindingCompleteness, FindsMissingNativesOfCompleteClassesAndUnmarkedCompleteOnes) {
    // UA has two natives so that it can be exported in part; UB and UC are either whole or empty.
    const std::vector<FManifestNative> natives = {{"UA", "One"}, {"UA", "Two"}, {"UB", "One"}, {"UC", "One"}};
    // In "two misses in manifest order" only UB.One is exported while UA and UC are marked. The
    // first pass reports UA.One, UA.Two and UC.One, and the second then adds the unmarked but
    // whole UB. Missing natives thus come before missing marks, whatever the class order.
    struct Case {
        const char* Name;
        std::set<std::string> Complete;
        std::set<std::string> Exported;
        std::vector<std::string> Faults;
    } cases[] = {
        {"marks agree with the exports", {"UA"}, {"UA.One", "UA.Two", "UB.One"}, {"every native of UB is exported: mark it KW_COMPLETE(UB) in NativeManifest.def"}},
        {"every complete class whole, the rest partial or empty", {"UA", "UB"}, {"UA.One", "UA.Two", "UB.One"}, {}},
        {"a complete class misses a native", {"UA", "UB"}, {"UA.One", "UB.One"}, {"native of a complete class not exported: UA.Two"}},
        {"two misses in manifest order", {"UA", "UC"}, {"UB.One"},
         {"native of a complete class not exported: UA.One", "native of a complete class not exported: UA.Two",
          "native of a complete class not exported: UC.One", "every native of UB is exported: mark it KW_COMPLETE(UB) in NativeManifest.def"}},
        {"nothing marked, nothing exported", {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(CompletenessFaults(natives, c.Complete, c.Exported), c.Faults);
    }
}

TEST_F(ScriptBindingTest, SampleNativeFoundByItsExportedNameIsTheRegisteredOne) {
    FScriptBinder binder;
    ASSERT_TRUE(binder.Open(BuiltLibraryPath("libScriptSampleModule.so")));

    // The binder is asked by the C++ name with its U, while the class's own name and path are
    // without it.
    UClass* cls = binder.FindAutoClass(u"UScriptSample");
    ASSERT_NE(cls, nullptr);
    EXPECT_EQ(FString(cls->GetName()), FString(u"ScriptSample"));
    EXPECT_EQ(cls->GetPathName(), FString(u"ScriptSample.ScriptSample"));
    // Loading by path must give the very class object the binder found, not a second one.
    EXPECT_EQ(UObject::StaticLoadClass(UObject::StaticClass(), nullptr, u"ScriptSample.ScriptSample"), cls);

    Native bound = binder.FindNative(u"UScriptSample", u"Sample");
    ASSERT_NE(bound, nullptr);
    // The function behind the exported symbol and the one registered with the class must be the
    // same, so calls through either run the same code.
    EXPECT_TRUE(bound == cls->FindNative(FName(u"Sample")));
    EXPECT_EQ(binder.FindNative(u"UScriptSample", u"Missing"), nullptr);
    // The native exists, but under another class: both names have to match.
    EXPECT_EQ(binder.FindNative(u"UOtherClass", u"Sample"), nullptr);

    TArray<FString> exports;
    ASSERT_TRUE(FScriptBinder::ListExports(binder.Path(), "int", exports));
    // The symbol is "int", the C++ class name, "exec" and the native's name joined together. The
    // exact comparison also shows that the module exports nothing else with that prefix.
    EXPECT_EQ(exports, (TArray<FString>{FString(u"intUScriptSampleexecSample")}));

    // int Sample(int Count, string Text, out int Length, optional int Step = 7)
    UObject* object = UObject::StaticConstructObject(cls);
    ASSERT_NE(object, nullptr);
    // With the step omitted the native uses its default: 6 * 7 = 42. With step 2 it is 6 * 2 = 12.
    // A count of -1 writes no result, so Expected is not looked at there.
    struct Case {
        INT Count;
        bool GiveStep;
        INT Step;
        bool WritesResult;
        INT Expected;
    } cases[] = {{6, false, 0, true, 42}, {6, true, 2, true, 12}, {-1, false, 0, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Count);
        // Starts at a value no text length can have, so the 4 for "four" proves that the native
        // wrote it. That holds for the negative count too, because the length is stored before the
        // early return.
        INT length = -5;
        FScriptCall call;
        call.Value(c.Count).Value(FString(u"four")).OutRef(length);
        // An omitted argument still takes its place in the call, which is why ParamsRead is 4 in
        // every case.
        if (c.GiveStep) call.Value(c.Step);
        else call.Omitted();
        // The debug info follows the end of the parameters. The native has to read past both, or
        // ConsumedAll would fail.
        call.End().DebugInfo();
        FScriptResult result(ST_Int);
        auto out = call.Invoke(object, bound, result, u"Sample");
        EXPECT_EQ(length, 4);
        // Tells "no result written" apart from a written 0, which the value alone could not do.
        EXPECT_EQ(result.WroteResult(), c.WritesResult);
        if (c.WritesResult) {
            EXPECT_EQ(result.As<INT>(), c.Expected);
        }
        EXPECT_EQ(out.ParamsRead, 4);
        EXPECT_EQ(out.DebugInfoSteps, 1);
        EXPECT_TRUE(out.ConsumedAll());
    }
    // Deleted while the binder is still in scope, since the library it opened holds the object's
    // code.
    delete object;
}

TEST_F(ScriptBindingTest, NativesAreRegisteredByNameNeverByNumber) {
    Log->ExpectLine(u"native number 112 refused");
    // Registration by number is refused with 0 and a log line, so a native can be reached only
    // through the names built below.
    EXPECT_EQ(GRegisterNative(112, nullptr), 0);
    EXPECT_EQ(appNativeSymbolName(u"UUIScript", u"RequestSellItem"), FString(u"intUUIScriptexecRequestSellItem"));
    EXPECT_EQ(appAutoclassSymbolName(u"UUIScript"), FString(u"autoclassUUIScript"));
}

TEST_F(ScriptBindingTest, MissingModuleIsAFailureWithALogLine) {
    FScriptBinder binder;
    Log->ExpectLine(u"Failed to load module");
    // The path lies in the test's game folder, where no such library exists. The binder stays
    // usable after the failure, and its lookups answer null.
    EXPECT_FALSE(binder.Open(FString(appFromUtf8(GameDir().c_str()).c_str()) + u"/libNothing.so"));
    EXPECT_EQ(binder.FindNative(u"UScriptSample", u"Sample"), nullptr);
    TArray<FString> exports;
    Log->ExpectLine(u"Cannot list the exports");
    // The file has the ELF magic but ends right after it, so checking the first four bytes is not
    // enough to reject it. The literal is split because E is a hex digit and would be read into
    // the \x7f escape.
    WriteGameFile("System/NotElf.so", "\x7f" "ELF but no more");
    EXPECT_FALSE(FScriptBinder::ListExports(FString(appFromUtf8(GameDir().c_str()).c_str()) + u"/System/NotElf.so", "int", exports));
    EXPECT_EQ(exports.Num(), 0);
}

TEST_F(ScriptBindingTest, ManifestIsOneConsistentTable) {
    std::set<std::string> classes;
    std::map<std::string, INT> perClass;
    for (const auto& c : GManifestClasses) {
        // insert reports false in second when the name is already there, which is how a duplicate
        // row shows up.
        EXPECT_TRUE(classes.insert(c.Name).second) << c.Name;
        EXPECT_STREQ(c.Package, "KWindow") << c.Name;
    }
    // A separate loop, because a class may be listed before its base. UObject and UInteractions
    // are the two bases allowed from outside the table.
    for (const auto& c : GManifestClasses) {
        std::string base = c.Base;
        EXPECT_TRUE(classes.count(base) || base == "UObject" || base == "UInteractions") << c.Name << " : " << base;
    }
    std::set<std::string> natives;
    for (const auto& n : GManifestNatives) {
        EXPECT_TRUE(classes.count(n.Class)) << n.Class;
        // The key includes the class, so different classes may declare natives of the same name.
        EXPECT_TRUE(natives.insert(std::string(n.Class) + "." + n.Name).second) << n.Class << "." << n.Name;
        ++perClass[n.Class];
    }
    // Adding or removing a manifest row means changing these totals, and the count of its class
    // where that is checked below.
    EXPECT_EQ(GManifestNativeCount, 813);
    EXPECT_EQ(GManifestClassCount, 87);
    EXPECT_EQ((INT)perClass.size(), 86); // every class but the data manager base declares natives
    // A few classes whose native counts anchor the table.
    EXPECT_EQ(perClass["UUIScript"], 243);
    EXPECT_EQ(perClass["UUIEventManager"], 13);
    EXPECT_EQ(perClass["UWindowHandle"], 44);
    EXPECT_EQ(perClass["UUIAPI_WINDOW"], 35);
    EXPECT_EQ(perClass["UPartyMatchAPI"], 11);
    EXPECT_EQ(perClass["UUIDATA_QUEST"], 21);
    // A complete class is a manifest class that declares natives, marked once.
    std::set<std::string> complete;
    for (const char* c : GManifestCompleteClasses) {
        EXPECT_TRUE(complete.insert(c).second) << "marked complete twice: " << c;
        EXPECT_TRUE(perClass.count(c)) << "marked complete but declares no natives: " << c;
    }
}

// Every native that libKWindow.so exports is in the manifest under its class; the manifest's
// classes that export natives export their class too, registered with the manifest's base.
TEST_F(ScriptBindingTest, ModuleExportsOnlyManifestNatives) {
    const FString path = BuiltLibraryPath("libKWindow.so");
    FScriptBinder binder;
    ASSERT_TRUE(binder.Open(path));

    std::map<std::string, const FManifestNative*> bySymbol;
    // Built by the same pattern as the exported symbols, so an export can be looked up as it
    // stands. The pointers refer to rows of the manifest table itself.
    for (const auto& n : GManifestNatives) bySymbol[std::string("int") + n.Class + "exec" + n.Name] = &n;
    std::map<std::string, const FManifestClass*> classBySymbol;
    for (const auto& c : GManifestClasses) classBySymbol[std::string("autoclass") + c.Name] = &c;

    TArray<FString> exports;
    ASSERT_TRUE(FScriptBinder::ListExports(path, "int", exports));
    for (const FString& e : exports) {
        std::string s = e.ToUtf8();
        if (s.find("exec") == std::string::npos) continue; // not a native's name
        // Checks one direction only: a manifest native that is not exported is no fault here and
        // is handled by the completeness check below.
        EXPECT_TRUE(bySymbol.count(s)) << "exported native not in the manifest (misspelt or under another class): " << s;
    }
    TArray<FString> classExports;
    ASSERT_TRUE(FScriptBinder::ListExports(path, "autoclass", classExports));
    for (const FString& e : classExports)
        EXPECT_TRUE(classBySymbol.count(e.ToUtf8())) << "exported class not in the manifest: " << e.ToUtf8();

    INT bound = 0;
    std::set<std::string> classesWithNatives, boundNatives;
    for (const auto& n : GManifestNatives) {
        FString cls(appFromUtf8(n.Class).c_str()), name(appFromUtf8(n.Name).c_str());
        // A native that is not exported is skipped without a failure, so the manifest may run
        // ahead of the module.
        if (!binder.FindNative(*cls, *name)) continue;
        ++bound;
        classesWithNatives.insert(n.Class);
        boundNatives.insert(std::string(n.Class) + "." + n.Name);
    }
    // Every class marked complete exports each of its natives, and every class that does is marked.
    const std::vector<FManifestNative> natives(std::begin(GManifestNatives), std::end(GManifestNatives));
    const std::set<std::string> complete(std::begin(GManifestCompleteClasses), std::end(GManifestCompleteClasses));
    // Each fault is a failure of its own and does not stop the test, so one run lists them all.
    for (const std::string& fault : CompletenessFaults(natives, complete, boundNatives)) ADD_FAILURE() << fault;
    for (const std::string& c : classesWithNatives) {
        FString cls(appFromUtf8(c.c_str()).c_str());
        UClass* registered = binder.FindAutoClass(*cls);
        // Stops the test here because the class is followed in the next checks.
        ASSERT_NE(registered, nullptr) << "class exports natives but no autoclass: " << c;
        // The names come from the native table, so this finds a row as long as each native's class
        // is in the class table, which ManifestIsOneConsistentTable checks. An unknown name would
        // give null.
        const FManifestClass* m = classBySymbol["autoclass" + c];
        ASSERT_NE(registered->GetSuperClass(), nullptr);
        // The manifest gives the base by its C++ name, so GetCppName is compared and not GetName.
        EXPECT_EQ(registered->GetSuperClass()->GetCppName().ToUtf8(), std::string(m->Base)) << c;
        EXPECT_EQ(FString(registered->GetOutermost()->GetName()).ToUtf8(), std::string(m->Package)) << c;
    }
    // For information only: a low number of bound natives does not fail the test.
    std::printf("[ manifest ] %d of %d natives bound from %s, %d class(es) complete\n", bound, GManifestNativeCount,
                path.ToUtf8().c_str(), GManifestCompleteClassCount);
}

} // namespace

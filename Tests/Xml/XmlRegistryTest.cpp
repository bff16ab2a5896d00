/*
 * Exercises the manager's event registry, its lookup of dotted control paths and its guard against
 * circular extends links. Scripts called for an event are recorded in a static list of
 * UTestScript, which has to be reset between two counts. The path test builds its window tree by
 * hand, so it also enters, unregisters and deletes windows itself. The loop test loads its
 * definitions first and then links the records one at a time.
 */
#include "XmlFixture.h"

#include "TestScript.h"
#include "XMLDataManager.h"
#include "XMLWindowData.h"

TEST_F(XmlTest, ScriptsRegisteredForAnEventReceiveItLatestFirstOnce) {
    XMLUIManager* m = XMLUIManager::GetInstance();
    UUIScript* a = MakeScript("XmlTestScript");
    UUIScript* b = MakeScript("XmlTestScript");
    m->RegisterUIEvent(2600, a);
    m->RegisterUIEvent(2600, b);
    // Registering a again neither doubles its call nor moves it: a, b, a, null gives the calls b,
    // a. If the repeat counted as the latest, a would come first. The null below adds no call.
    m->RegisterUIEvent(2600, a);
    m->RegisterUIEvent(2600, nullptr);
    EXPECT_TRUE(m->ExecuteUIEvent(2600, u"Count=3"));
    const TArray<FScriptEventRecord>& calls = UTestScript::Calls();
    ASSERT_EQ(calls.Num(), 2);
    EXPECT_EQ(calls(0).Object, b);
    EXPECT_EQ(calls(1).Object, a);
    EXPECT_TRUE(calls(0).Event.Equals(u"OnEvent"));

    Log->ExpectLine(u"script not found ,event id : 2610");
    EXPECT_FALSE(m->ExecuteUIEvent(2610, u""));
    EXPECT_EQ(Log->Count(u"XMLUI ERROR - script not found ,event id : 2610"), 1);

    m->UnregisterUIEvent(b);
    // Drops the two calls recorded above, so the count below covers the next event alone. The
    // events are declared again after the reset.
    UTestScript::Reset();
    UTestScript::DeclareEvents(ScriptClass("XmlTestScript"));
    EXPECT_TRUE(m->ExecuteUIEvent(2600, u""));
    ASSERT_EQ(UTestScript::Calls().Num(), 1);
    EXPECT_EQ(UTestScript::Calls()(0).Object, a);
}

TEST_F(XmlTest, UnregisteredEventIdLogsItsNumber) {
    Log->ExpectLine(u"script not found ,event id : 2600");
    EXPECT_FALSE(XMLUIManager::GetInstance()->ExecuteUIEvent(2600, u"x=1"));
    EXPECT_EQ(Log->Count(u"XMLUI ERROR - script not found ,event id : 2600"), 1);
}

TEST_F(XmlTest, DottedPathsResolveByWindowAndFallBackToTheMapAndRoot) {
    XMLUIManager* m = XMLUIManager::GetInstance();
    KtWnd* outer = ConstructObject<KtWnd>();
    outer->SetWindowName(u"Outer");
    outer->SetHandle(RootWnd->RegisterChildWindow(outer, 0x2));
    KtWnd* inner = ConstructObject<KtWnd>();
    inner->SetWindowName(u"Inner");
    inner->SetHandle(outer->RegisterChildWindow(inner, 0x2));
    KtWnd* other = ConstructObject<KtWnd>();
    other->SetWindowName(u"Other");
    other->SetHandle(RootWnd->RegisterChildWindow(other, 0x2));
    // Only Outer enters the map. Other is known to the root alone, so finding it shows the
    // fallback.
    m->GetWindowMap().Set(u"Outer", outer);

    // The window part of a path is matched without regard to case.
    EXPECT_EQ(m->FindControl(u"outer.Inner", nullptr), inner);
    EXPECT_EQ(m->FindControl(u"Outer.Other", nullptr), other);  // not below Outer: the root finds it
    EXPECT_EQ(m->FindControl(u"Outer.", nullptr), outer);
    EXPECT_EQ(m->FindControl(u"", nullptr), nullptr);
    Log->ExpectLine(u"mismatched window name : ");
    EXPECT_EQ(m->FindControl(u"Outer.Missing", nullptr), nullptr);
    EXPECT_EQ(Log->Count(u"XMLUI ERROR - mismatched window name : Missing"), 1);
    // With nothing before the dot, the error names the whole path; for "Outer.Missing" it named
    // only the part after the dot.
    EXPECT_EQ(m->FindControl(u".Outer", nullptr), nullptr);
    EXPECT_EQ(Log->Count(u"mismatched window name : .Outer"), 1);
    m->RemoveWindow(u"OUTER");
    EXPECT_EQ(m->GetWindow(u"Outer"), nullptr);
    // RemoveWindow took Outer out of the map, but the root still knows both windows by handle, so
    // they are unregistered before being deleted.
    RootWnd->UnRegisterChildWindow(outer->GetHandle());
    RootWnd->UnRegisterChildWindow(other->GetHandle());
    delete outer;
    delete other;
}

TEST_F(XmlTest, ExtendsChainThatLoopsIsRefused) {
    InstallSchema();
    WriteGameFile("Interface/Loop.xml", Doc("<Window><DefaultProperty name=\"A\" extends=\"B\"/></Window>\n"
                                            "<Window><DefaultProperty name=\"B\" extends=\"A\"/></Window>\n"
                                            "<Window><DefaultProperty name=\"C\" extends=\"C\"/></Window>\n"));
    XMLUIManager* m = XMLUIManager::GetInstance();
    m->SetForceCreateNewData(1);
    ASSERT_TRUE(m->LoadXML());
    Log->ExpectLine(u"leads back to itself, link refused!!");
    Log->ExpectLine(u"position is not defined!!");
    Log->ExpectLine(u"failed to create default property!!");
    Log->ExpectLine(u"creation failed!!");
    XMLDataManager* data = m->GetDataManager();
    // The records are linked in file order. A links to B first, so B's link back to A is the one
    // that would close the circle and is refused; C is refused against itself.
    for (XMLWindowData* record : data->GetWindowDataList()) record->PreCreate();
    EXPECT_EQ(Log->Count(u"XMLUIData(B):extends(A) leads back to itself, link refused!!"), 1);
    EXPECT_EQ(Log->Count(u"XMLUIData(C):extends(C) leads back to itself, link refused!!"), 1);
    // The getters end: A still reaches B, B reaches nothing.
    EXPECT_EQ(data->GetWindowDataList()(0)->GetHidden(), 0);
    EXPECT_EQ(data->GetWindowDataList()(1)->GetExtendsData(), nullptr);
    // Records without a position or size fail one by one with a log line, and the call as a whole
    // still succeeds.
    EXPECT_TRUE(m->CreateWindows());
}

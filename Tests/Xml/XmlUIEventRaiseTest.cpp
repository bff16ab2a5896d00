// Raising a UI event through the one helper: delivered while the XML UI manager lives, nothing
// (and no fresh manager) once it is gone.
#include "XmlFixture.h"

#include "TestScript.h"

TEST_F(XmlTest, RaiseDeliversWhileTheManagerLivesAndNothingAfterItsShutDown) {
    UUIScript* script = MakeScript("XmlTestScript");
    XMLUIManager::GetInstance()->RegisterUIEvent(1770, script);
    EXPECT_TRUE(XMLUIManager::RaiseUIEvent(1770, u"UserPosX=4"));
    const TArray<FString> calls = UTestScript::CallTexts();
    ASSERT_EQ(calls.Num(), 1);
    EXPECT_EQ(calls(0), FString(u"OnEvent(1770, \"UserPosX=4\")"));

    Log->ExpectLine(u"script not found ,event id : 1780");
    EXPECT_FALSE(XMLUIManager::RaiseUIEvent(1780));
    EXPECT_EQ(Log->Count(u"XMLUI ERROR - script not found ,event id : 1780"), 1);

    DropManager();
    UTestScript::Reset();
    EXPECT_FALSE(XMLUIManager::RaiseUIEvent(1770, u"UserPosX=5"));
    EXPECT_FALSE(TSingleton<XMLUIManager>::HasInstance());
    EXPECT_EQ(UTestScript::Calls().Num(), 0);
    EXPECT_EQ(Log->Count(u"script not found"), 1);
#ifndef NDEBUG
    EXPECT_EQ(Log->Count(u"XMLUI - UI event 1770 raised without an XML UI manager, not delivered"), 1);
#endif
}

// The fishing view's definition record: its eight texture names through Interface.xdat to the
// live view, which becomes the console's fishing view and places its 3D view at its first size;
// a missing name refuses the record.
#include "XmlFixture.h"

#include "KtFishViewportWnd.h"
#include "UMaterial.h"
#include "XMLDataManager.h"
#include "XMLDocument.h"
#include "XMLFishViewportWindowData.h"
#include "XMLNode.h"
#include "XMLWindowData.h"

#include <string>

namespace {

// The order matters: index i here is paired with TextureAttributes[i], with the record's
// GetTextureName(i) and with the live view's GetTexture(i).
const char* const GNames[] = {"F.W.back", "F.W.clock", "F.W.bar", "F.W.barback",
                              "F.W.warn", "F.W.flash", "F.W.pump", "F.W.reel"};

// Writes the eight attributes in table order, each with a leading space so that the result can
// follow the element name directly. The default of -1 matches no index and leaves nothing out; a
// skip of 6 leaves out only the seventh.
std::string Attributes(int skip = -1) {
    std::string s;
    for (int i = 0; i < XMLFishViewportWindowData::TextureCount; ++i)
        if (i != skip)
            s += std::string(" ") + FString(XMLFishViewportWindowData::TextureAttributes[i]).ToUtf8() + "=\"" + GNames[i] + "\"";
    return s;
}

// The 256 by 290 size is what the expected viewport numbers further down are derived from, so the
// two must change together.
const char* const GCommon =
    "<DefaultProperty name=\"Fish\"><Size><AbsoluteSize width=\"256\" height=\"290\"/></Size><Position/></DefaultProperty>";

TEST_F(XmlTest, FishViewportNamesSurviveTheXdatAndTheViewBecomesTheConsoles) {
    // The names are declared as textures first, because the live view is later asked for texture
    // objects and their path names, not just for strings.
    for (const char* name : GNames) UTexture::Declare(*FString::FromUtf8(name), 16, 16);
    InstallSchema();
    WriteGameFile("Interface/Fish.xml",
                  Doc("  <Window><DefaultProperty name=\"FishHost\"><Size><AbsoluteSize width=\"300\" height=\"300\"/>"
                      "</Size><Position/></DefaultProperty>\n    <FishViewportWindow" + Attributes() + ">" + GCommon +
                      "</FishViewportWindow>\n  </Window>\n"));
    XMLWindowData::SetLiveWindowClass(nullptr);
    XMLUIManager* m = XMLUIManager::GetInstance();
    m->SetForceCreateNewData(1);
    ASSERT_TRUE(m->LoadXML());  // parsed, written to Interface.xdat and read back from it
    // Kept as the reference for the save below. Writing the records that were read back must give
    // the same bytes, which would fail if a field were lost or changed on the way in.
    const std::string written = ReadGameFile("System/Interface.xdat");
    TArray<XMLUIData*>* children = m->GetDataManager()->GetWindowDataList()(0)->GetChildList();
    ASSERT_TRUE(children && children->Num() == 1);
    XMLFishViewportWindowData* record = dynamic_cast<XMLFishViewportWindowData*>((*children)(0));
    ASSERT_NE(record, nullptr);
    for (INT i = 0; i < XMLFishViewportWindowData::TextureCount; ++i)
        EXPECT_TRUE(record->GetTextureName(i).Equals(FString::FromUtf8(GNames[i]))) << i;
    ASSERT_TRUE(m->GetDataManager()->SaveXdat());
    EXPECT_EQ(ReadGameFile("System/Interface.xdat"), written);
    // The names follow the common fields in their order, each in the archive's string form.
    std::string tail;
    for (const char* name : GNames) {
        // The count includes the closing zero: "F.W.back" has 8 characters, so its entry is the
        // bytes 9, 0, 0, 0, then the text, then a zero. One byte is enough for the count because
        // the names are short.
        const char count = (char)(std::string(name).size() + 1);
        tail += std::string(1, count) + std::string(3, '\0') + name + std::string(1, '\0');
    }
    // Searching for all eight entries as one run proves both their order and that nothing lies
    // between them.
    EXPECT_NE(written.find(tail), std::string::npos);

    ASSERT_TRUE(m->CreateWindows());
    KtFishViewportWnd* fish = Cast<KtFishViewportWnd>(m->FindControl(u"FishHost.Fish", nullptr));
    ASSERT_NE(fish, nullptr);
    for (INT i = 0; i < KtFishViewportWnd::TEX_Count; ++i) {
        ASSERT_NE(fish->GetTexture(i), nullptr);
        EXPECT_TRUE(fish->GetTexture(i)->GetPathName().Equals(FString::FromUtf8(GNames[i]))) << i;
    }
    EXPECT_EQ(Console->GetFishViewportWnd(), fish);
    EXPECT_EQ(fish->IsViewportPlaced(), 1);
    // The view starts at 2, 20 inside the 256 by 290 window. A width of 252 leaves 2 on the right
    // (256 - 2 - 252), and a height of 268 leaves 2 at the bottom (290 - 20 - 268).
    EXPECT_EQ(fish->GetViewport().GetX(), 2);
    EXPECT_EQ(fish->GetViewport().GetY(), 20);
    EXPECT_FLOAT_EQ(fish->GetViewport().GetWidth(), 252.f);
    EXPECT_FLOAT_EQ(fish->GetViewport().GetHeight(), 268.f);
    // Only the first size places the view.
    fish->SetWindowSize(100.f, 100.f);
    EXPECT_FLOAT_EQ(fish->GetViewport().GetWidth(), 252.f);
    ASSERT_TRUE(m->UnloadXML());
}

// Calls Process directly on a parsed node, without the data manager, so that the half-filled
// record can still be looked at after the refusal. The cases take the first name, one near the end
// and the last.
TEST_F(XmlTest, AFishViewportWithoutOneOfItsNamesIsRefusedAfterTheEarlierOnes) {
    const struct {
        int Skip;
        const TCHAR* Message;
    } cases[] = {
        {0, u"XMLFishViewportWindowData(Fish):texBack is not defined!!"},
        {6, u"XMLFishViewportWindowData(Fish):texIconPumping is not defined!!"},
        {7, u"XMLFishViewportWindowData(Fish):texIconReeling is not defined!!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Skip);
        Log->ExpectLine(c.Message);
        WriteGameFile("Interface/R.xml", Doc(std::string("<FishViewportWindow") + Attributes(c.Skip) + ">" + GCommon +
                                             "</FishViewportWindow>"));
        XMLDocument* document = nullptr;
        ASSERT_TRUE(XMLUIManager::GetInstance()->GetXMLManager()->LoadDocument(u"..\\Interface\\R.xml", &document));
        TArray<XMLNode*> nodes;
        document->GetRootNode()->GetChildNodeList(u"FishViewportWindow", &nodes);
        ASSERT_EQ(nodes.Num(), 1);
        XMLFishViewportWindowData record;
        record.SetType(u"FishViewportWindow");
        // A result of 0 is the refusal; the single log line checked next names the window and the
        // missing attribute.
        EXPECT_EQ(record.Process(nodes(0), u""), 0);
        EXPECT_EQ(Log->Count(c.Message), 1);
        // With a skip of 6, names 0 to 5 are filled and 6 and 7 stay "undefined", although the
        // document does give number 7. Process therefore reads in order and stops at the first
        // gap. With a skip of 0 this loop has nothing to check.
        for (INT i = 0; i < c.Skip; ++i) EXPECT_TRUE(record.GetTextureName(i).Equals(FString::FromUtf8(GNames[i]))) << i;
        for (INT i = c.Skip; i < XMLFishViewportWindowData::TextureCount; ++i)
            EXPECT_TRUE(record.GetTextureName(i).Equals(u"undefined")) << i;
        Log->Clear();
    }
}

}  // namespace

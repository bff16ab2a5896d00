// The texture, bar, progress and status bar records: what each reads from its element, what
// survives Interface.xdat (the values left unset as well), and the control each makes.
#include "XmlFixture.h"

#include "KtAnimTextureCtrl.h"
#include "KtBarCtrl.h"
#include "KtProgressCtrl.h"
#include "KtStatusBarCtrl.h"
#include "KtTextureCtrl.h"
#include "UMaterial.h"
#include "UWindowHandle.h"
#include "XMLBarCtrlData.h"
#include "XMLDataManager.h"
#include "XMLProgressData.h"
#include "XMLStatusBarCtrlData.h"
#include "XMLTextureCtrlData.h"
#include "XMLWindowData.h"

#include <string>

namespace {

// The tests describe a window named Panel with a few controls in a document, have the manager
// convert it, and compare the result with the attributes written. Load fills Records with the
// window's child records in document order, so Record takes the position of an element in the
// text. The live controls come into being only when a test calls CreateWindows; Control then finds
// them by name. A test that made windows ends with UnloadXML, after which neither its records nor
// its controls may be used.
class XmlTextureAndGaugeRecordsTest : public XmlTest {
protected:
    // The name is pasted in as it stands, so it has to be free of characters that XML would need
    // escaped. Size and Position are the same for every caller: 40 by 20 and an empty Position.
    static std::string Prop(const char* name) {
        return std::string("<DefaultProperty name=\"") + name +
               "\"><Size><AbsoluteSize width=\"40\" height=\"20\"/></Size><Position/></DefaultProperty>";
    }
    // A window "Panel" holding the controls, converted (written to Interface.xdat and read back).
    void Load(const std::string& controls) {
        InstallSchema();
        WriteGameFile("Interface/Panel.xml", Doc("  <Window>" + Prop("Panel") + controls + "</Window>\n"));
        XMLUIManager* m = XMLUIManager::GetInstance();
        // Has LoadXML convert the document just written, which also writes the Interface.xdat that
        // the first test reads and cuts.
        m->SetForceCreateNewData(1);
        ASSERT_TRUE(m->LoadXML());
        TArray<XMLUIData*>* children = m->GetDataManager()->GetWindowDataList()(0)->GetChildList();
        ASSERT_NE(children, nullptr);
        // Copies the pointers, not the records, so an entry is good only as long as the data
        // manager keeps the record behind it.
        Records = *children;
    }
    // A record of another type gives null and a failed check naming the index. That check does not
    // stop the test, so T has to match the element at position i.
    template <class T> T* Record(INT i) {
        T* r = dynamic_cast<T*>(Records(i));
        EXPECT_NE(r, nullptr) << i;
        return r;
    }
    // The path is the window's name, a dot and the control's name, as in Panel.Bar. Cast gives
    // null for a control of another class, so callers assert on the answer before using it.
    template <class T> T* Control(const char* name) {
        return Cast<T>(XMLUIManager::GetInstance()->FindControl(FString(u"Panel.") + FString::FromUtf8(name), nullptr));
    }
    TArray<XMLUIData*> Records;
};

// Each kind comes twice, first with its attributes and then without, so even indexes hold given
// values and odd ones unset values. Unset looks different by kind: texture and status bar records
// keep markers such as "undefined" and -9999, while bar and progress records hold plain defaults
// such as empty names, sizes of 0 and a gap of 2.
TEST_F(XmlTextureAndGaugeRecordsTest, GivenAndUnsetValuesSurviveTheXdat) {
    // Its textures are names only: no file holds them.
    Log->ExpectLine(u"which does not exist!!");
    Load("<Texture file=\"Pics.Map.World\" type=\"Tile\" layer=\"Normal\" alpha=\"90\" isAnimTex=\"false\">" + Prop("T1") +
         "<TextureCoords u=\"3\" v=\"4\" usize=\"32\" vsize=\"16\"/></Texture>"
         "<Texture>" + Prop("T2") + "</Texture>"
         "<BarCtrl ForeTexture=\"Gauge.Bar.Fore\" BackTexture=\"Gauge.Bar.Back\" USize=\"64\" VSize=\"8\">" + Prop("B1") + "</BarCtrl>"
         "<BarCtrl>" + Prop("B2") + "</BarCtrl>"
         "<Progress backTexture=\"Gauge.Time.Back\" barTexture=\"Gauge.Time.Bar\" gap=\"0\">" + Prop("P1") + "</Progress>"
         "<Progress>" + Prop("P2") + "</Progress>"
         "<StatusBar Title=\"HP\" TextureWidth=\"128\" TextureHeight=\"12\" ForeTexture=\"Gauge.HP.Fore\" BackTexture=\"Gauge.HP.Back\" "
         "WarnTexture=\"Gauge.HP.Warn\" RegenTexture=\"Gauge.HP.Regen\">" + Prop("S1") + "</StatusBar>"
         "<StatusBar>" + Prop("S2") + "</StatusBar>");
    // A fatal check inside Load ends only Load, not this test, so this count is what stops a
    // failed load from reaching the indexes 0 to 7 below.
    ASSERT_EQ(Records.Num(), 8);

    XMLTextureCtrlData* t1 = Record<XMLTextureCtrlData>(0);
    EXPECT_TRUE(t1->GetTextureName().Equals(u"Pics.Map.World"));
    // The words are kept as numbers: Tile reads back as 2 and the layer Normal as 1, while T2,
    // which gives neither, reads 0 for both.
    EXPECT_EQ(t1->GetTextureType(), 2);
    EXPECT_EQ(t1->GetOwnLayer(), 1);
    // The arguments are u, v, usize and vsize as the element gives them, so the last two are sizes
    // and not a far edge at 35 and 20.
    EXPECT_EQ(t1->GetTextureCoords(), KtRect(3, 4, 32.f, 16.f));
    EXPECT_EQ(t1->GetOwnAlpha(), 90);
    // A written "false" is 0 and differs from the -1 of a flag not given, so it counts as a
    // setting of its own.
    EXPECT_EQ(t1->GetOwnIsAnimTex(), 0);
    XMLTextureCtrlData* t2 = Record<XMLTextureCtrlData>(1);
    EXPECT_TRUE(t2->GetTextureName().Equals(u"undefined"));
    EXPECT_EQ(t2->GetTextureType(), 0);
    EXPECT_EQ(t2->GetOwnLayer(), 0);
    EXPECT_EQ(t2->GetTextureCoords(), KtRect(0, 0, 0.f, 0.f));
    // The Own getters show what the record itself holds, here the markers of missing values. The
    // getters without Own, checked next, look past the markers to the extended record and end at
    // fixed defaults.
    EXPECT_EQ(t2->GetOwnAlpha(), -9999);
    EXPECT_EQ(t2->GetOwnIsAnimTex(), -1);
    EXPECT_EQ(t2->GetTextureLayer(), 2);  // nothing to inherit from: background
    EXPECT_EQ(t2->GetTextureAlpha(), 255);
    EXPECT_EQ(t2->GetIsAnimTex(), 0);

    XMLBarCtrlData* b1 = Record<XMLBarCtrlData>(2);
    EXPECT_TRUE(b1->GetForeTexture().Equals(u"Gauge.Bar.Fore"));
    EXPECT_TRUE(b1->GetBackTexture().Equals(u"Gauge.Bar.Back"));
    EXPECT_EQ(b1->GetUSize(), 64);
    EXPECT_EQ(b1->GetVSize(), 8);
    XMLBarCtrlData* b2 = Record<XMLBarCtrlData>(3);
    EXPECT_TRUE(b2->GetForeTexture().IsEmpty());
    EXPECT_TRUE(b2->GetBackTexture().IsEmpty());
    EXPECT_EQ(b2->GetUSize(), 0);
    EXPECT_EQ(b2->GetVSize(), 0);

    XMLProgressData* p1 = Record<XMLProgressData>(4);
    EXPECT_TRUE(p1->GetBackTexture().Equals(u"Gauge.Time.Back"));
    EXPECT_TRUE(p1->GetBarTexture().Equals(u"Gauge.Time.Bar"));
    // A gap of 0 is a real value: it stays 0 and does not turn into the 2 that P2 gets for a
    // missing one.
    EXPECT_EQ(p1->GetGap(), 0);
    XMLProgressData* p2 = Record<XMLProgressData>(5);
    EXPECT_TRUE(p2->GetBackTexture().IsEmpty());
    EXPECT_TRUE(p2->GetBarTexture().IsEmpty());
    EXPECT_EQ(p2->GetGap(), 2);

    XMLStatusBarCtrlData* s1 = Record<XMLStatusBarCtrlData>(6);
    EXPECT_TRUE(s1->GetTitle().Equals(u"HP"));
    EXPECT_EQ(s1->GetTextureWidth(), 128);
    EXPECT_EQ(s1->GetTextureHeight(), 12);
    EXPECT_TRUE(s1->GetForeTexture().Equals(u"Gauge.HP.Fore"));
    EXPECT_TRUE(s1->GetBackTexture().Equals(u"Gauge.HP.Back"));
    EXPECT_TRUE(s1->GetWarnTexture().Equals(u"Gauge.HP.Warn"));
    EXPECT_TRUE(s1->GetRegenTexture().Equals(u"Gauge.HP.Regen"));
    XMLStatusBarCtrlData* s2 = Record<XMLStatusBarCtrlData>(7);
    EXPECT_TRUE(s2->GetTitle().Equals(u"undefined"));
    EXPECT_EQ(s2->GetTextureWidth(), -9999);
    EXPECT_EQ(s2->GetTextureHeight(), -9999);
    for (const FString& name : {s2->GetForeTexture(), s2->GetBackTexture(), s2->GetWarnTexture(), s2->GetRegenTexture()})
        EXPECT_TRUE(name.Equals(u"undefined"));

    // The records read back write the same bytes again.
    const std::string written = ReadGameFile("System/Interface.xdat");
    // SaveXdat writes over the same file, so the earlier bytes had to be read before this call.
    // Comparing whole files also covers fields that have no check of their own above.
    ASSERT_TRUE(XMLUIManager::GetInstance()->GetDataManager()->SaveXdat());
    EXPECT_EQ(ReadGameFile("System/Interface.xdat"), written);
    // And a file cut anywhere is refused whole.
    Log->ExpectLine(u"is damaged, nothing imported");
    // Without its first letter the word matches lines that spell it with a capital or a small one.
    Log->ExpectLine(u"rchive");
    XMLDataManager* data = XMLUIManager::GetInstance()->GetDataManager();
    // Empties the list first, so that the zero count in the loop speaks of the refused import. The
    // record pointers taken above must not be used from here on.
    data->Destroy();
    // The lengths are 1, 8, 15, 22 and so on, each short of the full size. Divided by 4 they leave
    // 1, 0, 3 and 2 in turn, so the cuts do not all fall on the same place within four-byte
    // values.
    for (size_t n = 1; n < written.size(); n += 7) {
        WriteGameFile("System/Interface.xdat", written.substr(0, n));
        ASSERT_FALSE(data->LoadXdat()) << n;
        // A refused import must leave no window behind, even when the cut comes after records that
        // were still whole.
        ASSERT_EQ(data->GetWindowDataList().Num(), 0) << n;
    }
}

// Two settings decide two separate style bits. The type decides KWS_PASSTHROUGH: Stretch and Tile
// have it, Control and Draggable do not. The layer decides KWS_ALWAYSONBACK: Background has it,
// and so does a missing layer, which counts as background, while Normal does not.
TEST_F(XmlTextureAndGaugeRecordsTest, TexturesStackAndLetInputThroughByTypeAndLayer) {
    Load("<Texture type=\"Stretch\">" + Prop("NoLayer") + "</Texture>"
         "<Texture type=\"Tile\" layer=\"Normal\">" + Prop("TileNormal") + "</Texture>"
         "<Texture type=\"Control\" layer=\"Normal\">" + Prop("ControlNormal") + "</Texture>"
         "<Texture type=\"Draggable\" layer=\"Background\">" + Prop("DragBack") + "</Texture>"
         "<Texture file=\"Default.WhiteTexture\" alpha=\"300\" isAnimTex=\"true\">" + Prop("Anim") +
         "<TextureCoords usize=\"24\" vsize=\"12\"/></Texture>");
    ASSERT_TRUE(XMLUIManager::GetInstance()->CreateWindows());
    struct Case {
        const char* Name;
        DWORD Bits;
    } cases[] = {{"NoLayer", KWS_PASSTHROUGH | KWS_ALWAYSONBACK},
                 {"TileNormal", KWS_PASSTHROUGH},
                 {"ControlNormal", 0},
                 {"DragBack", KWS_ALWAYSONBACK}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        KtTextureCtrl* control = Control<KtTextureCtrl>(c.Name);
        ASSERT_NE(control, nullptr);
        // The mask leaves out the other style bits, so a case states only the two bits under test.
        EXPECT_EQ(control->GetKWindowStyle() & (KWS_PASSTHROUGH | KWS_ALWAYSONBACK), c.Bits);
        // Cast accepts subclasses too, so the kind needs a check of its own: without isAnimTex no
        // animated control is made.
        EXPECT_FALSE(control->IsA(KtAnimTextureCtrl::StaticClass()));
    }
    KtAnimTextureCtrl* anim = Control<KtAnimTextureCtrl>("Anim");
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(anim->GetTextureAlpha(), 255);  // 300 reaches the control, which holds it at 255
    // The element leaves out u and v, which is allowed; its usize of 24 and vsize of 12 arrive as
    // UL and VL.
    EXPECT_FLOAT_EQ(anim->GetUL(), 24.f);
    EXPECT_FLOAT_EQ(anim->GetVL(), 12.f);
    ASSERT_NE(anim->GetAnimTexture(), nullptr);
    EXPECT_EQ(anim->GetScriptHandle()->GetClass()->GetCppName().ToUtf8(), "UAnimTextureHandle");
    ASSERT_TRUE(XMLUIManager::GetInstance()->UnloadXML());
}

// Child sets nothing but its name and link, so its values come from Base: layer 1, alpha 40 and
// the flag 1. Stranger extends a BarCtrl, which gives it no extended record at all, and it ends at
// the defaults 2, 255 and 0.
TEST_F(XmlTextureAndGaugeRecordsTest, ATextureInheritsOnlyFromATexture) {
    Load("<Texture layer=\"Normal\" alpha=\"40\" isAnimTex=\"true\" file=\"Default.WhiteTexture\">" + Prop("Base") + "</Texture>"
         "<Texture><DefaultProperty name=\"Child\" extends=\"Base\"/></Texture>"
         "<BarCtrl>" + Prop("Gauge") + "</BarCtrl>"
         "<Texture><DefaultProperty name=\"Stranger\" extends=\"Gauge\"><Size><AbsoluteSize width=\"4\" height=\"4\"/>"
         "</Size><Position/></DefaultProperty></Texture>");
    ASSERT_TRUE(XMLUIManager::GetInstance()->CreateWindows());
    XMLTextureCtrlData* child = Record<XMLTextureCtrlData>(1);
    EXPECT_EQ(child->GetTextureLayer(), 1);
    EXPECT_EQ(child->GetTextureAlpha(), 40);
    EXPECT_EQ(child->GetIsAnimTex(), 1);
    XMLTextureCtrlData* stranger = Record<XMLTextureCtrlData>(3);
    EXPECT_EQ(stranger->GetExtendsData(), nullptr);
    EXPECT_EQ(stranger->GetTextureLayer(), 2);
    EXPECT_EQ(stranger->GetTextureAlpha(), 255);
    EXPECT_EQ(stranger->GetIsAnimTex(), 0);
    ASSERT_TRUE(XMLUIManager::GetInstance()->UnloadXML());
}

// Each element gives only some of its attributes, so the checks show both that a given value
// reaches the control and what the control has in place of a missing one.
TEST_F(XmlTextureAndGaugeRecordsTest, TheControlsGetTheRecordsSettings) {
    Load("<BarCtrl BackTexture=\"Default.WhiteTexture\" USize=\"64\">" + Prop("Bar") + "</BarCtrl>"
         "<Progress gap=\"0\">" + Prop("Timer") + "</Progress>"
         "<StatusBar WarnTexture=\"Default.GrayTexture\" TextureWidth=\"16\">" + Prop("Warned") + "</StatusBar>"
         "<StatusBar RegenTexture=\"Default.GrayTexture\">" + Prop("Regen") + "</StatusBar>");
    ASSERT_TRUE(XMLUIManager::GetInstance()->CreateWindows());
    KtBarCtrl* bar = Control<KtBarCtrl>("Bar");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetUSize(), 64);
    EXPECT_EQ(bar->GetVSize(), 0);
    EXPECT_EQ(bar->GetBackTexture()->GetPathName().ToUtf8(), "Default.WhiteTexture");
    // With no ForeTexture the record's name is empty, and the control has Default.BlackTexture.
    // The progress control below has Default.WhiteTexture for its missing bar in the same way.
    EXPECT_EQ(bar->GetForeTexture()->GetPathName().ToUtf8(), "Default.BlackTexture");
    KtProgressCtrl* timer = Control<KtProgressCtrl>("Timer");
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->GetGap(), 0);
    EXPECT_EQ(timer->GetBarTexture()->GetPathName().ToUtf8(), "Default.WhiteTexture");
    EXPECT_EQ(timer->GetState(), KtProgressCtrl::STATE_Stopped);
    // The warning texture alone switches the warning on; the regeneration texture alone the
    // regeneration part: the record hands them over in the gauge's order.
    KtStatusBarCtrl* warned = Control<KtStatusBarCtrl>("Warned");
    ASSERT_NE(warned, nullptr);
    EXPECT_EQ(warned->GetWarning(), 1);
    // Both flags are checked on both gauges, so a mix-up of the two textures shows: it would give
    // 0 and 1 here in place of 1 and 0.
    EXPECT_EQ(warned->GetRegenFlag(), 0);
    EXPECT_TRUE(warned->GetTitle().IsEmpty());  // "undefined": no title
    KtStatusBarCtrl* regen = Control<KtStatusBarCtrl>("Regen");
    ASSERT_NE(regen, nullptr);
    EXPECT_EQ(regen->GetWarning(), 0);
    EXPECT_EQ(regen->GetRegenFlag(), 1);
    ASSERT_TRUE(XMLUIManager::GetInstance()->UnloadXML());
}

// u and v may be missing, but usize and vsize may not. The log calls them width and height: the
// first case lacks usize, the second vsize.
TEST_F(XmlTextureAndGaugeRecordsTest, TextureCoordsNeedBothSizes) {
    struct Case {
        const char* Coords;
        const TCHAR* Line;
    } cases[] = {{"<TextureCoords u=\"1\" vsize=\"2\"/>", u"XMLUI ERROR - XMLTextureCtrlData(T):width is not defined!!"},
                 {"<TextureCoords usize=\"1\"/>", u"XMLUI ERROR - XMLTextureCtrlData(T):height is not defined!!"}};
    Log->ExpectLine(u"XMLTextureCtrlData(T)");
    Log->ExpectLine(u"XMLUI ERROR");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Coords);
        // Empties the log for each case, so that the count of 1 below covers this case's line
        // alone.
        Log->Clear();
        InstallSchema();
        WriteGameFile("Interface/Panel.xml", Doc("  <Window>" + Prop("Panel") + "<Texture>" + Prop("T") + c.Coords + "</Texture></Window>\n"));
        XMLUIManager* m = XMLUIManager::GetInstance();
        m->SetForceCreateNewData(1);
        // These are Load's steps without its demand that LoadXML succeeds; the test rests on the
        // logged line alone.
        m->LoadXML();
        EXPECT_EQ(Log->Count(c.Line), 1);
        m->UnloadXML();
    }
}

}  // namespace

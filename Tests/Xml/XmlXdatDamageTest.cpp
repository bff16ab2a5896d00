// Damaged copies of the sample's Interface.xdat: a count beyond its control's limits is refused
// as the documents refuse it, and single flipped bits give either a refused import or windows
// that are made and painted within bounds.
#include "XmlFixture.h"

#include "KtItemWnd.h"
#include "KtVirtualWndMain.h"
#include "UCanvas.h"
#include "XMLDataManager.h"

#include <filesystem>
#include <random>

namespace {

class XmlXdatDamageTest : public XmlTest {
protected:
    // Converts the given documents (or all of the sample's) and answers the file written.
    std::string Convert(const std::vector<std::pair<std::string, std::string>>& documents) {
        InstallSchema();
        for (const auto& [name, bytes] : documents) WriteGameFile("Interface/" + name, bytes);
        XMLUIManager* m = XMLUIManager::GetInstance();
        m->SetForceCreateNewData(1);
        EXPECT_TRUE(m->LoadXML());
        DropManager();
        return ReadGameFile("System/Interface.xdat");
    }
    static std::vector<std::pair<std::string, std::string>> SampleDocuments() {
        std::vector<std::pair<std::string, std::string>> documents;
        for (const auto& entry : std::filesystem::directory_iterator(std::string(KWINDOW_SOURCE_DIR) + "/Data/Sample/Interface"))
            if (entry.path().extension() == ".xml")
                documents.emplace_back(entry.path().filename().string(), SampleFile("Interface/" + entry.path().filename().string()));
        std::sort(documents.begin(), documents.end());
        return documents;
    }
    // Imports the file as a start does; with the windows made, one paint pass. Answers whether
    // the import took the file, and the canvas operations of the paint.
    bool ImportAndPaint(const std::string& bytes, INT& operations) {
        WriteGameFile("System/Interface.xdat", bytes);
        XMLUIManager* m = XMLUIManager::GetInstance();
        const bool imported = m->GetDataManager()->LoadXdat() != 0;
        operations = 0;
        if (imported) {
            m->CreateWindows();
            // Every window shown, whatever its state: the paint covers every control made.
            for (XMLWindowMap::TIterator it(m->GetWindowMap()); it; ++it)
                if (UObject::IsValidObject(it.Value())) it.Value()->ShowWindow();
            World->Canvas->ClearCalls();
            Root->SetGDevice(World->Canvas);
            Root->DispatchWndMsg(WM_PAINT, 0, 0);
            Root->ReleaseGDevice();
            operations = World->Canvas->Calls.Num();
        }
        DropManager();
        return imported;
    }
    static std::string Int(INT v) { return std::string(reinterpret_cast<const char*>(&v), 4); }
};

// The grid's row count written as 100000000 into the file: the import is refused whole, with
// the window and the count in the line; the file as written imports and its grid has its rows.
TEST_F(XmlXdatDamageTest, ACountBeyondItsControlsLimitRefusesTheImport) {
    const std::string prop =
        "<DefaultProperty name=\"Grid\"><Size><AbsoluteSize width=\"200\" height=\"100\"/></Size><Position/></DefaultProperty>";
    const std::string good = Convert({{"Panel.xml", Doc("<Window><DefaultProperty name=\"Panel\"><Size><AbsoluteSize width=\"300\" "
                                                        "height=\"200\"/></Size><Position/></DefaultProperty>"
                                                        "<ItemWindow col=\"9\" row=\"3\" maxItem=\"41\">" + prop +
                                                        "</ItemWindow></Window>\n")}});
    const size_t at = good.find(Int(9) + Int(3) + Int(41));
    ASSERT_NE(at, std::string::npos);
    struct Case {
        const char* What;
        size_t Offset;
        INT Value;
        const char* Line;
    } cases[] = {
        {"rows", 4, 100000000, "(window Grid: row 100000000 is outside 0 to 64)"},
        {"columns", 0, -5, "(window Grid: col -5 is outside 0 to 64)"},
        {"cells", 4, 64, "(window Grid: a grid of 9 columns and 64 rows is more than 512 cells)"},
        {"items", 8, 2147483647, "(window Grid: maxItem 2147483647 is outside 0 to 10000)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        std::string bytes = good;
        bytes.replace(at + c.Offset, 4, Int(c.Value));
        const FString line = FString(u"XMLDataManager:Interface.xdat is damaged, nothing imported!! ") + FString::FromUtf8(c.Line);
        Log->ExpectLine(line);
        Log->ExpectLine(FString(u"Archive Interface.xdat: ") + FString::FromUtf8(c.Line).Mid(1).LeftChop(1));
        INT operations = 0;
        EXPECT_FALSE(ImportAndPaint(bytes, operations));
        EXPECT_EQ(Log->Count(line), 1);
    }
    INT operations = 0;
    ASSERT_TRUE(ImportAndPaint(good, operations));
    EXPECT_GT(operations, 0);
}

// A hundred single flipped bits of the sample's file, at places a fixed seed picks: each import
// is refused or makes windows whose paint stays within bounds; none hangs.
TEST_F(XmlXdatDamageTest, AHundredSingleBitFlipsOfTheSampleAreRefusedOrRunInBounds) {
    // The managers a start makes (the constants of the sample need theirs).
    Console->CreateManagers();
    const std::string good = Convert(SampleDocuments());
    ASSERT_GT(good.size(), 1000u);
    INT operations = 0;
    ASSERT_TRUE(ImportAndPaint(good, operations));
    const INT goodOperations = operations;

    // A damaged file names whatever its flipped bit breaks: any line may come.
    Log->ExpectLine(u"");
    std::mt19937 random(20261228);
    INT refused = 0, made = 0;
    for (INT i = 0; i < 100; ++i) {
        const size_t bit = random() % (good.size() * 8);
        std::string bytes = good;
        bytes[bit / 8] = (char)(bytes[bit / 8] ^ (1 << (bit % 8)));
        if (ImportAndPaint(bytes, operations)) {
            ++made;
            // The grids, lists and editors of a file that imports show at most their limits.
            EXPECT_LT(operations, 200000) << "bit " << bit;
        } else {
            ++refused;
        }
    }
    EXPECT_EQ(refused + made, 100);
    EXPECT_GT(refused, 0);
    EXPECT_GT(goodOperations, 0);
}

}  // namespace

// The page layout in the Thai HTML mode: each run of text that follows another without a break
// is handed to the line-breaking receiver as one text with its frame's width, runs cut at 1023
// characters; without a receiver nothing is handed.
#include "HtmlCoreFixture.h"

#include "KtHtmlLineBreaks.h"

namespace {

// Constructing a LaidOutPage is what drives each test: the layout calls the registered receiver,
// Record, which appends text and width to the global GHanded, and the test compares that list with
// what it expects. List and receiver outlive a single page, so SetUp empties the one and registers
// the other, and TearDown unregisters it.
struct FHanded {
    std::string Text;
    INT Width;
    bool operator==(const FHanded&) const = default;
};

// The size is printed beside the shortened text because a run of 1023 characters and one of 1100
// would otherwise look the same in a failure message.
std::ostream& operator<<(std::ostream& os, const FHanded& h) {
    return os << "\"" << (h.Text.size() > 40 ? h.Text.substr(0, 40) + "..." : h.Text) << "\" (" << h.Text.size() << ") w=" << h.Width;
}

std::vector<FHanded> GHanded;

void Record(void*, const TCHAR* text, INT width) { GHanded.push_back({FString(text).ToUtf8(), width}); }

class HtmlThaiRuns : public ::testing::Test {
protected:
    void SetUp() override {
        GHanded.clear();
        KtHtmlLineBreaks::SetReceiver(&Record, this);
    }
    void TearDown() override { KtHtmlLineBreaks::SetReceiver(nullptr, nullptr); }
};

}  // namespace

TEST_F(HtmlThaiRuns, RunsThatFollowEachOtherAreHandedAsOneWithTheFramesWidth) {
    const struct {
        const char* Name;
        const TCHAR* Page;
        std::vector<FHanded> Handed;
    } cases[] = {
        {"one text", u"<html><body>Hello</body></html>", {{"Hello", 300}}},
        {"coloured runs joined", u"<html><body>one <font color=\"LEVEL\">two</font> three</body></html>",
         {{"one two three", 300}}},
        {"a break ends a run", u"<html><body>one<br>two<br1>three</body></html>", {{"one", 300}, {"two", 300}, {"three", 300}}},
        {"a control ends a run", u"<html><body>Sacks<edit var=\"n\" width=40>left</body></html>", {{"Sacks", 300}, {"left", 300}}},
        {"a cell's runs have the cell's width",
         u"<html><body>before<table><tr><td width=100>in the cell</td></tr></table></body></html>",
         {{"before", 300}, {"in the cell", 100}}},
    };
    for (const auto& c : cases) {
        // SetUp runs once for the whole test, so each case has to drop the entries of the case
        // before it.
        GHanded.clear();
        LaidOutPage page(c.Page, 300);
        EXPECT_EQ(GHanded, c.Handed) << c.Name;
    }
}

TEST_F(HtmlThaiRuns, RunsAreCutAt1023Characters) {
    const std::string a(1100, 'a'), b(600, 'b'), c(700, 'c');
    const FString one = FString(u"<html><body>") + FString(1100, u'a') + u"</body></html>";
    // The two runs join to 1300 characters across the FONT tag, so the cut falls inside the
    // second: 600 b and 423 c remain.
    const FString two = FString(u"<html><body>") + FString(600, u'b') + u"<font color=\"LEVEL\">" + FString(700, u'c') +
                        u"</font></body></html>";
    {
        LaidOutPage page(*one, 300);
    }
    {
        LaidOutPage page(*two, 300);
    }
    // One entry for each page: the 77 characters past the cut of the first page are not handed as
    // a second text.
    ASSERT_EQ(GHanded.size(), 2u);
    EXPECT_EQ(GHanded[0].Text, a.substr(0, 1023));
    EXPECT_EQ(GHanded[1].Text, b + c.substr(0, 1023 - 600));
}

TEST_F(HtmlThaiRuns, WithoutAReceiverNothingIsHanded) {
    KtHtmlLineBreaks::SetReceiver(nullptr, nullptr);
    LaidOutPage page(u"<html><body>one <font color=\"LEVEL\">two</font></body></html>", 300);
    EXPECT_TRUE(GHanded.empty());
}

// The host's nearest names ("did you mean ...") and nearest log lines.
#include "HostNearest.h"

#include <gtest/gtest.h>

namespace {

TEST(HostNearestTest, TheNearestNameWithinAThirdOfItsLetters) {
    const std::vector<std::string> names = {"OnClickButton", "OnClickListCtrl", "OnLoad", "OnShow", "HideWindow", "ShowWindow"};
    const struct {
        const char* Wanted;
        const char* Nearest;
    } cases[] = {
        {"OnClickButon", "OnClickButton"},   // one letter left out
        {"onclickbutton", "OnClickButton"},  // another letter case only
        {"HideWindw", "HideWindow"},
        {"ShowWindowz", "ShowWindow"},       // one letter put in; HideWindow is two apart
        {"OnShow", ""},                      // a name itself
        {"OnHide", ""},                      // two of six letters apart: too far
        {"Fly", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(HostNearest::Name(c.Wanted, names), c.Nearest) << c.Wanted;
    EXPECT_EQ(HostNearest::DidYouMean("OnLoda", names), "; did you mean OnLoad?");
    EXPECT_EQ(HostNearest::DidYouMean("OnTick", names), "");
    EXPECT_EQ(HostNearest::Distance("kitten", "SITTING"), 3u);
}

TEST(HostNearestTest, TheLineHoldingTheNearestPart) {
    const std::vector<std::string> lines = {
        "kwindow-host: frame 0: frames 1",
        "kwindow-host: script LoginBack OnEvent(160, \"\")",
        "kwindow-host: script LoginPanel OnClickButton(\"LoginButton\")",
    };
    EXPECT_EQ(HostNearest::Line("LoginBack OnEvent(161", lines), lines[1]);
    EXPECT_EQ(HostNearest::Line("OnClickButon", lines), lines[2]);
    EXPECT_EQ(HostNearest::Line("anything", {}), "");
}

} // namespace

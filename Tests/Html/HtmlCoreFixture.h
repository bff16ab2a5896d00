// The page core without a window: a page host that measures text with the fixed metrics of
// the canvas stand-in (6 pixels a character, 12 a line) and records every image, link and
// control the layout registers, and helpers that print element lists and runs as lines.
#pragma once

#include "HtmlElement.h"
#include "HtmlFixedMetrics.h"
#include "KtHtmlFrame.h"
#include "KtHtmlLayoutHost.h"
#include "KtHtmlLayoutState.h"
#include "KtHtmlPageLayout.h"
#include "KtHtmlTextMetrics.h"
#include "ListParser.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>


// Takes a page text through the parser and the layout and leaves two records that tests compare
// with exact strings. The host answers the layout's calls while Build runs and notes each
// registration in Calls, in the order made; the runs are read from the layout afterwards.
// LaidOutPage does this work in its constructor. The layout state it uses is shared between pages,
// so one page has to be finished before the next begins.
class RecordingHtmlHost : public KtHtmlLayoutHost {
public:
    FixedHtmlMetrics Metrics;
    std::vector<std::string> Calls;

    KtHtmlTextMetrics& GetTextMetrics() override { return Metrics; }
    UTexture* RegisterImage(const TCHAR* name) override {
        Calls.push_back("image " + FString(name).ToUtf8());
        // The address of an int gives the layout a texture pointer that is not null. It may be
        // passed on and compared, but not read through.
        return reinterpret_cast<UTexture*>(&m_fakeTexture);
    }
    void RegisterLinker(const KtHtmlLinkPlace& p, const TCHAR* target, const TCHAR* message) override {
        Calls.push_back("linker " + Place(p) + " \"" + FString(target).ToUtf8() + "\" \"" + FString(message).ToUtf8() + "\"");
    }
    void RegisterAction(const KtHtmlLinkPlace& p, const TCHAR* target, const TCHAR* message) override {
        Calls.push_back("action " + Place(p) + " \"" + FString(target).ToUtf8() + "\" \"" + FString(message).ToUtf8() + "\"");
    }
    void RegisterButton(INT x, INT y, INT w, INT h, const TCHAR* fore, const TCHAR* back, const TCHAR* action,
                        const TCHAR* value) override {
        Calls.push_back(FString::Printf(u"button %d,%d %dx%d %s %s \"%s\" \"%s\"", x, y, w, h, fore, back, action, value).ToUtf8());
    }
    void RegisterMultiEdit(INT x, INT y, INT w, INT h, const TCHAR* var) override {
        Calls.push_back(FString::Printf(u"multiedit %d,%d %dx%d %s", x, y, w, h, var).ToUtf8());
    }
    void RegisterEdit(INT x, INT y, INT w, INT h, const TCHAR* var, INT type, const TCHAR* action, INT length) override {
        Calls.push_back(FString::Printf(u"edit %d,%d %dx%d %s type=%d \"%s\" length=%d", x, y, w, h, var, type, action, length).ToUtf8());
    }
    void RegisterComboBox(INT x, INT y, INT w, INT h, const TCHAR* var, const TCHAR* list, const TCHAR* sel) override {
        Calls.push_back(FString::Printf(u"combobox %d,%d %dx%d %s \"%s\" \"%s\"", x, y, w, h, var, list, sel).ToUtf8());
    }

private:
    static std::string Place(const KtHtmlLinkPlace& p) {
        // For a link on a single line, X plus the width is the end: X 12 and width 24 print
        // end=36.
        return FString::Printf(u"%d,%d ls=%d vo=%d %dx%d wrap=%d end=%d frame=%d,%d", p.X, p.Y, p.LineStartX, p.VOffset,
                               p.Width, p.Height, p.WrapWidth, p.EndX, p.FrameX, p.FrameY)
            .ToUtf8();
    }
    int m_fakeTexture = 0;
};

// One line per element: kind, "+" or "-", the text in quotes and the attributes.
inline std::vector<std::string> DumpElements(const HtmlElementList& list) {
    std::vector<std::string> lines;
    for (INT i = 0; i < list.Num(); ++i) {
        const HtmlElement& e = *list[i];
        std::string line = std::to_string(e.m_nKind) + (e.m_bStart ? "+" : "-");
        if (!e.m_Text.IsEmpty()) line += " \"" + e.m_Text.ToUtf8() + "\"";
        // Numbers and values are parallel arrays, so a value is found by its number's index. Kind
        // 3 starting with the text Hi and attribute 2 set to x gives 3+ "Hi" 2=x.
        for (size_t a = 0; a < e.m_AttrNumbers.size(); ++a)
            line += " " + std::to_string(e.m_AttrNumbers[a]) + "=" + e.m_AttrValues[a].ToUtf8();
        lines.push_back(line);
    }
    return lines;
}

// A page laid out as the viewer lays it out, with its runs as lines.
struct LaidOutPage {
    // Declared before Layout, which is handed its address, so it is built first and destroyed
    // last.
    RecordingHtmlHost Host;
    KtHtmlPageLayout Layout;
    KtHtmlFrame* Root = nullptr;

    LaidOutPage(const TCHAR* page, INT width, INT height = 400) {
        // Clears what an earlier page left in the shared state; the bottoms must be set up after
        // this and before Build.
        KtHtmlLayoutState::Get().Clear();
        KtHtmlLayoutState::Get().EnsureBottoms();
        ListParser parser;
        // The list is freed when the constructor ends, while runs and tables are read later, so
        // nothing read then may point into it.
        std::unique_ptr<HtmlElementList> list(parser.CreateElementList(page));
        Layout.Build(*list, &Host, 0, width, height);
        Root = Layout.GetRoot();
        KtHtmlLayoutState::Get().Clear();
    }
    std::vector<std::string> RunLines() const {
        std::vector<std::string> lines;
        for (const KtHtmlRun& run : Layout.GetRuns()) lines.push_back(run.Describe().ToUtf8());
        return lines;
    }
};

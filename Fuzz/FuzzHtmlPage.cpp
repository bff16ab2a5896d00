// Feeds arbitrary UTF-16 pages through the tokenizer, the layout and the runs it draws, with
// text macros answered from a small name table.
#include "../Tests/Support/HtmlFixedMetrics.h"
#include "KtHtmlLayoutHost.h"
#include "KtHtmlLayoutState.h"
#include "KtHtmlPageLayout.h"
#include "KtHtmlTextMetrics.h"
#include "ListParser.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace {


// Checks that every registered text is a terminated text and counts the registrations.
class CountingHost : public KtHtmlLayoutHost {
public:
    FixedHtmlMetrics Metrics;
    size_t Count = 0;
    KtHtmlTextMetrics& GetTextMetrics() override { return Metrics; }
    // The comma runs the check first and then answers null, so the layout has to manage without a
    // texture.
    UTexture* RegisterImage(const TCHAR* name) override { return Touch(name), nullptr; }
    void RegisterLinker(const KtHtmlLinkPlace&, const TCHAR* t, const TCHAR* m) override { Touch(t), Touch(m); }
    void RegisterAction(const KtHtmlLinkPlace&, const TCHAR* t, const TCHAR* m) override { Touch(t), Touch(m); }
    void RegisterButton(INT, INT, INT, INT, const TCHAR* f, const TCHAR* b, const TCHAR* a, const TCHAR* v) override {
        Touch(f), Touch(b), Touch(a), Touch(v);
    }
    void RegisterMultiEdit(INT, INT, INT, INT, const TCHAR* v) override { Touch(v); }
    void RegisterEdit(INT, INT, INT, INT, const TCHAR* v, INT, const TCHAR* a, INT) override { Touch(v), Touch(a); }
    void RegisterComboBox(INT, INT, INT, INT, const TCHAR* v, const TCHAR* l, const TCHAR* s) override {
        Touch(v), Touch(l), Touch(s);
    }

private:
    void Touch(const TCHAR* text) {
        if (!text) __builtin_trap();
        // Measuring reads up to the terminator, so a text without one is read past its end here.
        Count += (size_t)appStrlen(text);
    }
};

class FuzzNames : public HtmlNameSource {
public:
    // Multiples of 3 have no name, and the odd numbers left answer with text that itself looks
    // like a macro: 9 is refused, 1 gives "&$1;", and 2 gives "name", the kind, then "-2".
    bool FindName(EName which, INT number, FString& out) override {
        if (number % 3 == 0) return false;
        out = number % 2 ? FString(u"&$1;") : FString::Printf(u"name%d-%d", (INT)which, number);
        return true;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    // First unit: the page width; the rest is the page.
    std::vector<TCHAR> units(size / 2 + 1, 0);
    // The vector has one zero unit more than is copied, which ends the page; 5 bytes give 3 units,
    // 4 bytes are copied and the odd one is dropped.
    std::memcpy(units.data(), data, (size / 2) * 2);
    const INT width = units[0] % 1024;
    FuzzNames names;
    ListParser parser(&names);
    // With a single unit of input this points at the terminator, so the parser gets an empty page.
    std::unique_ptr<HtmlElementList> list(parser.CreateElementList(units.data() + 1));
    if (!list) return 0;
    CountingHost host;
    // The layout state outlives a run, so it is emptied before and after the page; otherwise a
    // result could depend on earlier inputs.
    KtHtmlLayoutState::Get().Clear();
    KtHtmlLayoutState::Get().EnsureBottoms();
    KtHtmlPageLayout page;
    page.Build(*list, &host, 0, width, 400);
    for (const KtHtmlRun& run : page.GetRuns()) {
        // Last is inclusive: in a text of 5 units it may be 4 at most, and an empty text can hold
        // no range.
        for (const KtHtmlColorRange& r : run.Ranges)
            if (r.First < 0 || r.Last >= run.Text.Len() || r.First > r.Last) __builtin_trap();
    }
    (void)page.GetMaxHeight();
    page.Release();
    KtHtmlLayoutState::Get().Clear();
    return 0;
}

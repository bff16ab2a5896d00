// A paint key's parts read outside the windows: a part read from one source stands while that
// source's number stands, whatever other sources do; a part read from no named source never
// stands by numbers; and the key's quick answer (the sources' clock kept once every part stood)
// never outlives a change of its parts.
#include "KtPaintSource.h"
#include "KtWndPaintKey.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct FSpanCase {
    const char* What;
    // The key's parts: for each, the source it reads (null: none named).
    std::function<void(KtWndPaintKey& key, KtPaintSource& a, KtPaintSource& b)> Build;
    bool CurrentAtFirst;
    // What happens after the first answer, and the answer then.
    std::function<void(KtWndPaintKey& key, KtPaintSource& a, KtPaintSource& b)> Then;
    bool CurrentThen;
};

void AddPart(KtWndPaintKey& key, const KtPaintSource* source, QWORD value) {
    key.BeginWindow();
    if (source) key.ReadsOutside(*source);
    else key.ReadsOutside();
    key.Add(value);
    key.EndWindow(nullptr, nullptr);
}

const FSpanCase SpanCases[] = {
    {"a part of one source, nothing changed", [](auto& key, auto& a, auto&) { AddPart(key, &a, 1); }, true,
     [](auto&, auto&, auto&) {}, true},
    {"a part of one source, that source changed", [](auto& key, auto& a, auto&) { AddPart(key, &a, 1); }, true,
     [](auto&, auto& a, auto&) { a.NoteChange(); }, false},
    {"a part of one source, another source changed", [](auto& key, auto& a, auto&) { AddPart(key, &a, 1); }, true,
     [](auto&, auto&, auto& b) { b.NoteChange(); }, true},
    {"parts of two sources, the second changed",
     [](auto& key, auto& a, auto& b) {
         AddPart(key, &a, 1);
         AddPart(key, &b, 2);
     },
     true, [](auto&, auto&, auto& b) { b.NoteChange(); }, false},
    {"a part of no named source", [](auto& key, auto&, auto&) { AddPart(key, nullptr, 1); }, false,
     [](auto&, auto&, auto&) {}, false},
    {"a part of no named source added after every part stood", [](auto& key, auto& a, auto&) { AddPart(key, &a, 1); },
     true, [](auto& key, auto&, auto&) { AddPart(key, nullptr, 2); }, false},
    {"the key cleared and built again of a part of no named source",
     [](auto& key, auto& a, auto&) { AddPart(key, &a, 1); }, true,
     [](auto& key, auto&, auto&) {
         key.Clear();
         AddPart(key, nullptr, 2);
     },
     false},
    {"a key that stood swapped with one of a part of no named source",
     [](auto& key, auto& a, auto&) { AddPart(key, &a, 1); }, true,
     [](auto& key, auto&, auto&) {
         KtWndPaintKey other;
         AddPart(other, nullptr, 2);
         key.Swap(other);
     },
     false},
    {"a part whose source number is taken again after its source changed",
     [](auto& key, auto& a, auto&) { AddPart(key, &a, 1); }, true,
     [](auto& key, auto& a, auto&) {
         a.NoteChange();
         for (KtWndPaintKey::FOutsideSpan& span : key.GetOutsideSpans()) span.Change = a.GetChange();
     },
     true},
};

class PaintKeyOutsideTest : public ::testing::TestWithParam<FSpanCase> {};

TEST_P(PaintKeyOutsideTest, PartsStandByTheirSourcesNumbers) {
    const FSpanCase& c = GetParam();
    SCOPED_TRACE(c.What);
    KtPaintSource a, b;
    KtWndPaintKey key;
    c.Build(key, a, b);
    EXPECT_EQ(key.AreOutsideSpansCurrent(), c.CurrentAtFirst);
    // Asked again with nothing changed: the same answer.
    EXPECT_EQ(key.AreOutsideSpansCurrent(), c.CurrentAtFirst);
    c.Then(key, a, b);
    EXPECT_EQ(key.AreOutsideSpansCurrent(), c.CurrentThen);
    EXPECT_EQ(key.AreOutsideSpansCurrent(), c.CurrentThen);
}
INSTANTIATE_TEST_SUITE_P(Spans, PaintKeyOutsideTest, ::testing::ValuesIn(SpanCases));

}  // namespace

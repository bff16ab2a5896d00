// What the paint handlers of a page's form controls read, written into the paint key
// (KtWndPaintCache). Each draws as the control it derives from, clipped to a window above it (the
// viewer, or the nearest window that is no control), whose rectangle the walk's key holds.
#include "KControlPaintKeys.h"
#include "KtHtmlButton.h"
#include "KtHtmlComboBox.h"
#include "KtHtmlEdit.h"
#include "KtHtmlMultiEdit.h"
#include "KtHtmlPushButton.h"
#include "KtHtmlSliderBar.h"
#include "KtWndPaintCache.h"

namespace {

UBOOL HtmlEditKey(KtWnd* window, KtWndPaintKey& key) { return static_cast<KtHtmlEdit*>(window)->AddPaintKey(key); }

UBOOL HtmlMultiEditKey(KtWnd* window, KtWndPaintKey& key) {
    return static_cast<KtHtmlMultiEdit*>(window)->AddPaintKey(key);
}

UBOOL HtmlComboKey(KtWnd* window, KtWndPaintKey& key) {
    return static_cast<KtHtmlComboBox*>(window)->AddPaintKey(key);
}

struct FHtmlFormKeys {
    FHtmlFormKeys() {
        KtWndPaintCache::RegisterClassKey(&KtHtmlEdit::StaticClass, &HtmlEditKey);
        KtWndPaintCache::RegisterClassKey(&KtHtmlMultiEdit::StaticClass, &HtmlMultiEditKey);
        KtWndPaintCache::RegisterClassKey(&KtHtmlComboBox::StaticClass, &HtmlComboKey);
        KtWndPaintCache::RegisterClassKey(&KtHtmlButton::StaticClass, &KtButtonPaintKey);
        KtWndPaintCache::RegisterClassKey(&KtHtmlPushButton::StaticClass, &KtButtonPaintKey);
        KtWndPaintCache::RegisterClassKey(&KtHtmlSliderBar::StaticClass, &KtSliderBarPaintKey);
    }
} GHtmlFormKeys;

}  // namespace

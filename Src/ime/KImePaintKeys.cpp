// What the paint handlers of the text inputs read, written into the paint key (KtWndPaintCache):
// the edit box, the multi-line edit, and the input method's windows under them. A box answers 0
// while a composition shows (its drawers read the input method and place its boxes), so that
// only the window that holds it paints every frame then.
#include "KtChineseIME.h"
#include "KtEditBox.h"
#include "KtIMEManager.h"
#include "KtJapaneseIME.h"
#include "KtKoreanIME.h"
#include "KtMultiEdit.h"
#include "KtTaiwanIME.h"
#include "KtThaiIME.h"
#include "KtWndPaintCache.h"

namespace {

UBOOL EditBoxKey(KtWnd* window, KtWndPaintKey& key) { return static_cast<KtEditBox*>(window)->AddPaintKey(key); }

UBOOL MultiEditKey(KtWnd* window, KtWndPaintKey& key) { return static_cast<KtMultiEdit*>(window)->AddPaintKey(key); }

// The input method's manager and its language IMEs are windows that draw nothing themselves;
// their candidate and composition boxes, while shown, have no key and are painted every frame.
UBOOL DrawsNothingKey(KtWnd*, KtWndPaintKey&) { return 1; }

struct FImeKeys {
    FImeKeys() {
        KtWndPaintCache::RegisterClassKey(&KtEditBox::StaticClass, &EditBoxKey);
        KtWndPaintCache::RegisterClassKey(&KtMultiEdit::StaticClass, &MultiEditKey);
        for (UClass* (*cls)() : {&KtIMEManager::StaticClass, &KtKoreanIME::StaticClass, &KtJapaneseIME::StaticClass,
                                 &KtTaiwanIME::StaticClass, &KtChineseIME::StaticClass, &KtThaiIME::StaticClass})
            KtWndPaintCache::RegisterClassKey(cls, &DrawsNothingKey);
    }
} GImeKeys;

}  // namespace

#include "XMLDefinitionCheck.h"

#include "KtObject.h"
#include "UIGameStateManager.h"
#include "XMLUIManager.h"
#include "XMLUIPosition.h"
#include "XMLWindowData.h"

namespace {
const TCHAR* const UNDEFINED = u"undefined";

UBOOL IsGiven(const FString& value) { return !value.IsEmpty() && !(value == UNDEFINED); }

TArray<XMLUIData*>* ChildrenOf(XMLUIData* record) {
    if (XMLWindowData* window = dynamic_cast<XMLWindowData*>(record)) return window->GetChildList();
    return nullptr;
}
}  // namespace

INT XMLDefinitionCheck::Run() {
    guard(XMLDefinitionCheck::Run);
    m_errors = 0;
    m_names.Empty();
    for (XMLWindowData* record : m_records) CollectNames(record);
    // The first definition of a top-level name is the one created; a later one is refused then.
    TMap<FString, XMLWindowData*> first;
    for (XMLWindowData* record : m_records) {
        if (!record) continue;
        if (XMLWindowData* kept = first.FindRef(record->GetName())) {
            XMLUIManager::PrintErrorMsg(u"XMLDataManager(%s):window %s is defined again; the definition in %s is kept and this one is dropped!!",
                                        *DocumentOf(record), *record->GetName(), *DocumentOf(kept));
            ++m_errors;
            continue;
        }
        first.Set(record->GetName(), record);
        CheckRecord(record, DocumentOf(record));
    }
    return m_errors;
    unguard;
}

FString XMLDefinitionCheck::DocumentOf(XMLWindowData* record) const {
    const FString* document = m_documents.Find(record);
    return document ? *document : FString(u"?");
}

void XMLDefinitionCheck::CollectNames(XMLUIData* record) {
    if (!record) return;
    if (!record->GetName().IsEmpty()) m_names.Set(record->GetName(), 1);
    if (TArray<XMLUIData*>* children = ChildrenOf(record))
        for (XMLUIData* child : *children) CollectNames(child);
}

// Each name of the dotted path names a window of the definitions. Windows are found by name
// anywhere under the root, so each part of a path is checked on its own.
UBOOL XMLDefinitionCheck::IsKnownPath(const FString& path) const {
    FString rest = path;
    while (!rest.IsEmpty()) {
        FString head, tail;
        if (!rest.Split(u".", &head, &tail)) {
            head = rest;
            tail = FString();
        }
        if (!m_names.Find(head)) return 0;
        rest = tail;
    }
    return 1;
}

void XMLDefinitionCheck::CheckRecord(XMLUIData* record, const FString& document) {
    if (!record) return;
    const FString& name = record->GetName();
    if (XMLUIPosition* position = record->GetPosition()) {
        if (IsGiven(position->RelativeTo) && !IsKnownPath(position->RelativeTo)) {
            XMLUIManager::PrintErrorMsg(u"XMLDataManager(%s):window %s is placed relative to %s, which names no window!!", *document,
                                        *name, *position->RelativeTo);
            ++m_errors;
        }
    }
    if (XMLWindowData* window = dynamic_cast<XMLWindowData*>(record)) {
        const FString texture = window->GetBackTex();
        if (IsGiven(texture) && !KtObject::LoadTexture(texture, 0)) {
            XMLUIManager::PrintErrorMsg(u"XMLDataManager(%s):window %s uses the texture %s, which does not exist!!", *document, *name,
                                        *texture);
            ++m_errors;
        }
        const FString state = window->GetState();
        if (IsGiven(state) && !UIGameStateManager::IsPredefinedState(state)) {
            XMLUIManager::PrintErrorMsg(u"XMLDataManager(%s):window %s names the UI state %s, which the client does not have!!", *document,
                                        *name, *state);
            ++m_errors;
        }
    }
    if (TArray<XMLUIData*>* children = ChildrenOf(record))
        for (XMLUIData* child : *children) CheckRecord(child, document);
}

#include "XMLDefinitionCheck.h"

#include "FQxGameData.h"
#include "KtObject.h"
#include "UIGameStateManager.h"
#include "XMLUIManager.h"
#include "XMLUIPosition.h"
#include "XMLWindowData.h"

#include <cstdint>

namespace {
const TCHAR* const UNDEFINED = u"undefined";

UBOOL IsGiven(const FString& value) { return !value.IsEmpty() && !(value == UNDEFINED); }

// Whether name equals the first len characters of text (up to a zero) without regard to case.
bool SameNoCase(const TCHAR* name, const TCHAR* text, INT len) {
    for (INT i = 0;; ++i) {
        const TCHAR a = name[i], b = i < len ? text[i] : TCHAR(0);
        if (appToUpper(a) != appToUpper(b)) return false;
        if (!a) return true;
    }
}

// Runs visit on each record of the list in order. The records lie apart on the heap and the walk
// reads a few settings of each, so it would wait for the memory of every record in turn: the
// records two places ahead are asked for, as far as a window record reaches (a hint, which
// reads nothing), while the current one is read.
template <class Record, class Visit>
void EachRecord(const TArray<Record*>& records, Visit&& visit) {
    const INT count = records.Num();
    Record* const* data = records.GetData();
    for (INT i = 0; i < count; ++i) {
        if (i + 2 < count && data[i + 2]) {
            const uintptr_t start = reinterpret_cast<uintptr_t>(data[i + 2]);
            for (uintptr_t at = start; at < start + sizeof(XMLWindowData); at += 64) __builtin_prefetch(reinterpret_cast<const void*>(at));
        }
        visit(data[i]);
    }
}

// A text setting of a window as its getter answers it (the own value, else the extended
// window's, else the end of the chain), or null when that answer is not a given value. The own
// value is read in place; the getter runs only when the window sets nothing and extends a
// window. Both ends of the chain ("" for the texture, "undefined" for the state) are not given.
const FString* GivenSetting(XMLWindowData* window, const XMLRecordString& own, FString (XMLWindowData::*getter)(),
                            FString& inherited) {
    if (!own.IsUndefinedMarker() && !(own == UNDEFINED)) return own.IsEmpty() ? nullptr : &own.Get();
    if (!window->GetExtendsData()) return nullptr;
    inherited = (window->*getter)();
    return IsGiven(inherited) ? &inherited : nullptr;
}
}  // namespace

XMLDefinitionCheck::NameTable::NameTable(INT expected) {
    size_t slots = 16;
    while (slots < 2 * (size_t)Max(expected, 0)) slots *= 2;
    m_slots.assign(slots, Slot{0, nullptr, nullptr});
}

const XMLDefinitionCheck::NameTable::Slot* XMLDefinitionCheck::NameTable::Seek(const TCHAR* text, INT len, size_t hash) const {
    const size_t mask = m_slots.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot& slot = m_slots[i];
        if (!slot.Name || (slot.Hash == hash && SameNoCase(slot.Name, text, len))) return &slot;
    }
}

XMLWindowData* XMLDefinitionCheck::NameTable::Find(const TCHAR* text, INT len) const {
    return Seek(text, len, FStringNoCaseHash::Of(text, len))->Record;
}

UBOOL XMLDefinitionCheck::NameTable::Contains(const TCHAR* text, INT len) const {
    return Seek(text, len, FStringNoCaseHash::Of(text, len))->Name != nullptr;
}

void XMLDefinitionCheck::NameTable::Add(const FString& name, XMLWindowData* record) {
    if (2 * (m_used + 1) > m_slots.size()) Grow();
    const size_t hash = FStringNoCaseHash::Of(*name, name.Len());
    Slot& slot = const_cast<Slot&>(*Seek(*name, name.Len(), hash));
    if (slot.Name) return;
    slot = Slot{hash, *name, record};
    ++m_used;
}

void XMLDefinitionCheck::NameTable::Grow() {
    std::vector<Slot> old(m_slots.size() * 2, Slot{0, nullptr, nullptr});
    old.swap(m_slots);
    const size_t mask = m_slots.size() - 1;
    for (const Slot& slot : old) {
        if (!slot.Name) continue;
        size_t i = slot.Hash & mask;
        while (m_slots[i].Name) i = (i + 1) & mask;
        m_slots[i] = slot;
    }
}

INT XMLDefinitionCheck::Run() {
    guard(XMLDefinitionCheck::Run);
    m_errors = 0;
    m_names = NameTable(0);
    m_namesCollected = 0;
    m_states.clear();
    // The first definition of a top-level name is the one created; a later one is refused then.
    NameTable first(m_records.Num());
    EachRecord(m_records, [&](XMLWindowData* record) {
        if (!record) return;
        const FString& name = record->GetName();
        if (XMLWindowData* kept = first.Find(*name, name.Len())) {
            XMLUIManager::PrintErrorMsg(u"XMLDataManager(%s):window %s is defined again; the definition in %s is kept and this one is dropped!!",
                                        *Place(DocumentOf(record), record), *name, *Place(DocumentOf(kept), kept));
            ++m_errors;
            return;
        }
        first.Add(name, record);
        CheckRecord(record, DocumentOf(record));
    });
    return m_errors;
    unguard;
}

FString XMLDefinitionCheck::Place(const FString& document, XMLUIData* record) {
    const INT line = record ? record->GetSourceLine() : 0;
    return line > 0 ? FString::Printf(u"%s:%d", *document, line) : document;
}

const FString& XMLDefinitionCheck::DocumentOf(XMLWindowData* record) const {
    static const FString unknown(u"?");
    const FString* document = m_documents.Find(record);
    return document ? *document : unknown;
}

void XMLDefinitionCheck::CollectNames(XMLUIData* record) {
    if (!record) return;
    if (!record->GetName().IsEmpty()) m_names.Add(record->GetName(), nullptr);
    if (XMLWindowData* window = record->AsWindow())
        if (TArray<XMLUIData*>* children = window->GetChildList()) EachRecord(*children, [this](XMLUIData* child) { CollectNames(child); });
}

// Each name of the dotted path names a window of the definitions. Windows are found by name
// anywhere under the root, so each part of a path is checked on its own.
UBOOL XMLDefinitionCheck::IsKnownPath(const FString& path) {
    if (!m_namesCollected) {
        EachRecord(m_records, [this](XMLWindowData* record) { CollectNames(record); });
        m_namesCollected = 1;
    }
    const TCHAR* rest = *path;
    INT left = path.Len();
    while (left > 0) {
        INT head = 0;
        while (head < left && rest[head] != '.') ++head;
        if (!m_names.Contains(rest, head)) return 0;
        if (head == left) break;
        rest += head + 1;
        left -= head + 1;
    }
    return 1;
}

UBOOL XMLDefinitionCheck::IsKnownState(const FString& state) {
    for (const StateVerdict& verdict : m_states)
        if (verdict.State.Std() == state.Std()) return verdict.Known;
    m_states.push_back(StateVerdict{state, UIGameStateManager::IsPredefinedState(state)});
    return m_states.back().Known;
}

// A caption given by number shows nothing when the game data has no entry of that number; the
// control is still made and drawn.
void XMLDefinitionCheck::CheckCaptions(XMLUIData* record, const FString& document) {
    if (!GQxGameData) return;
    const FString& name = record->GetName();
    auto systemString = [&](INT id) {
        if (id < 0 || GQxGameData->GetSystemString(id)) return;
        XMLUIManager::PrintErrorMsg(u"XMLDataManager(%s):window %s shows the system string %d, which the game data does not have!!",
                                    *Place(document, record), *name, id);
        ++m_errors;
    };
    m_captions.clear();
    const INT message = record->ListCaptions(m_captions);
    for (INT id : m_captions) systemString(id);
    if (message >= 0 && !GQxGameData->GetSystemMsgData(message)) {
        XMLUIManager::PrintErrorMsg(u"XMLDataManager(%s):window %s shows the system message %d, which the game data does not have!!",
                                    *Place(document, record), *name, message);
        ++m_errors;
    }
}

// A texture setting that names no texture draws the black texture (or nothing) where the control
// shows it; the background of a window is checked with its inherited value below.
void XMLDefinitionCheck::CheckTextures(XMLUIData* record, const FString& document) {
    m_textures.clear();
    record->ListTextures(m_textures);
    for (const XMLUIData::TextureSetting& setting : m_textures) {
        if (!setting.Value || !IsGiven(*setting.Value) || KtObject::LoadOptionalTexture(*setting.Value)) continue;
        XMLUIManager::PrintErrorMsg(u"XMLDataManager(%s):window %s uses the texture %s as its %s, which does not exist!!", *Place(document, record),
                                    *record->GetName(), **setting.Value, setting.Attribute);
        ++m_errors;
    }
}

void XMLDefinitionCheck::CheckRecord(XMLUIData* record, const FString& document) {
    if (!record) return;
    const FString& name = record->GetName();
    CheckCaptions(record, document);
    CheckTextures(record, document);
    if (XMLUIPosition* position = record->GetPosition()) {
        const XMLRecordString& relativeTo = position->RelativeTo;
        if (!relativeTo.IsUndefinedMarker() && IsGiven(relativeTo) && !IsKnownPath(relativeTo)) {
            XMLUIManager::PrintErrorMsg(u"XMLDataManager(%s):window %s is placed relative to %s, which names no window!!", *Place(document, record),
                                        *name, *relativeTo);
            ++m_errors;
        }
    }
    XMLWindowData* window = record->AsWindow();
    if (!window) return;
    FString inherited;
    if (const FString* texture = GivenSetting(window, window->GetOwnBackTex(), &XMLWindowData::GetBackTex, inherited)) {
        if (!KtObject::LoadTexture(**texture, 0)) {
            XMLUIManager::PrintErrorMsg(u"XMLDataManager(%s):window %s uses the texture %s, which does not exist!!", *Place(document, record), *name,
                                        **texture);
            ++m_errors;
        }
    }
    if (const FString* state = GivenSetting(window, window->GetOwnState(), &XMLWindowData::GetState, inherited)) {
        if (!IsKnownState(*state)) {
            XMLUIManager::PrintErrorMsg(u"XMLDataManager(%s):window %s names the UI state %s, which the client does not have!!", *Place(document, record),
                                        *name, **state);
            ++m_errors;
        }
    }
    if (TArray<XMLUIData*>* children = window->GetChildList()) {
        // Children are found by "parent.child": two children of one name leave one of them out
        // of reach.
        NameTable siblings(children->Num());
        EachRecord(*children, [&](XMLUIData* child) {
            if (!child || child->GetName().IsEmpty()) return;
            const FString& childName = child->GetName();
            if (siblings.Contains(*childName, childName.Len())) {
                XMLUIManager::PrintErrorMsg(u"XMLDataManager(%s):window %s has more than one child named %s!!", *Place(document, child), *name,
                                            *childName);
                ++m_errors;
                return;
            }
            siblings.Add(childName, nullptr);
        });
        EachRecord(*children, [&](XMLUIData* child) { CheckRecord(child, document); });
    }
}

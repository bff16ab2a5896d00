/*
 * Gives containers their recursion: Process, Serialize, PreCreate and Create run the same step on
 * the children in turn, and a child that is itself a container can come back here one level
 * deeper. Process and a loading Serialize build the list, with the factory choosing each child's
 * class and the owner set as its parent. A null list stands for no children throughout. File-wide
 * counters, one for each of three passes, bound the depth of the recursion.
 */
#include "XMLChildRecords.h"
#include "XMLDataManager.h"
#include "XMLNode.h"
#include "XMLUIManager.h"
#include "XMLWindowData.h"

#include "KtTextureAsker.h"

namespace {
// Shared by all records, because the depth belongs to the chain of calls in progress and not to
// one owner. Each must be back at its earlier value when its pass returns, or later calls would be
// refused too early.
INT GSerializeDepth = 0;
INT GCreateDepth = 0;
INT GProcessDepth = 0;

// Counts one level of container nesting for its lifetime.
struct XMLNestingLevel {
    // Holds a reference to the counter, so the destructor lowers the same one on whichever return
    // path the function takes.
    explicit XMLNestingLevel(INT& depth) : Depth(depth) { ++Depth; }
    ~XMLNestingLevel() { --Depth; }
    INT& Depth;
};
}  // namespace

INT XMLChildRecords::Process(XMLUIData* owner, XMLNode* node, XMLChildList*& list, const TCHAR* const* skipped, INT skippedCount) {
    guard(XMLChildRecords::Process);
    // The same nesting that Interface.xdat's reader refuses is refused here, so that a
    // conversion never writes a file that cannot be imported.
    if (GProcessDepth >= MAX_NESTING) {
        XMLUIManager::PrintErrorMsg(u"XMLUIData(%s):windows nest deeper than %d levels!!", *owner->GetName(), (INT)MAX_NESTING);
        return 0;
    }
    // Counted only after the test above: with 63 levels open this one becomes the 64th and is
    // accepted, and the next one inside it is refused.
    XMLNestingLevel level(GProcessDepth);
    TArray<XMLNode*> children;
    if (!node->GetChildNodeList(u"", &children)) {
        XMLUIManager::PrintErrorMsg(u"XMLUIData(%s):failed to get child window elements!!", *owner->GetName());
        return 0;
    }
    FString elementName;  // one string for every child's name
    for (INT index = 0; index < children.Num(); ++index) {
        XMLNode* child = children(index);
        if (child->NameIsOneOf(skipped, skippedCount)) continue;
        child->GetName(elementName);
        XMLUIData* record = XMLDataManager::CreateUIData(elementName);
        // An element the factory doesn't know is passed over without an error. Serialize can't do
        // the same, because without the type's record it couldn't tell where the next entry
        // starts.
        if (!record) continue;
        // The list is made at the first accepted child, so a container without any keeps its null
        // pointer.
        if (!list) {
            // Room for every element left, so that the list is not grown child by child.
            list = new XMLChildList();
            // With ten elements of which the first three are passed over, index is 3 and room for
            // seven is reserved.
            list->Reserve(children.Num() - index);
        }
        // Listed before it is processed, so a child that fails still belongs to the list and is
        // deleted with it.
        list->AddItem(record);
        record->SetParentData(owner);
        record->SetSourceLine(child->GetLine());
        if (!record->Process(child, owner->GetName())) {
            XMLUIManager::PrintErrorMsg(u"XMLUIData(%s):failed to process child window", *owner->GetName());
            return 0;
        }
    }
    return 1;
    unguard;
}

void XMLChildRecords::Serialize(XMLUIData* owner, FArchive& ar, XMLChildList*& list) {
    guard(XMLChildRecords::Serialize);
    INT count = list ? list->Num() : 0;
    ar << count;
    if (ar.IsSaving()) {
        for (INT i = 0; i < count; ++i) {
            XMLUIData* child = (*list)(i);
            check(child);
            FString type = child->GetType();
            // The type goes ahead of the entry because loading must know which class to make
            // before it can read the fields.
            ar << type;
            child->Serialize(ar);
        }
        return;
    }
    // Each child entry takes at least its type's count and a few fields.
    if (ar.IsError() || !ar.CheckCount(count, 8, u"child records")) return;
    if (GSerializeDepth >= MAX_NESTING) {
        ar.SetError(FString::Printf(u"record %s nests deeper than %d levels", *owner->GetName(), (INT)MAX_NESTING));
        return;
    }
    // Lowered by hand after the loop, so the loop has to be left through break or its condition; a
    // return inside it would leave the depth one too high.
    ++GSerializeDepth;
    for (INT i = 0; i < count && !ar.IsError(); ++i) {
        FString type;
        ar << type;
        if (ar.IsError()) break;
        XMLUIData* child = XMLDataManager::CreateUIData(type);
        if (!child) {
            ar.SetError(FString::Printf(u"record %s has a child of unknown type \"%s\"", *owner->GetName(), *type));
            break;
        }
        if (!list) {
            list = new XMLChildList();
            check(list);
            list->Reserve(count);
        }
        // Attached before its entry is read: if the archive fails halfway, the partly read child
        // is still deleted with the list.
        list->AddItem(child);
        child->SetParentData(owner);
        child->Serialize(ar);
    }
    --GSerializeDepth;
    unguard;
}

INT XMLChildRecords::PreCreate(XMLUIData* owner, XMLChildList* list, const TCHAR* className) {
    if (!list) return 1;
    for (XMLUIData* child : *list) {
        if (!child) {
            // Only the class name is joined to the text here; the %s places stay for PrintErrorMsg
            // to fill. A null child has no name to offer, so the owner's name fills both.
            XMLUIManager::PrintErrorMsg((FString(className) + u"(%s):ChildList contains NULL(%s)!!").Std().c_str(), *owner->GetName(),
                                        *owner->GetName());
            return 0;
        }
        if (!child->PreCreate()) {
            XMLUIManager::PrintErrorMsg((FString(className) + u"(%s):failed to pre-create child window(%s)!!").Std().c_str(),
                                        *owner->GetName(), *child->GetName());
            return 0;
        }
    }
    return 1;
}

INT XMLChildRecords::Create(XMLUIData* owner, XMLChildList* list, KtWnd* parentWnd, const TCHAR* className) {
    if (!list) return 1;
    for (XMLUIData* child : *list) {
        if (!child) {
            XMLUIManager::PrintErrorMsg((FString(className) + u"(%s):ChildList contains NULL(%s)!!").Std().c_str(), *owner->GetName(),
                                        *owner->GetName());
            return 0;
        }
        // The textures the child's window loads are reported as asked for by that window.
        KtTextureAsker asking(child->GetName());
        if (!child->Create(nullptr, parentWnd)) {
            XMLUIManager::PrintErrorMsg((FString(className) + u"(%s):failed to create child window(%s)!!").Std().c_str(),
                                        *owner->GetName(), *child->GetName());
            return 0;
        }
    }
    return 1;
}

// Searches depth first in list order: a child is compared before its own children, and only
// records of type "Window" are entered. With duplicate names the first one met wins, and an empty
// name finds nothing.
XMLUIData* XMLChildRecords::Find(XMLChildList* list, const FString& name) {
    if (!list || name.IsEmpty()) return nullptr;
    for (XMLUIData* child : *list) {
        if (!child) continue;
        if (child->GetName() == name) return child;
        if (child->GetType() == u"Window")
            if (XMLUIData* found = static_cast<XMLWindowData*>(child)->GetChildData(name)) return found;
    }
    return nullptr;
}

// Takes the pointer by reference and leaves it null, so a second call returns at once.
void XMLChildRecords::Destroy(XMLChildList*& list) {
    if (!list) return;
    const INT count = list->Num();
    for (INT i = 0; i < count; ++i) {
        XMLUIData*& child = (*list)(i);
        // Asks for the next record while this one is being deleted; the bound skips it for the
        // last child, which has no successor.
        if (i + 1 < count) XMLUIData::Prefetch((*list)(i + 1));
        delete child;
        // Cleared at once, so the list holds no pointer to a deleted record while the remaining
        // ones are destroyed.
        child = nullptr;
    }
    list->Empty();
    delete list;
    list = nullptr;
}

// A call that returns 1 must be matched by one LeaveCreate on every way out. A refused call hasn't
// raised the depth, so LeaveCreate must not follow it.
UBOOL XMLChildRecords::EnterCreate(XMLUIData* owner) {
    if (GCreateDepth >= MAX_NESTING) {
        XMLUIManager::PrintErrorMsg(u"XMLUIData(%s):windows nest deeper than %d levels; the definition contains itself!!",
                                    *owner->GetName(), (INT)MAX_NESTING);
        return 0;
    }
    ++GCreateDepth;
    return 1;
}

void XMLChildRecords::LeaveCreate() { --GCreateDepth; }

// The child records of a container definition (a window or a scroll area): reading them from
// the element, writing and reading them in Interface.xdat, resolving, creating, finding and
// deleting them. Both containers hold their children the same way.
#pragma once

#include "XMLUIData.h"

typedef TArray<XMLUIData*> XMLChildList;

class XMLChildRecords {
public:
    // Makes a record of every child element not named in skipped (and known to the factory).
    static INT Process(XMLUIData* owner, XMLNode* node, XMLChildList*& list, const TCHAR* const* skipped, INT skippedCount);
    // Child count, then each child's type and entry. Reading refuses an impossible count, an
    // unknown type and nesting deeper than any interface needs, through the archive's error.
    static void Serialize(XMLUIData* owner, FArchive& ar, XMLChildList*& list);
    // className names the container in the log lines ("XMLWindowData", "XMLScrollAreaData").
    static INT PreCreate(XMLUIData* owner, XMLChildList* list, const TCHAR* className);
    static INT Create(XMLUIData* owner, XMLChildList* list, KtWnd* parentWnd, const TCHAR* className);
    static XMLUIData* Find(XMLChildList* list, const FString& name);
    static void Destroy(XMLChildList*& list);
    // Guards container creation against definitions that contain themselves through an
    // inherited child list: false (with a log line) beyond the deepest nesting allowed.
    static UBOOL EnterCreate(XMLUIData* owner);
    static void LeaveCreate();

    enum { MAX_NESTING = 64 };
};

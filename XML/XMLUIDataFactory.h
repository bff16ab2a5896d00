// The record factory: one table from element name to definition record class, expanded from
// the control-kind list (ControlKinds.def).
#pragma once

#include "XMLUIData.h"

class KWINDOW_API XMLUIDataFactory {
public:
    // A new record of the element's kind with its type set, or null for a name outside the
    // table. A kind of the table that this build does not make yet is refused with a log line.
    static XMLUIData* Create(const FString& elementName);
    // True when the name is in the table and its kind is built.
    static UBOOL IsBuilt(const FString& elementName);
};

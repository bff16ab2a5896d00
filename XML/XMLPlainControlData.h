// A definition record whose element carries only the common settings: Process reads those,
// Create makes the record's live control (MakeControl) and hands it to the common Create. Each
// failure is logged with the record's class name in front.
#pragma once

#include "XMLUIData.h"

class KWINDOW_API XMLPlainControlData : public XMLUIData {
public:
    INT Process(XMLNode* node, FString parentName) override;
    INT Create(XMLWindowMap* nameMap, KtWnd* parentWnd) override;

protected:
    // The record's class name, which every failure line begins with.
    virtual const TCHAR* RecordName() const = 0;
    // A new control of the record's class, or null.
    virtual KtWnd* MakeControl() const = 0;

private:
    INT FailWith(const TCHAR* what);
};

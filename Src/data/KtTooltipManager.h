// The tooltip manager: builds a tooltip record with the scripts' help. It describes the source
// in a parameter text, raises UI event 2920, and keeps what the script answers through
// ReturnTooltipInfo while it handles the event. A language change makes every stored record
// stale at once through a version number; each is rebuilt the next time it is asked for.
#pragma once

#include "ScriptStructs.h"
#include "TooltipInfo.h"

class KtLVRecord;
class KtItem;

class KWINDOW_API KtTooltipManager {
public:
    // The UI event that asks the scripts for a tooltip.
    enum : INT { EventTooltip = 2920 };

    KtTooltipManager();

    // Language version 0.
    void Clear();
    // Every record built so far is stale from now on.
    void ResetItemLanguage() { ++m_nLanguageVer; }
    INT GetLanguageVer() const { return m_nLanguageVer; }
    // The script's answer to the request under way.
    void ReturnTooltipInfo(const FCustomTooltip& tooltip);

    // Each answers 1 when the record holds a tooltip afterwards. A record that holds one of the
    // current version is kept without asking; otherwise the scripts are asked, and a request
    // that no script answers leaves the record empty, so that the next paint asks again.
    // A text tooltip ("Description" with description set, else "Text").
    INT MakeTooltipInfo(const FString& text, TooltipInfo* record, INT description);
    // A text tooltip given by system-string number (1 or more).
    INT MakeTooltipInfo(INT id, TooltipInfo* record);
    // A list-control row's tooltip, kept in the row's own record: the row's reserved values, its
    // cell count and each cell's text, reserved text and reserved numbers.
    INT MakeTooltipInfo(KtLVRecord* row, const FString& tooltipType);
    // An item tooltip: the item's own record is checked, and target too when given; the answer
    // goes to target when given, else to the item's record.
    INT MakeTooltipInfo(KtItem* item, const FString& tooltipType, TooltipInfo* target);

private:
    // Steps 2 and 3 of every request: a stale record is cleared; 1 when it holds a tooltip.
    INT IsCurrent(TooltipInfo& record) const;
    // Asks the scripts with the parameter text and stores their answer in the record.
    INT Request(const FString& param, TooltipInfo& record);

    INT m_bAnswered = 0;
    FCustomTooltip m_Answer;
    INT m_nLanguageVer = 0;
};

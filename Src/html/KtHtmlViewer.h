// The window that shows one HTML page. This part of it keeps what the console's action handler
// needs: the tutorial flag, which sends the page's links and bypass commands to their tutorial
// requests, and the map of the page's form controls, whose values the bypass commands read by
// variable name.
#pragma once

#include "KControl.h"
#include "KtScrollWnd.h"

class KWINDOW_API KtHtmlViewer : public KtScrollWnd {
    DECLARE_CLASS(KtHtmlViewer, KtScrollWnd, 0, KWindow)
public:
    KtHtmlViewer() = default;

    // Gives a control of the page the next control id and keeps it in the control map.
    void RegisterControl(KControl* control);
    INT GetUniqueControlID() { return ++m_nLastControlID; }
    const TMap<INT, KControl*>& GetControlMap() const { return m_ControlMap; }

    // The text value of the first control of the page whose variable name is var (letter case
    // counts), or null: for a null var, an unknown name, or a control without a value.
    virtual const TCHAR* GetData(const TCHAR* var);

    // 1 in tutorial viewers (an HTML control whose definition gives the view type "Tutorial").
    INT m_bTutorial = 0;

protected:
    TMap<INT, KControl*> m_ControlMap;
    INT m_nLastControlID = 0;
};

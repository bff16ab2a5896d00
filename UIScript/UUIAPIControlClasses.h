// The name-addressed control classes: each one's natives take the window name first and work
// only on a control of its class. They add no state of their own.
#pragma once

#include "UUIAPIGaugeClasses.h"
#include "UUIAPI_BUTTON.h"
#include "UUIAPI_CHECKBOX.h"
#include "UUIAPI_COMBOBOX.h"
#include "UUIAPI_EDITBOX.h"
#include "UUIAPI_EFFECTBUTTON.h"
#include "UUIAPI_HTMLCTRL.h"
#include "UUIAPI_INVENWEIGHT.h"
#include "UUIAPI_ITEMWINDOW.h"
#include "UUIAPI_LISTCTRL.h"
#include "UUIAPI_MINIMAPCTRL.h"
#include "UUIAPI_MULTIEDITBOX.h"
#include "UUIAPI_MULTISELLITEMINFO.h"
#include "UUIAPI_MULTISELLNEEDEDITEM.h"
#include "UUIAPI_NAMECTRL.h"
#include "UUIAPI_RADAR.h"
#include "UUIAPI_SHORTCUTITEMWINDOW.h"
#include "UUIAPI_STATUSICONCTRL.h"
#include "UUIAPI_TABCTRL.h"
#include "UUIAPI_TEXTBOX.h"
#include "UUIAPI_TEXTURECTRL.h"
#include "UUIAPI_TREECTRL.h"
#include "UUIAPI_WINDOW.h"
#include "UUIScript.h"

#define KW_UIAPI_CLASS(TClass, TBase)            \
    class KWINDOW_API TClass : public TBase {    \
        DECLARE_CLASS(TClass, TBase, 0, KWindow) \
    };

#define KW_UIAPI_CONTROL_CLASSES(X)

KW_UIAPI_CONTROL_CLASSES(KW_UIAPI_CLASS)

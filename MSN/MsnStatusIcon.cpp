#include "MsnStatusIcon.h"

#include "KtObject.h"

namespace {
struct FStatusIcon {
    const TCHAR* Status;
    const TCHAR* Texture;
};
const FStatusIcon GStatusIcons[] = {
    {u"NLN", u"QxUI_Tz3.Msn.msnicon1"}, {u"BRB", u"QxUI_Tz3.Msn.msnicon2"}, {u"IDL", u"QxUI_Tz3.Msn.msnicon2"},
    {u"AWY", u"QxUI_Tz3.Msn.msnicon2"}, {u"LUN", u"QxUI_Tz3.Msn.msnicon2"}, {u"BSY", u"QxUI_Tz3.Msn.msnicon3"},
    {u"PHN", u"QxUI_Tz3.Msn.msnicon3"}, {u"FLN", u"QxUI_Tz3.Msn.msnicon4"},
};
}  // namespace

const TCHAR* MsnStatusIcon::FindName(const FString& status, bool ignoreCase) {
    for (const FStatusIcon& row : GStatusIcons)
        if (ignoreCase ? status == row.Status : (bool)status.Equals(row.Status)) return row.Texture;
    return nullptr;
}

UTexture* MsnStatusIcon::Find(const FString& status, bool ignoreCase) {
    const TCHAR* name = FindName(status, ignoreCase);
    return name ? KtObject::LoadTexture(name, 1) : nullptr;
}

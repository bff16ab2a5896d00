/*
 * Builds the two kinds of text an anchor needs from its raw attribute values: a message with its
 * parameter filled in, and a file path confined to one folder.
 */
#include "KtHtmlLinkText.h"

namespace KtHtmlLinkText {

FString MakeLinkConfirmMessage(const FString& text, const std::function<const TCHAR*(INT)>& systemMessage) {
    const SQWORD id = appAtoi64Of(*text);
    // The upper bound keeps the cast to INT below from changing the number.
    if (id < 1 || id > 0x7FFFFFFF) return text.Left(MaxZoneText);
    const TCHAR* found = systemMessage ? systemMessage((INT)id) : nullptr;
    FString message = found ? found : u"";
    FString parameter;
    // Starts before the last character, so a closing ";" is not taken as the separator but stays
    // in the parameter: "12;Bob;" gives "Bob;". Without a separator the parameter is empty.
    for (INT i = text.Len() - 2; i >= 0; --i) {
        if (text[i] == u';') {
            parameter = text.Mid(i + 1);
            break;
        }
    }
    const INT at = message.InStr(u"$s1");
    if (at >= 0) message = message.Left(at) + parameter + message.Mid(at + 3);
    return message.Left(MaxZoneText);
}

bool MakeLinkPath(const TCHAR* target, FString& path) {
    if (!target || !*target) return false;
    FString name = target;
    static const TCHAR* const Folders[] = {u"..\\QxText\\", u"../QxText/"};
    for (const TCHAR* folder : Folders) {
        if (appStrnicmp(*name, folder, appStrlen(folder)) == 0) {
            name = name.Mid(appStrlen(folder));
            break;
        }
    }
    if (name.IsEmpty() || name[0] == u'\\' || name[0] == u'/' || name.InStr(u":") >= 0) return false;
    // Each part between separators must not climb.
    INT start = 0;
    // Runs one step past the last character so that the final part is tested as well, as in
    // "a/..".
    for (INT i = 0; i <= name.Len(); ++i) {
        if (i == name.Len() || name[i] == u'\\' || name[i] == u'/') {
            if (name.Mid(start, i - start) == u"..") return false;
            start = i + 1;
        }
    }
    path = FString(u"..\\QxText\\") + name;
    return true;
}

}  // namespace KtHtmlLinkText

// The texts of a page's anchors: the confirmation question of an action anchor and the page
// file that a page link names.
#pragma once

#include "KWindowApi.h"

#include <functional>

namespace KtHtmlLinkText {

// Confirmation and command texts hold 511 characters.
enum : INT { MaxZoneText = 511 };

// A "MSG" text that begins with a system message number above 0 becomes that message, its
// first "$s1" replaced by the text after the last ";" (a ";" at the very end does not count);
// any other text stays as written. The result is cut to MaxZoneText characters.
KWINDOW_API FString MakeLinkConfirmMessage(const FString& text, const std::function<const TCHAR*(INT)>& systemMessage);

// The path of a page link's file: the name inside the text folder "..\QxText\" (a name that
// already begins with that folder is taken inside it). False for an empty name and for one that
// leaves the folder: a ".." part, a leading slash or backslash, or a drive.
KWINDOW_API bool MakeLinkPath(const TCHAR* target, FString& path);

}  // namespace KtHtmlLinkText

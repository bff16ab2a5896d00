// What the developer viewers' tests share: the engine stand-in's recorded calls as texts, an
// object's name, and typing into an edit box.
#pragma once

#include "FEngineCallLog.h"
#include "FString.h"
#include "KtEditBox.h"
#include "UObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ViewerTest {

using Strings = std::vector<std::string>;

inline Strings Lines(const FEngineCallLog& log) {
    Strings out;
    for (const FString& line : log.Lines) out.push_back(line.ToUtf8());
    return out;
}

inline std::string Name(const UObject* object) { return object ? FString(object->GetName()).ToUtf8() : "None"; }

// Replaces the box's text (an empty text leaves it empty).
inline void SetText(KtEditBox* edit, const TCHAR* text) {
    ASSERT_NE(edit, nullptr);
    edit->Clear();
    if (*text) edit->AddString(text, 0);
}

}  // namespace ViewerTest

// How GoogleTest shows the values that tests compare: a failing EXPECT_EQ on two texts shows both
// texts, on two rectangles both rectangles, and so on, instead of their bytes. Each printer sits
// in the namespace of its type (the global one), where GoogleTest finds it by argument lookup.
//
// Every test source of every area sees this header (the support library makes the compiler
// include it first); the printers of a layer's types are there when that layer's headers are.
#pragma once

#include "Core.h"
#include "ScriptFrame.h"

#include <gtest/gtest-printers.h>

#include <cstdio>
#include <ostream>

inline void PrintTo(const FString& s, std::ostream* os) { *os << ::testing::PrintToString(s.ToUtf8()); }
inline void PrintTo(const FName& n, std::ostream* os) { *os << "FName " << ::testing::PrintToString(n.ToString().ToUtf8()); }
inline void PrintTo(const FColor& c, std::ostream* os) {
    *os << "FColor(R=" << (int)c.R << " G=" << (int)c.G << " B=" << (int)c.B << " A=" << (int)c.A << ")";
}
inline void PrintTo(const FVector& v, std::ostream* os) { *os << "FVector(" << v.X << ", " << v.Y << ", " << v.Z << ")"; }
inline void PrintTo(const FPlane& p, std::ostream* os) {
    *os << "FPlane(" << p.X << ", " << p.Y << ", " << p.Z << ", " << p.W << ")";
}
inline void PrintTo(const FRotator& r, std::ostream* os) {
    *os << "FRotator(pitch=" << r.Pitch << " yaw=" << r.Yaw << " roll=" << r.Roll << ")";
}
inline void PrintTo(const FScriptValue& v, std::ostream* os) { *os << v.ToString().ToUtf8(); }

// An array as "{a, b, c}", each element with its own printer.
template <class T> void PrintTo(const TArray<T>& a, std::ostream* os) {
    *os << "{";
    for (INT i = 0; i < a.Num(); ++i) {
        if (i) *os << ", ";
        ::testing::internal::UniversalPrint(a(i), os);
    }
    *os << "}";
}

#if __has_include("FCanvasCall.h")
#include "FCanvasCall.h"
inline void PrintTo(const FQxColorRange& r, std::ostream* os) {
    char color[16];
    std::snprintf(color, sizeof(color), "%08X", (unsigned)r.Color);
    *os << "FQxColorRange(" << r.First << "-" << r.Last << " " << color << ")";
}
#endif

#if __has_include("ImeSettings.h")
#include "ImeSettings.h"
inline void PrintTo(const FImeNotifyCall& c, std::ostream* os) {
    *os << "FImeNotifyCall(context=" << (const void*)c.Context << " action=" << c.Action << " index=" << c.Index
        << " value=" << c.Value << ")";
}
#endif

#if __has_include("KtRect.h")
#include "FINT64.h"
#include "KtRect.h"
inline void PrintTo(const KtPoint& p, std::ostream* os) { *os << "KtPoint(" << p.x << ", " << p.y << ")"; }
inline void PrintTo(const KtRect& r, std::ostream* os) {
    *os << "KtRect(" << r.position.x << ", " << r.position.y << " " << r.width << "x" << r.height << ")";
}
inline void PrintTo(const FINT64& v, std::ostream* os) { *os << "FINT64(high=" << v.high << " low=" << v.low << ")"; }
#endif

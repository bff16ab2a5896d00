// The engine's small math and colour records.
#pragma once

#include "CoreTypes.h"

#include <cmath>

inline INT appFloor(FLOAT f) { return appSaturateInt(std::floor((double)f)); }
inline FLOAT appSqrt(FLOAT f) { return std::sqrt(f); }

struct FColor {
    BYTE B = 0, G = 0, R = 0, A = 0;
    FColor() = default;
    FColor(BYTE r, BYTE g, BYTE b, BYTE a = 255) : B(b), G(g), R(r), A(a) {}
    explicit FColor(DWORD argb) : B(BYTE(argb)), G(BYTE(argb >> 8)), R(BYTE(argb >> 16)), A(BYTE(argb >> 24)) {}
    DWORD DWColor() const { return (DWORD(A) << 24) | (DWORD(R) << 16) | (DWORD(G) << 8) | DWORD(B); }
    bool operator==(const FColor& o) const { return R == o.R && G == o.G && B == o.B && A == o.A; }
    bool operator!=(const FColor& o) const { return !(*this == o); }
};

struct FVector {
    FLOAT X = 0, Y = 0, Z = 0;
    FVector() = default;
    FVector(FLOAT x, FLOAT y, FLOAT z) : X(x), Y(y), Z(z) {}
    FVector operator+(const FVector& v) const { return FVector(X + v.X, Y + v.Y, Z + v.Z); }
    FVector operator-(const FVector& v) const { return FVector(X - v.X, Y - v.Y, Z - v.Z); }
    FVector operator*(FLOAT s) const { return FVector(X * s, Y * s, Z * s); }
    FLOAT operator|(const FVector& v) const { return X * v.X + Y * v.Y + Z * v.Z; }
    bool operator==(const FVector& v) const { return X == v.X && Y == v.Y && Z == v.Z; }
    bool operator!=(const FVector& v) const { return !(*this == v); }
    FLOAT Size() const { return appSqrt(X * X + Y * Y + Z * Z); }
    FLOAT Size2D() const { return appSqrt(X * X + Y * Y); }
};

struct FRotator {
    INT Pitch = 0, Yaw = 0, Roll = 0;
    FRotator() = default;
    FRotator(INT p, INT y, INT r) : Pitch(p), Yaw(y), Roll(r) {}
    bool operator==(const FRotator& o) const { return Pitch == o.Pitch && Yaw == o.Yaw && Roll == o.Roll; }
    bool operator!=(const FRotator& o) const { return !(*this == o); }
};

struct FPlane : FVector {
    FLOAT W = 0;
    FPlane() = default;
    FPlane(FLOAT x, FLOAT y, FLOAT z, FLOAT w) : FVector(x, y, z), W(w) {}
    bool operator==(const FPlane& o) const { return FVector::operator==(o) && W == o.W; }
    bool operator!=(const FPlane& o) const { return !(*this == o); }
};

// Scenario values of each kind, as the scenario reader makes them, for the host tests' cases.
#pragma once

#include "Scenario.h"

inline FScenarioValue Int(long long v) { FScenarioValue s; s.Kind = FScenarioValue::Int; s.IntValue = v; return s; }
inline FScenarioValue Float(double v) { FScenarioValue s; s.Kind = FScenarioValue::Float; s.FloatValue = v; return s; }
inline FScenarioValue Text(const char* v) { FScenarioValue s; s.Kind = FScenarioValue::Text; s.TextValue = v; return s; }

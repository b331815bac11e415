// Declares a key of a record group whose name in the code is its stored spelling, written once so
// that the two cannot drift apart: FP_RECORD_KEY(LoveCount) is the key "LoveCount".
#pragma once

#define FP_RECORD_KEY(name) static constexpr char name[] = #name

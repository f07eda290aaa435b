#pragma once

#include <cstdint>

// The code words of the records: integer fields read bit by bit. Every reader
// and writer of these bits takes them from here.
namespace kelo::codes {

// Text attribute word (field 5 of the text kinds).
inline constexpr std::int32_t kHorizontalMask = 6;  // bits 1 and 2
// The display edit writes the horizontal placement with bit 0 as well.
inline constexpr std::int32_t kHorizontalWriteMask = 7;
inline constexpr std::int32_t kHorizontalLeft = 0;
inline constexpr std::int32_t kHorizontalRight = 2;
inline constexpr std::int32_t kHorizontalCentre = 6;  // 4 has no name

inline constexpr std::int32_t kVerticalMask = 24;  // bits 3 and 4
inline constexpr std::int32_t kVerticalTop = 0;
inline constexpr std::int32_t kVerticalBottom = 8;
inline constexpr std::int32_t kVerticalMiddle = 24;  // 16 has no name

inline constexpr std::int32_t kRotationMask = 768;  // bits 8 and 9
inline constexpr int kRotationShift = 8;            // a quarter turn a step
inline constexpr std::int32_t kRotation90 = 256;
inline constexpr std::int32_t kRotation180 = 512;
inline constexpr std::int32_t kRotation270 = 768;

inline constexpr std::int32_t kFontFlag = 8192;  // bit 13: a font is assigned

// Dash styles, in bits 9 to 11 of a line kind code and bits 8 to 11 of an arc
// style word alike.
inline constexpr std::int32_t kDotted = 512;
inline constexpr std::int32_t kDashed = 1024;
inline constexpr std::int32_t kDashDot = 1536;
inline constexpr std::int32_t kDashDotDot = 2048;

// Line kind code (field 6 of Line): 0 wire, 2 bus, 1 drawn line plus its dash.
inline constexpr std::int32_t kDrawnLineBit = 1;
inline constexpr std::int32_t kBusBit = 2;
inline constexpr std::int32_t kLineDashMask = 0xE00;
inline constexpr std::int32_t kWireCode = 0;
inline constexpr std::int32_t kBusCode = kBusBit;
inline constexpr std::int32_t kSolidLineCode = kDrawnLineBit;
// The line kind conversion reads only these: 0 or 4 wire, 1 drawn line, 2 bus.
inline constexpr std::int32_t kLineKindLowMask = 7;

// Line attribute code (field 5 of Line): 16 is a power line.
inline constexpr std::int32_t kPowerLineAttribute = 16;

// Arc style word (field 7 of Arc): bit 0 (always set by the arc edit), the
// dash style and the fill flag.
inline constexpr std::int32_t kArcLineBit = 1;
inline constexpr std::int32_t kArcDashMask = 0xF00;
inline constexpr std::int32_t kArcFillFlag = 0x8000;

// Pin type code (field 5 of Pin).
inline constexpr std::int32_t kPinTypeMask = 15;

}  // namespace kelo::codes

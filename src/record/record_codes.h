#pragma once

#include <cstdint>

// The code words of the records: integer fields read bit by bit. Every reader
// and writer of these bits takes them from here.
namespace kelo::codes {

// Text attribute word (field 5 of the text kinds). Horizontal placement in
// bits 1 and 2 (4 has no name); the display edit writes it with bit 0 as well.
inline constexpr std::int32_t kHorizontalMask = 6, kHorizontalWriteMask = 7;
inline constexpr std::int32_t kHorizontalLeft = 0, kHorizontalRight = 2, kHorizontalCentre = 6;
// Vertical placement in bits 3 and 4 (16 has no name).
inline constexpr std::int32_t kVerticalMask = 24;
inline constexpr std::int32_t kVerticalTop = 0, kVerticalBottom = 8, kVerticalMiddle = 24;
// Rotation in bits 8 and 9, a quarter turn a step.
inline constexpr std::int32_t kRotationMask = 768;
inline constexpr int kRotationShift = 8;
inline constexpr std::int32_t kRotation90 = 256, kRotation180 = 512, kRotation270 = 768;
// Bit 13: a font is assigned.
inline constexpr std::int32_t kFontFlag = 8192;

// Dash styles, in bits 9 to 11 of a line kind code and bits 8 to 11 of an arc
// style word alike.
inline constexpr std::int32_t kDotted = 512, kDashed = 1024, kDashDot = 1536, kDashDotDot = 2048;

// Line kind code (field 6 of Line): 0 wire, 2 bus, 1 drawn line plus its
// dash. The line kind conversion reads only the low three bits: 0 or 4 wire,
// 1 drawn line, 2 bus.
inline constexpr std::int32_t kDrawnLineBit = 1, kBusBit = 2, kLineKindLowMask = 7;
inline constexpr std::int32_t kLineDashMask = 0xE00;
inline constexpr std::int32_t kWireCode = 0, kBusCode = kBusBit, kSolidLineCode = kDrawnLineBit;

// Line attribute code (field 5 of Line): 16 is a power line.
inline constexpr std::int32_t kPowerLineAttribute = 16;

// Arc style word (field 7 of Arc): bit 0 (always set by the arc edit), the
// dash style and the fill flag.
inline constexpr std::int32_t kArcLineBit = 1, kArcDashMask = 0xF00, kArcFillFlag = 0x8000;

// Pin type code (field 5 of Pin).
inline constexpr std::int32_t kPinTypeMask = 15;

}  // namespace kelo::codes

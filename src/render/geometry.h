#pragma once

#include "render/scene.h"

// Drawing geometry shared by the scene's record readers.
namespace kelo::render {

// The value clipped to [-kCoordinateLimit, kCoordinateLimit]; NaN reads as 0.
[[nodiscard]] double ClipCoordinate(double value);

// The point of the arc's circle at `degrees` (counter-clockwise on screen).
[[nodiscard]] Point PointAtAngle(Point centre, double radius, double degrees);

// An arrow head of the given size with its tip on `tip`, pointing away from
// `from`; nothing (false) when the two points coincide or the size is not
// positive.
[[nodiscard]] bool MakeArrowHead(Point from, Point tip, double size, ArrowHead& head);

// An arrow head at the arc's end (pointing along the sweep) or start
// (pointing back against it).
[[nodiscard]] bool MakeArcArrowHead(const ArcShape& arc, bool atEnd, double size, ArrowHead& head);

// Grows the box to hold the arc (its true extent, not the whole circle).
void AddArcToBox(const ArcShape& arc, Box& box);

// Grows the box to hold the label's estimated extent.
void AddLabelToBox(const Label& label, Box& box);

}  // namespace kelo::render

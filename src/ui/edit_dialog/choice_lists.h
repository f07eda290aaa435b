#pragma once

#include "edit/choice_lists.h"

namespace kelo::ui {

// The choice boxes' lists live in the core (the settings reader and kelo-cli
// use them too).
using kelo::kArcStyleItems;
using kelo::kArrowItems;
using kelo::kBusTargetItems;
using kelo::kHorizontalItems;
using kelo::kLineTargetItems;
using kelo::kNudgeItems;
using kelo::kRotationItems;
using kelo::kVerticalItems;
using kelo::kWireTargetItems;

}  // namespace kelo::ui

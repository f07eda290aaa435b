#pragma once

class QAbstractButton;

namespace kelo::ui {

// Gives a check box or option the indicator metrics the windows were laid
// out for: a 13-pixel indicator (never taller than the control, so a low
// control shows it whole) with 3 pixels between indicator and caption.
void UseLayoutIndicator(QAbstractButton* button);

}  // namespace kelo::ui

#pragma once

class QWidget;

namespace kelo::platform {
class MouseCapture;
}

namespace kelo::ui {

// Releases the mouse capture whenever the pointer moves over the dialog's
// background, one of its frames Frame1-Frame9 or labels Label1-Label23; moves
// over the boxes, buttons and check boxes do not.
void ConnectMouseCaptureRelease(QWidget& dialog, platform::MouseCapture& capture);

}  // namespace kelo::ui

#pragma once

namespace kelo::ui {

// The platform's virtual-key code (0..255) of a Qt key, as the hidden-mode
// key buffers count keys: letters by their upper-case code, digits by their
// code (keypad digits 96..105), Shift 16, Control 17, Alt 18 and so on. Keys
// without a code of their own give 255, so they still count as a key.
[[nodiscard]] int VirtualKeyCode(int qtKey, bool keypad);

}  // namespace kelo::ui

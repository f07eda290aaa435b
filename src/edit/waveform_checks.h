#pragma once

#include <string>

#include "edit/waveform_panel.h"

namespace kelo {

// The text a waveform box holds after it loses the focus: its leading number
// rewritten in decimal, then the limits of the selected shape (with the
// circumscribed polygon's corner-radius limit on Text4 and Text5). A limit
// whose computation cannot be done is skipped. Combo21 is not checked.
[[nodiscard]] std::string CheckWaveformBox(const WaveformPanelValues& panel, WaveformBox box);

}  // namespace kelo

#pragma once

#include "edit/waveform_panel.h"

namespace kelo {

// The panel after `box` has lost the focus: the box's text becomes its
// leading number in decimal, then the limits of the selected shape apply
// (a limit writes its bound). With the circumscribed polygon, Text4 and Text5
// then apply the corner-radius limit, which may rewrite Text4. A limit whose
// computation cannot be done is skipped. Combo21 is not checked.
[[nodiscard]] WaveformPanelValues CheckWaveformBox(WaveformPanelValues panel, WaveformBox box);

// The corner-radius limit alone: Text4 lowered so that the corners of the
// circumscribed polygon stay within 8000 of the centre (triangles above 4000
// become 4000). Skipped when it cannot be computed.
[[nodiscard]] WaveformPanelValues ApplyCornerRadiusLimit(WaveformPanelValues panel);

}  // namespace kelo

/*
 * Maps a WaveformBox to the matching text member. The non-const Box reuses the const one, so the
 * two always agree.
 */
#include "edit/waveform_panel.h"

namespace kelo {

const std::string& WaveformPanelValues::Box(WaveformBox box) const {
    switch (box) {
        case WaveformBox::Text4:
            return text4;
        case WaveformBox::Text5:
            return text5;
        case WaveformBox::Text6:
            return text6;
        case WaveformBox::Combo25:
            return combo25;
        case WaveformBox::Combo21:
            // Combo21, like any value outside the enumeration, returns combo21.
            break;
    }
    return combo21;
}

std::string& WaveformPanelValues::Box(WaveformBox box) {
    return const_cast<std::string&>(static_cast<const WaveformPanelValues&>(*this).Box(box));
}

}  // namespace kelo

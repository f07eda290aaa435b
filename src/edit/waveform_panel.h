#pragma once

#include <string>

namespace kelo {

// The shape option selected in the waveform panel (the options are exclusive).
enum class ShapeChoice {
    None,
    Sine,           // Option4 "正弦波"
    Square,         // Option5 "矩形波"
    Ellipse,        // Option6 "楕円"
    Inscribed,      // Option7 "内接多角形"
    Circumscribed,  // Option8 "外接多角形"
};

// The boxes of the waveform panel that the generators read and may rewrite.
enum class WaveformBox { Text4, Text5, Text6, Combo25, Combo21 };

// The waveform panel's control values. The texts are the boxes' texts as
// typed; the generators read them by their leading number. Defaults are the
// panel's initial texts.
struct WaveformPanelValues {
    ShapeChoice shape = ShapeChoice::None;
    std::string text4 = "100";
    std::string text5 = "50";
    std::string text6 = "0";
    std::string combo25 = "5";
    std::string combo21 = "中";

    // The text of one box.
    [[nodiscard]] const std::string& Box(WaveformBox box) const;
    [[nodiscard]] std::string& Box(WaveformBox box);
};

// One write of a box's text by a generator, in the order it happened. A write
// that leaves the same text is still a write.
struct BoxRewrite {
    WaveformBox box = WaveformBox::Text4;
    std::string text;

    friend bool operator==(const BoxRewrite&, const BoxRewrite&) = default;
};

}  // namespace kelo

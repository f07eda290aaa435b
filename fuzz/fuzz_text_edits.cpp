// The edit command's text-edit run with panel values drawn from the input.
// Built once per edit (KELO_FUZZ_ONLY_EDIT 0-5: only that edit switched on)
// and once with the switches drawn from the input too.
#include <cstdlib>
#include <string>

#include "edit/choice_lists.h"
#include "edit/edit_messages.h"
#include "edit/text_edit_run.h"
#include "fuzz_input.h"

namespace {

// Reads the three lists and then the grid flag, in that order, from the input.
kelo::DisplayRowValues DisplayRow(kelo::fuzz::FuzzInput& input) {
    kelo::DisplayRowValues row;
    row.horizontal = input.ChoiceOrBox(kelo::kHorizontalItems);
    row.vertical = input.ChoiceOrBox(kelo::kVerticalItems);
    row.rotation = input.ChoiceOrBox(kelo::kRotationItems);
    row.grid = input.Flag();
    return row;
}

// Reads every field in a fixed order, including fields of edits that are switched off, so the
// later bytes map to the same fields whatever the switches are.
kelo::EditPanelValues PanelValues(kelo::fuzz::FuzzInput& input) {
    kelo::EditPanelValues v;
    auto& s = v.switches;
#if KELO_FUZZ_ONLY_EDIT < 0
    s.common = input.Flag();
    s.arc = input.Flag();
    s.display = input.Flag();
    s.lineEnds = input.Flag();
    s.elements = input.Flag();
    s.lineKind = input.Flag();
#else
    // Indexes 0 to 5 switch on common, arc, display, line ends, elements and line kind; no switch
    // bytes are read, so the fields below take their values from other bytes than in the
    // drawn-switch build.
    bool* only[] = {&s.common, &s.arc, &s.display, &s.lineEnds, &s.elements, &s.lineKind};
    *only[KELO_FUZZ_ONLY_EDIT] = true;
#endif
    v.common.xOffset = input.ChoiceOrBox(kelo::kNudgeItems);
    v.common.yOffset = input.ChoiceOrBox(kelo::kNudgeItems);
    v.common.stripFonts = input.Flag();
    v.arc.startAngle = input.BoxText();
    v.arc.endAngle = input.BoxText();
    v.arc.radius = input.BoxText();
    v.arc.style = input.ChoiceOrBox(kelo::kArcStyleItems);
    v.arc.startArrow = input.ChoiceOrBox(kelo::kArrowItems);
    v.arc.endArrow = input.ChoiceOrBox(kelo::kArrowItems);
    v.arc.gridSnap = input.Flag();
    v.arc.snapStart = input.Flag();
    v.arc.snapEnd = input.Flag();
    v.arc.snapCentre = input.Flag();
    v.display.ref = DisplayRow(input);
    v.display.val = DisplayRow(input);
    v.display.name = DisplayRow(input);
    v.lineEnds.startGrid = input.Flag();
    v.lineEnds.startDx = input.ChoiceOrBox(kelo::kNudgeItems);
    v.lineEnds.startDy = input.ChoiceOrBox(kelo::kNudgeItems);
    v.lineEnds.endGrid = input.Flag();
    v.lineEnds.endDx = input.ChoiceOrBox(kelo::kNudgeItems);
    v.lineEnds.endDy = input.ChoiceOrBox(kelo::kNudgeItems);
    v.elements.count = input.BoxText();
    v.elements.total = input.BoxText();
    v.lineKind.lineTo = input.ChoiceOrBox(kelo::kLineTargetItems);
    v.lineKind.wireTo = input.ChoiceOrBox(kelo::kWireTargetItems);
    v.lineKind.busTo = input.ChoiceOrBox(kelo::kBusTargetItems);
    return v;
}

// A message counts only when it equals one of the eight known texts exactly.
bool KnownMessage(const std::string& message) {
    for (const std::string_view known :
         {kelo::kNoLineFeedMessage, kelo::kCommandFailureMessage, kelo::kCommonEditErr,
          kelo::kArcEditErr, kelo::kDisplayEditErr, kelo::kLineEndPointEditErr,
          kelo::kElementCountEditErr, kelo::kLineKindEditErr}) {
        if (message == known) return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kelo::fuzz::FuzzInput input(data, size);
    const kelo::EditPanelValues values = PanelValues(input);
    // Whatever input is left after the panel values is the text that is edited.
    const kelo::TextEditRunResult result = kelo::RunTextEdits(input.Rest(), values);
    // A refusal writes nothing and says so; every message is one the dialog knows.
    if (result.refused && (!result.text.empty() || result.messages.empty())) std::abort();
    // An unknown message fails the run whether or not the run was refused.
    for (const std::string& message : result.messages) {
        if (!KnownMessage(message)) std::abort();
    }
    // The edits write LF line ends only.
    if (result.text.find('\r') != std::string::npos) std::abort();
    return 0;
}

#include "ui/edit_dialog/enter_chains.h"

#include <array>
#include <utility>

namespace kelo::ui {
namespace {

using Link = std::pair<std::string_view, std::string_view>;

constexpr std::array kLinks = {
    // Display and common edit panels, a ring.
    Link{"Combo4", "Combo7"}, Link{"Combo7", "Combo10"}, Link{"Combo10", "Check3"},
    Link{"Check3", "Combo5"}, Link{"Combo5", "Combo8"}, Link{"Combo8", "Combo11"},
    Link{"Combo11", "Check4"}, Link{"Check4", "Combo6"}, Link{"Combo6", "Combo9"},
    Link{"Combo9", "Combo12"}, Link{"Combo12", "Check5"}, Link{"Check5", "Combo2"},
    Link{"Combo2", "Combo3"}, Link{"Combo3", "Combo4"},
    // Arc panel, a ring.
    Link{"Text1", "Text2"}, Link{"Text2", "Text3"}, Link{"Text3", "Combo1"},
    Link{"Combo1", "Combo13"}, Link{"Combo13", "Combo14"}, Link{"Combo14", "Text1"},
    // Element count panel, ending at the edit button.
    Link{"Text7", "Text8"}, Link{"Text8", "Command1"}};

}  // namespace

std::string_view NextInEnterChain(std::string_view control) {
    for (const auto& [from, to] : kLinks) {
        if (from == control) return to;
    }
    return {};
}

}  // namespace kelo::ui

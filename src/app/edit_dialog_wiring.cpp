#include "app/edit_dialog_wiring.h"

namespace kelo::app {
namespace {

// Stands in until the edit dialog joins the program: Check21 reads as
// unchecked and there is nothing to show or close.
class NoEditDialog final : public ui::EditDialogLink {
public:
    [[nodiscard]] bool ReadRangeReleaseCheck() override { return false; }
    void Show() override {}
    void CloseIfOpen() override {}
};

}  // namespace

std::unique_ptr<ui::EditDialogLink> MakeEditDialogLink(platform::Services, ui::MainWindowLink&) {
    return std::make_unique<NoEditDialog>();
}

}  // namespace kelo::app

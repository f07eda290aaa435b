#include "platform/help_request.h"

#include <gtest/gtest.h>

namespace kelo::platform {
namespace {

TEST(WindowsHelpRequest, NamesTheHelpFileBesideTheProgramInItsHelpWindow) {
    EXPECT_EQ(WindowsHelpRequest(R"(C:\Tools\Kelo)"), R"(C:\Tools\Kelo\Kelo.HLP>help)");
    // A drive's root keeps its drive letter and colon only: no doubled backslash.
    EXPECT_EQ(WindowsHelpRequest(R"(D:\)"), R"(D:\Kelo.HLP>help)");
}

}  // namespace
}  // namespace kelo::platform

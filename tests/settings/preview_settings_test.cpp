/*
 * Tests ParsePreviewSettings, which reads Open and Geometry lines and drops any it cannot accept,
 * and PreviewSettingsText, which writes them back with CRLF endings.
 */
#include "settings/preview_settings.h"

#include <gtest/gtest.h>

#include <string>

namespace kelo {
namespace {

using Geometry = PreviewSettings::Geometry;

// Each case is parsed directly and again after a write, so writing then reading must give back the
// same settings. The cases show x and y accepted within ±100000, width and height within 1–20000,
// exactly four whole numbers with no '+', and case-sensitive keys with exact values.
TEST(PreviewSettings, ReadsWhatItWritesAndIgnoresTheRest) {
    struct Case {
        std::string text;
        PreviewSettings settings;
    };
    const Case cases[] = {
        {"", {}},
        {"Open=1\r\nGeometry=10,-20,640,480\r\n", {true, Geometry{10, -20, 640, 480}}},
        {"Open=0\nGeometry=0,0,1,1\n", {false, Geometry{0, 0, 1, 1}}},
        {"Geometry=-100000,100000,20000,20000", {false, Geometry{-100000, 100000, 20000, 20000}}},
        // Out of range, missing or extra parts, or not whole numbers: no geometry.
        {"Geometry=0,0,0,480", {}},
        {"Geometry=0,0,640,20001", {}},
        {"Geometry=-100001,0,640,480", {}},
        {"Geometry=0,0,640", {}},
        {"Geometry=0,0,640,480,1", {}},
        {"Geometry=0,0,6.5,480", {}},
        {"Geometry=0,0,+640,480", {}},
        {"Geometry=99999999999,0,640,480", {}},
        {"Open=yes\nOpen=1 \nopen=1\n\x01\xff", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParsePreviewSettings(c.text), c.settings);
        EXPECT_EQ(ParsePreviewSettings(PreviewSettingsText(c.settings)), c.settings);
    }
    EXPECT_EQ(PreviewSettingsText({true, Geometry{1, 2, 3, 4}}), "Open=1\r\nGeometry=1,2,3,4\r\n");
    // Without a geometry, only the Open line is written.
    EXPECT_EQ(PreviewSettingsText({}), "Open=0\r\n");
}

}  // namespace
}  // namespace kelo

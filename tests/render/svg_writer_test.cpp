/*
 * Checks WriteSvg, which turns a Scene, and optionally an older Scene, into SVG text of a given
 * size, and AppendXmlText, which escapes text for it. The older picture goes into a faint "under"
 * group before the "drawing" group, and both share one frame fitted into the picture with a
 * 10-unit margin. Two tests pass the output to xmllint and rsvg-convert through RunProcess. The
 * others search the output for expected pieces or compare it whole.
 */
#include "render/svg_writer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "support/run_process.h"

namespace kelo::render {
namespace {

// One record of each kind the scene reads. It includes a Ref text holding <, & and quotes, a
// dash-dot line and a filled dotted arc with arrows, and a Text with two bytes that are not valid
// UTF-8.
const std::string kEveryKind =
    "Part 1000 1000 1200 1000 1000 1400 1 1\n"
    "Pin 1000 1100 900 1100 1\n"
    "Name \"IN\" 950 1080 20 6\n"
    "Ref \"U<1> & \"R\"\" 1100 980 30 8986\n"
    "PartEnd\n"
    "Line 1200 1000 3000 1000 8 0 0 0\n"
    "Line 1200 1200 3000 1200 24 2 0 0\n"
    "Line 1200 1400 3000 1400 8 1537 100 100\n"
    "Arc 2000 2000 150 0 360 0 1 0 0\n"
    "Arc 2500 2000 150 30 300 0 33281 100 100\n"
    "Junc 3000 1000\n"
    "Text \"入力\x01\xff\" 500 500 40 256\n";

// Joins the exit status and the error output into one string. So "0" matches only an exit of 0
// with nothing on stderr, and a failure shows xmllint's message.
std::string ValidateWithXmllint(const std::string& svg) {
    const test::ProcessResult result = test::RunProcess("/usr/bin/xmllint", {"--noout", "-"}, svg);
    return std::to_string(result.exitCode) + result.err;
}

TEST(RenderSvg, WellFormedForEveryKindWithTheTextBeneath) {
    const Scene after = BuildScene(kEveryKind);
    const Scene before = BuildScene("Line 0 0 500 500 8 1 0 0\nText \"旧\" 0 0 30 0\n");
    const std::string svg = WriteSvg(after, &before, {800, 600});
    EXPECT_EQ(ValidateWithXmllint(svg), "0");
    // The faint picture comes first, so the new one is drawn over it.
    const auto under = svg.find("<g id=\"under\" opacity=\"0.6\">");
    const auto drawing = svg.find("<g id=\"drawing\">");
    ASSERT_NE(under, std::string::npos);
    ASSERT_NE(drawing, std::string::npos);
    EXPECT_LT(under, drawing);
    // The colour is searched for from the under group onwards, so it must appear in that layer or
    // after it.
    EXPECT_NE(svg.find("#a8b4c4", under), std::string::npos);
    EXPECT_NE(svg.find(">旧</text>"), std::string::npos);
    EXPECT_NE(svg.find(">U&lt;1&gt; &amp; &quot;R&quot;</text>"), std::string::npos);
    // Each of the two bad bytes becomes one three-byte replacement sequence, and the rest of the
    // text is kept.
    EXPECT_NE(svg.find(">入力\xEF\xBF\xBD\xEF\xBF\xBD</text>"), std::string::npos);
    EXPECT_NE(svg.find("IPAGothic"), std::string::npos);
    // This is the dash-dot pattern from the line with code 1537.
    EXPECT_NE(svg.find("stroke-dasharray=\"8,3,2,3\""), std::string::npos);
}

// The frame holds both pictures; a side that draws nothing does not move it.
TEST(RenderSvg, TheFrameOfBothPictures) {
    const Scene records = BuildScene("Line 1000 1000 2000 1500 8 1 0 0\n");
    const Scene nothing = BuildScene("PartEnd\n");
    // Returns the text between the group's opening tag and the first </g> after it.
    const auto layer = [](const std::string& svg, const char* id) {
        const auto start = svg.find(std::string("<g id=\"") + id + "\"");
        const auto end = svg.find("</g>", start);
        return svg.substr(svg.find('>', start) + 1, end - svg.find('>', start) - 1);
    };
    const std::string alone = WriteSvg(records, nullptr, {400, 300});
    EXPECT_EQ(layer(WriteSvg(records, &nothing, {400, 300}), "drawing"), layer(alone, "drawing"));
    // Beneath an empty text, the old records are framed as they were alone.
    const std::string beneath = WriteSvg(nothing, &records, {400, 300});
    // Keeps only the part before the stroke attribute, so the geometry is compared while the
    // layers' colours differ.
    const auto line = [](const std::string& part) { return part.substr(0, part.find(" stroke=")); };
    EXPECT_EQ(line(layer(beneath, "under")), line(layer(alone, "drawing")));
    // Both drawn: the frame grows to hold the two.
    const Scene far = BuildScene("Junc 9000 9000\n");
    // A junction far out widens the frame, which moves and rescales the drawing layer.
    EXPECT_NE(layer(WriteSvg(records, &far, {400, 300}), "drawing"), layer(alone, "drawing"));
}

TEST(RenderSvg, RsvgConvertOpensIt) {
#ifdef _WIN32
    GTEST_SKIP() << "rsvg-convert is a program of the Linux build machine";
#endif
    const std::string svg = WriteSvg(BuildScene(kEveryKind), nullptr, {320, 240});
    const test::ProcessResult result =
        test::RunProcess("/usr/bin/rsvg-convert", {"--format", "png"}, svg);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    // Bytes 1 to 3 of a PNG signature are the letters PNG.
    EXPECT_EQ(result.out.substr(1, 3), "PNG");
}

TEST(RenderSvg, EmptyTextGivesAnEmptyPicture) {
    // Without an older scene there is no under group: only the header, the white background and an
    // empty drawing group.
    EXPECT_EQ(WriteSvg(BuildScene(""), nullptr, {800, 600}),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"800\" "
              "height=\"600\" viewBox=\"0 0 800 600\">\n"
              "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n"
              "<g id=\"drawing\">\n</g>\n</svg>\n");
}

TEST(RenderSvg, FitsTheDrawingIntoThePictureWithItsMargin) {
    struct FitCase {
        std::string text;
        SvgSize size;
        std::string path;
    };
    // Traced: 100 units across in 800 × 600 fill the 780 left by the margins, a scale of 7.8, with
    // the line at height 300. 200 × 100 units in 220 × 220 keep scale 1: x runs from 10 to 210,
    // and y is centred from 60 to 160. The clamped size gives a path from x 0 to 1 at y 0.5.
    const FitCase cases[] = {
        // Wider than high: the width is filled, the line centred vertically.
        {"Line 0 0 100 0 8 1 0 0", {800, 600}, "d=\"M10 300 L790 300\""},
        {"Line 0 0 0 100 8 1 0 0", {800, 600}, "d=\"M400 10 L400 590\""},
        {"Line 100 100 300 200 8 1 0 0", {220, 220}, "d=\"M10 60 L210 160\""},
        // A single point keeps scale 1, centred.
        {"Line 5 5 5 5 8 1 0 0", {100, 100}, "d=\"M50 50 L50 50\""},
        // Sizes are clamped to what a picture may have.
        {"Line 0 0 10 0 8 1 0 0", {0, -5}, "d=\"M0 0.5 L1 0.5\""},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string svg = WriteSvg(BuildScene(c.text), nullptr, c.size);
        EXPECT_NE(svg.find(c.path), std::string::npos) << svg;
    }
}

TEST(RenderSvg, XmlTextEscapesAndReplacesWhatXmlCannotHold) {
    struct EscapeCase {
        std::string in;
        std::string out;
    };
    // The five XML markup characters become entities, and tab and four-byte characters pass
    // through. NUL, other control bytes, a stray byte, a cut or overlong sequence and a surrogate
    // become one replacement per byte. The non-character U+FFFE becomes a single replacement.
    const EscapeCase cases[] = {
        {"a&b<c>\"d'", "a&amp;b&lt;c&gt;&quot;d&apos;"},
        {"入力 x", "入力 x"},
        {"\t", "\t"},
        {std::string("a\0b", 3),
         "a\xEF\xBF\xBD"
         "b"},
        {"\x1f", "\xEF\xBF\xBD"},
        {"\xff", "\xEF\xBF\xBD"},
        {"\xE5\x85", "\xEF\xBF\xBD\xEF\xBF\xBD"},                  // cut short
        {"\xC0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD"},                  // overlong
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // a surrogate
        {"\xEF\xBF\xBE", "\xEF\xBF\xBD"},                          // U+FFFE
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},                  // beyond the basic plane
    };
    for (const EscapeCase& c : cases) {
        SCOPED_TRACE(c.in);
        std::string out;
        AppendXmlText(out, c.in);
        EXPECT_EQ(out, c.out);
    }
}

}  // namespace
}  // namespace kelo::render

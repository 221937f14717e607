/*
 * Checks the knobs' texts at values that tell truncation from rounding, and that the fonts and
 * their data come from the resources built into the module.
 */
#include "editor/Labels.h"
#include "editor/Fonts.h"
#include "tests/support/Helpers.h"

namespace
{
TEST (KnobTexts, AreTruncatedTowardsZeroButForTheType)
{
    // 0.999 * 32 = 31.97 has to read 31 dB, and -0.01 * 32 = -0.32 has to lose its minus sign
    // along with its fraction. The type is rounded to a tenth instead: 0.999 * 6 = 5.994 reads 6.
    const std::tuple<ValueText, float, const char*> cases[] {
        { percentText, 0.0f, "0%" },         { percentText, 0.999f, "99%" },      { percentText, 1.0f, "100%" },
        { inOutGainText, -0.01f, "0 dB" },   { inOutGainText, -1.0f, "-32 dB" },  { inOutGainText, 0.999f, "31 dB" },
        { inOutGainText, 0.03125f, "1 dB" }, { shaperGainText, -1.0f, "-24 dB" }, { shaperGainText, 0.999f, "23 dB" },
        { shaperTypeText, 0.0f, "0" },       { shaperTypeText, 0.35f, "2.1" },    { shaperTypeText, 0.5f, "3" },
        { shaperTypeText, 0.999f, "6" },
    };

    for (const auto& [text, value, expected] : cases)
        EXPECT_EQ (text (value), expected);
}

TEST (Fonts, ComeFromTheModuleItself)
{
    const auto first = editorFont (20.0f);
    EXPECT_EQ (sectionFont (10.0f).getTypefaceName(), "Days One");
    EXPECT_EQ (first.getHeight(), 20.0f);

    // Starts at a value that is no size, so the function has to write it.
    int size = -1;
    EXPECT_NE (getEmbeddedResource ("days_one_ttf", size), nullptr);
    EXPECT_EQ (size, 63380);
    EXPECT_EQ (getEmbeddedResource (nullptr, size), nullptr);
    EXPECT_EQ (size, 0);
}
} // namespace

/*
 * Damages a saved state and a saved preset in thousands of random ways, loads each result and
 * checks that every parameter is still within its range. Each mutant is made from the same sound
 * original, so damage doesn't add up from one to the next. Both tests also count how many mutants
 * were accepted, since a loader that refused them all would pass without proving anything.
 */
#include "tests/support/Presets.h"

#include <fstream>

namespace
{
constexpr int numMutants = 5000;

// Makes one to three random edits: a changed byte, a removed piece, a cut end, a repeated piece,
// or a splinter put in anywhere or at the start of an attribute's value.
std::string mutate (std::string text, juce::Random& random)
{
    const char* const splinters[] { "nan",
                                    "-inf",
                                    "1e999",
                                    "9e99999999999",
                                    "99999999999999999999",
                                    "-",
                                    "\"",
                                    "'",
                                    "<",
                                    ">",
                                    "/>",
                                    "<a>",
                                    "</a>",
                                    "&",
                                    "&#x",
                                    "&#0;",
                                    "&#xd800;",
                                    "&amp;",
                                    "&<a><a>;",
                                    "<!--",
                                    "<![CDATA[x]]>",
                                    "<?",
                                    "<!DOCTYPE a [<!ENTITY e \"&e;\">]>",
                                    "\xff\xfe",
                                    "\xf0",
                                    " base64:x=\"-1.\" ",
                                    " id=\"mix\" " };

    // Stops once the text is empty, as there is no position left to draw from.
    for (int edits = 1 + random.nextInt (3); edits > 0 && ! text.empty(); --edits)
    {
        const auto anywhere = [&] { return (std::size_t) random.nextInt ((int) text.size()); };
        const auto at = anywhere(), length = (std::size_t) random.nextInt (40);
        const auto* splinter = splinters[random.nextInt ((int) std::size (splinters))];

        switch (random.nextInt (6))
        {
            case 0:
                text[at] = (char) random.nextInt (256);
                break;
            case 1:
                text.erase (at, length);
                break;
            case 2:
                text.resize (at);
                break;
            case 3:
                text.insert (at, text.substr (anywhere(), length));
                break;
            case 4:
                text.insert (at, splinter);
                break;
            default:
                // The search runs from a random place to the next value. If there is none, npos +
                // 2 wraps round to 1, and the splinter goes in behind the first character.
                text.insert (std::min (text.find ("=\"", at) + 2, text.size()), splinter);
                break;
        }
    }

    return text;
}

testing::AssertionResult isSound (const Plugin& plugin)
{
    for (const auto& id : allParameterIds())
    {
        const auto& range = plugin.parameter (id).getNormalisableRange();

        // Written as a negation so that NaN fails too: both comparisons are false for it, and a
        // test for "below or above" would let it through.
        if (const float value = plugin.get (id); ! (value >= range.start && value <= range.end))
            return testing::AssertionFailure() << id << " is " << value;
    }

    return testing::AssertionSuccess();
}

TEST (DamagedDataStress, NoStateDoesHarm)
{
    Plugin plugin;
    const auto sound = stateOf (plugin.processor);
    // The fixed seed gives the same mutants in each run, so a failure can be repeated.
    juce::Random random (1);
    int accepted = 0;

    for (int i = 0; i < numMutants; ++i)
    {
        // One mutant in four is damaged as a whole, including the 8 bytes in front of the text.
        // For the others just the text is damaged, and stateBlob() wraps it anew.
        const auto mutant = mutate (i % 4 == 0 ? std::string (sound.begin(), sound.end()) : sound.begin() + 8, random);
        // A marker that an accepted state overwrites and a refused one leaves alone, which is how
        // the two are told apart below.
        plugin.processor.currentPresetId = -77;
        restore (plugin.processor, i % 4 == 0 ? juce::MemoryBlock (mutant.data(), mutant.size()) : stateBlob (mutant));
        accepted += plugin.processor.currentPresetId != -77;

        ASSERT_TRUE (isSound (plugin)) << mutant;
        // What the plugin saves after the damage is loaded again, so saving is put to the test as
        // well.
        restore (plugin.processor, stateOf (plugin.processor));
    }

    EXPECT_GT (accepted, numMutants / 20) << "too few mutants get past the parser to prove anything";
}

TEST (DamagedDataStress, NoPresetDoesHarm)
{
    Presets presets;
    const auto file = presetFile ("User/Mine.qfpreset");
    ASSERT_TRUE (presets.selector.savePresetFile (file));
    const auto sound = file.loadFileAsString().toStdString();
    juce::Random random (2);
    int accepted = 0;

    for (int i = 0; i < numMutants; ++i)
    {
        const auto mutant = mutate (sound, random);
        // The temporary stream closes the file at the end of the statement, before it is loaded.
        // Binary mode keeps the damaged bytes as they are.
        std::ofstream (file.getFullPathName().toStdString(), std::ios::binary) << mutant;
        accepted += presets.selector.loadPresetFile (file);

        ASSERT_TRUE (isSound (presets.plugin)) << mutant;
    }

    EXPECT_GT (accepted, numMutants / 20) << "too few mutants get past the parser to prove anything";
}
} // namespace

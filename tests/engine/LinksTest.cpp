/*
 * Moves parameters as a host would and checks what their links make of it. A threshold that comes
 * too near its partner in the same band pushes it to 0.005 away, and a solo that goes on turns the
 * others off. The corrected values can be read at once, but the host hears of them later, so the
 * tests wait for hostIsUpToDate(). In between the host may still send back an old correction, and
 * such an echo must not undo a newer move.
 */
#include "tests/support/Plugin.h"

namespace
{
constexpr const char *bottom = "thresholdBottomLow", *top = "thresholdTopLow";

TEST (ThresholdLink, TheMovedThresholdWins)
{
    // The last case leaves this band at its starting values, 0.49 and 0.5775. Going back means
    // that bottom 0.6 pushes the top to 0.605, and then top 0.5775, though equal to its starting
    // value, is a move that pulls the bottom to 0.5725.
    const struct
    {
        const char* what;
        Settings moves;
        float bottomAfter, topAfter;
    } cases[] {
        { "first move of a top", { { top, 0.3f } }, 0.295f, 0.3f },
        { "first move of a bottom", { { bottom, 0.6f } }, 0.6f, 0.605f },
        { "one after the other", { { bottom, 0.4f }, { top, 0.13f } }, 0.125f, 0.13f },
        { "back to where it was", { { bottom, 0.6f }, { top, 0.5775f } }, 0.5725f, 0.5775f },
        { "upper limit", { { bottom, 1.0f } }, 0.995f, 1.0f },
        { "lower limit", { { top, 0.0f } }, 0.0f, 0.005f },
        { "just enough room", { { top, 0.495f } }, 0.49f, 0.495f },
        { "another band", { { "thresholdTopMid", 0.1f }, { "thresholdBottomHigh", 0.9f } }, 0.49f, 0.5775f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        const Plugin plugin (c.moves);
        plugin.expectValues ({ { bottom, c.bottomAfter }, { top, c.topAfter } });
        EXPECT_TRUE (waitUntil ([&] { return plugin.hostIsUpToDate(); }));
        // Checked again because telling the host of a correction must not itself move anything.
        plugin.expectValues ({ { bottom, c.bottomAfter }, { top, c.topAfter } });
    }
}

TEST (ThresholdLink, NoStepOfAnyWalkIsThrownBack)
{
    Plugin plugin;
    juce::Random random (1);

    for (int step = 0; step < 5000; ++step)
    {
        const bool movesTop = random.nextBool();
        const float value = (float) random.nextInt (101) / 100.0f, b = plugin.get (bottom), t = plugin.get (top);
        // The moved threshold stops where its partner still has room: a top set to 0 is kept at
        // 0.005. From 0.49 and 0.5775, a top of 0.2 gives a bottom of min (0.49, 0.195) = 0.195.
        const float kept = movesTop ? std::max (value, 0.005f) : std::min (value, 0.995f);
        plugin.set (movesTop ? top : bottom, value);

        ASSERT_NEAR (plugin.get (bottom), movesTop ? std::min (b, kept - 0.005f) : kept, 1.0e-6f);
        ASSERT_NEAR (plugin.get (top), movesTop ? kept : std::max (t, kept + 0.005f), 1.0e-6f);
    }
}

TEST (ThresholdLink, TheHostsLateEchoOfAPushIsNoMove)
{
    // In "pushed and gone", bottom 0.7 announces a top of 0.705. Bottom 0.9 then pushes the top to
    // 0.905, bottom 0.3 leaves it there, and the late 0.705 must be ignored.
    const struct
    {
        const char* what;
        Settings announced, movesAndEchoes;
        float bottomAfter, topAfter;
    } cases[] {
        { "still pushing", { { bottom, 0.6f } }, { { bottom, 0.7f }, { top, 0.605f } }, 0.7f, 0.705f },
        { "pushed and gone",
          { { bottom, 0.7f } },
          { { bottom, 0.9f }, { bottom, 0.3f }, { top, 0.705f } },
          0.3f,
          0.905f },
        { "moved since", { { top, 0.3f } }, { { bottom, 0.1f }, { bottom, 0.295f } }, 0.1f, 0.3f },
        { "two on their way",
          { { bottom, 0.6f }, { bottom, 0.7f } },
          { { bottom, 0.8f }, { top, 0.605f }, { top, 0.705f } },
          0.8f,
          0.805f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        Plugin plugin;

        for (const auto& [id, value] : c.announced)
        {
            plugin.set (id, value);
            // Waiting after each move lets the host hear of each push by itself, so that two
            // different echoes can be on their way.
            ASSERT_TRUE (waitUntil ([&] { return plugin.hostIsUpToDate(); }));
        }

        plugin.set (c.movesAndEchoes);
        plugin.expectValues ({ { bottom, c.bottomAfter }, { top, c.topAfter } });
        EXPECT_TRUE (waitUntil ([&] { return plugin.hostIsUpToDate(); }));
    }
}

TEST (ThresholdLink, AMoveASecondLaterIsNoEchoWhateverItsValue)
{
    Plugin plugin (Settings { { bottom, 0.7f } });
    ASSERT_TRUE (waitUntil ([&] { return plugin.hostIsUpToDate(); }));
    runMessageLoop (1000);

    // Bottom 0.9 pushes the top to 0.905. The 0.705 equals the old push, but after a second it
    // counts as a move and pulls the bottom to 0.7.
    plugin.set ({ { bottom, 0.9f }, { top, 0.705f } });
    plugin.expectValues ({ { bottom, 0.7f }, { top, 0.705f } });
}

TEST (ThresholdLink, DuringADragNoMoveIsAnEchoAndCorrectionsWaitUntilItHasSettled)
{
    Plugin plugin (Settings { { bottom, 0.6f } });
    ASSERT_TRUE (waitUntil ([&] { return plugin.hostIsUpToDate(); }));

    plugin.parameter (top).beginChangeGesture();
    // 0.605 is what the first push announced, yet within a gesture it has to be taken as the
    // user's own value.
    plugin.set ({ { top, 0.8f }, { top, 0.605f } });
    plugin.expectValues ({ { top, 0.605f } });

    plugin.set (bottom, 0.7f);
    runMessageLoop (100);
    EXPECT_FALSE (plugin.hostIsUpToDate());

    plugin.parameter (top).endChangeGesture();
    EXPECT_TRUE (waitUntil ([&] { return plugin.hostIsUpToDate(); }));
}

TEST (Solo, TheLastOneSwitchedOnIsTheOnlyOne)
{
    Plugin plugin ({ { "soloLow", 1.0f }, { "soloMid", 1.0f } });
    plugin.expectValues ({ { "soloLow", 0.0f }, { "soloMid", 1.0f }, { "soloHigh", 0.0f } });

    // Switching on what is on, or off what is off, must not disturb the solo that is already
    // active.
    plugin.set ({ { "soloLow", 1.0f }, { "soloLow", 1.0f }, { "soloHigh", 0.0f } });
    EXPECT_TRUE (waitUntil ([&] { return plugin.hostIsUpToDate(); }));
    plugin.expectValues ({ { "soloLow", 1.0f }, { "soloMid", 0.0f }, { "soloHigh", 0.0f } });
}
} // namespace

/*
 * Checks the shaper tables against their anchors, their turning points, their symmetry and the
 * formulas behind two of them. pointAt looks at a stored point, while read goes through
 * ShaperTable::Position and so also covers interpolation and the ends. The points lie 0.02 apart
 * from x = -5 to 5, which puts x = 0 at index 250.
 */
#include "engine/dsp/ShaperTables.h"
#include "tools/curves/Anchors.h"

#include <gtest/gtest.h>

namespace
{
float read (std::size_t table, double x)
{
    return shaperTables[table].read (ShaperTable::Position ((float) x));
}

float pointAt (std::size_t table, double x)
{
    return shaperTables[table].points[(std::size_t) std::lround ((x + 5.0) * 50.0)];
}

TEST (ShaperTables, PassExactlyThroughTheirAnchors)
{
    const Anchors hardClip { { -5.0, -1.0 }, { -0.98, -0.98 }, { 0.0, 0.0 }, { 0.5, 0.5 }, { 1.0, 1.0 }, { 3.0, 1.0 } };
    const std::array anchorsOfTable { hardClip,         smoothSaturationAnchors, rippledSaturationAnchors,
                                      sineFoldAnchors,  asymmetricAnchors,       steepSaturationAnchors,
                                      squareRootAnchors };

    for (std::size_t table = 0; table < shaperTables.size(); ++table)
        for (const auto& anchor : anchorsOfTable.at (table))
            EXPECT_EQ (pointAt (table, anchor.x), (float) anchor.y) << "table " << table << " at " << anchor.x;

    EXPECT_EQ (pointAt (3, -1.0), -2.000006f);
}

TEST (ShaperTables, TurnRoundOnlyAtTheirExtremes)
{
    const std::pair<std::size_t, int> turnsOfTable[] { { 1, 0 }, { 2, 30 }, { 3, 2 }, { 4, 1 }, { 5, 0 }, { 6, 0 } };

    for (const auto& [table, expected] : turnsOfTable)
    {
        const auto& y = shaperTables[table].points;
        int turns = 0;

        // The walk covers x = 0 to 4.98. A turn is a point where the slopes on its two sides
        // differ in sign or one of them is 0, so a level stretch would count at each point. Table
        // 3 turns at x = 1 and 3.
        for (std::size_t i = 250; i < 500; ++i)
            turns += (y[i] - y[i - 1]) * (y[i + 1] - y[i]) <= 0.0f;

        EXPECT_EQ (turns, expected) << "table " << table;
    }
}

TEST (ShaperTables, KeepTheirSymmetryAndTheirFormulas)
{
    for (int i = 0; i <= 250; ++i)
    {
        const double x = i / 50.0;

        for (const std::size_t table : { 0u, 1u, 2u, 5u, 6u })
            EXPECT_EQ (pointAt (table, -x), -pointAt (table, x));

        const double fold = 2.0 * std::tanh (0.924 * std::sin (std::numbers::pi * x / 2.0)) / std::tanh (0.924);
        EXPECT_NEAR (pointAt (3, x), fold, 0.0023);
        EXPECT_NEAR (pointAt (3, -x), -fold, 0.0023);
        EXPECT_NEAR (pointAt (6, x), std::sqrt (1.0 - std::pow (1.0 - x / 5.0, 2.0)), 0.001);
        // On the negative side table 4 is exactly -1 from x = -0.6 (i = 30) outwards, and not
        // before.
        EXPECT_EQ (pointAt (4, -x) == -1.0f, i >= 30);
    }
}

TEST (ShaperTables, InterpolateBetweenPointsAndHoldTheirEnds)
{
    // 0.01 lies midway between the points at 0 and 0.02, so the value has to be interpolated.
    EXPECT_NEAR (read (1, 0.01), 0.0166955, 1.0e-6);

    // HUGE_VAL becomes an infinite float, which must still read the end point.
    for (const double beyond : { 5.0, 7.0, HUGE_VAL })
    {
        EXPECT_EQ (read (4, beyond), 0.442308f);
        EXPECT_EQ (read (3, -beyond), -2.0f);
    }
}
} // namespace

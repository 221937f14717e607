// Prints engine/dsp/ShaperCurves.h: the distortion curves, drawn through their anchors. Run by scripts/regenerate.

#include "engine/dsp/ShaperTable.h"
#include "tools/curves/Anchors.h"

#include <cstdio>
#include <functional>

namespace
{
using Curve = std::function<double (double)>;

constexpr double inputLimit = ShaperTable::inputLimit;

double slopeBetween (const Anchor& a, const Anchor& b)
{
    return (b.y - a.y) / (b.x - a.x);
}

/** The slope at an anchor as seen from one side (-1 or 1). It never makes the curve overshoot a neighbour. */
double slopeAt (const Anchors& anchors, std::size_t index, int side)
{
    const auto neighbour = [&] (int offset) { return anchors.at ((std::size_t) ((int) index + offset)); };
    const auto& here = anchors[index];

    if (here.passage == extreme)
        return 0.0;

    const auto near = neighbour (side);
    const double nearSlope = slopeBetween (here, near), nearWidth = std::abs (near.x - here.x);

    if (nearSlope == 0.0)
        return 0.0;

    if (here.passage == knee || index == 0 || index + 1 == anchors.size())
    {
        // The slope of the parabola through the two anchors on this side.
        const auto far = neighbour (2 * side);
        const double slope = nearSlope + (nearSlope - slopeBetween (near, far)) * nearWidth / std::abs (far.x - here.x);
        return nearSlope * std::clamp (slope / nearSlope, 0.0, 3.0);
    }

    // A harmonic mean leans towards the flatter side.
    const auto opposite = neighbour (-side);
    const double oppositeWidth = std::abs (opposite.x - here.x);
    const double nearWeight = nearWidth + 2.0 * oppositeWidth, oppositeWeight = oppositeWidth + 2.0 * nearWidth;
    return (nearWeight + oppositeWeight) / (nearWeight / nearSlope + oppositeWeight / slopeBetween (here, opposite));
}

/** The index of the anchor that begins the span holding x. */
std::size_t spanOf (const Anchors& anchors, double x)
{
    std::size_t span = 0;

    while (span + 2 < anchors.size() && x >= anchors[span + 1].x)
        ++span;

    return span;
}

/** A smooth curve through the anchors that neither turns nor changes its bend unless they do. */
Curve through (const Anchors& anchors)
{
    return [&anchors] (double x)
    {
        const auto span = spanOf (anchors, x);
        const auto &from = anchors[span], &to = anchors[span + 1];
        const double chord = slopeBetween (from, to), t = (x - from.x) / (to.x - from.x);
        const double bendIn = slopeAt (anchors, span, 1) - chord, bendOut = chord - slopeAt (anchors, span + 1, -1);

        // The arithmetic mean makes a cubic, which can inflect; the harmonic mean can't.
        const double bend =
            bendIn * bendOut > 0.0 ? 1.0 / std::lerp (1.0 / bendIn, 1.0 / bendOut, t) : std::lerp (bendIn, bendOut, t);
        return from.y + (x - from.x) * (chord + (1.0 - t) * bend);
    };
}

/** A formula, shifted just enough to meet the anchors. */
Curve bentThrough (const Anchors& anchors, double (*formula) (double))
{
    return [&anchors, formula] (double x)
    {
        const auto span = spanOf (anchors, x);
        const auto &from = anchors[span], &to = anchors[span + 1];
        const double t = (x - from.x) / (to.x - from.x);
        return formula (x) + std::lerp (from.y - formula (from.x), to.y - formula (to.x), t);
    };
}

Curve odd (const Curve& positiveSide)
{
    return [positiveSide] (double x) { return x < 0.0 ? -positiveSide (-x) : positiveSide (x); };
}

double saturatedSine (double x)
{
    constexpr double saturation = 0.924;
    return 2.0 * std::tanh (saturation * std::sin (std::numbers::pi * x / 2.0)) / std::tanh (saturation);
}

double quarterEllipse (double x)
{
    return std::sqrt (1.0 - std::pow (1.0 - x / inputLimit, 2.0));
}

void print (const char* name, const Curve& curve)
{
    constexpr int middle = ShaperTable::numPoints / 2, pointsPerLine = 10;

    std::printf ("\ninline constexpr ShaperTable::Points %s {", name);

    for (int i = -middle; i <= middle; ++i)
        std::printf ("%s%9.6ff,", i % pointsPerLine == 0 ? "\n    " : " ", curve (i * inputLimit / middle));

    std::printf ("\n};\n");
}
} // namespace

int main()
{
    const auto fold = odd (bentThrough (sineFoldAnchors, saturatedSine));

    std::printf ("// Generated from tools/curves by scripts/regenerate. Do not edit.\n"
                 "// clang-format off\n"
                 "#pragma once\n\n"
                 "#include \"engine/dsp/ShaperTable.h\"\n\n"
                 "namespace ShaperCurves\n{");

    print ("hardClip", [] (double x) { return std::clamp (x, -1.0, 1.0); });
    print ("smoothSaturation", odd (through (smoothSaturationAnchors)));
    print ("rippledSaturation", odd (through (rippledSaturationAnchors)));
    print ("sineFold", [&] (double x) { return x == sineFoldTrough.x ? sineFoldTrough.y : fold (x); });
    print ("asymmetric", through (asymmetricAnchors));
    print ("steepSaturation", odd (through (steepSaturationAnchors)));
    print ("squareRoot", odd (bentThrough (squareRootAnchors, quarterEllipse)));

    std::printf ("} // namespace ShaperCurves\n");
}

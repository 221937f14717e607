#include "engine/dsp/Waveshaper.h"

#include "engine/dsp/ShaperTables.h"

namespace
{
constexpr float fullDriveGain = 5.0f;
constexpr float driveSpan = fullDriveGain - 1.0f;

const ShaperTable* tableAt (int index)
{
    return &shaperTables[(std::size_t) std::min (index, shaperTableCount - 1)];
}
} // namespace

Waveshaper::Waveshaper (const ShaperParams& settings)
    : params (&settings),
      lowerTable (tableAt (0)),
      upperTable (tableAt (1))
{
}

void Waveshaper::update()
{
    chooseTables (params->type);
    driveGain = params->drive * driveSpan + 1.0f;

    // Linear in 1 / driveGain, which is how the level grows while a curve is still straight.
    const float driveWeight = 1.0f - (fullDriveGain / driveGain - 1.0f) / driveSpan;
    const float compensation = blend (blend (lowerTable->lowDriveGain, upperTable->lowDriveGain, morph),
                                      blend (lowerTable->highDriveGain, upperTable->highDriveGain, morph), driveWeight);

    levelGain = compensation * bipolarGain (params->gain, ShaperParams::gainRangeDb);
}

void Waveshaper::chooseTables (float type)
{
    const int segment = std::max (0, (int) (type / shaperTableStep));
    lowerTable = tableAt (segment);
    upperTable = tableAt (segment + 1);

    // Scaled by the seven curves rather than the six segments, so the upper curve is reached a little before the
    // segment ends. Saved presets depend on it.
    morph = std::clamp ((type - (float) segment * shaperTableStep) * (float) shaperTableCount, 0.0f, 1.0f);
}

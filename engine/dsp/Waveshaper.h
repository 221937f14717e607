#pragma once

#include "engine/dsp/ShaperParams.h"
#include "engine/dsp/ShaperTable.h"

/** One distortion stage: drives a sample into two neighbouring curves and blends what they give.
    It has no memory. update() and processSample() belong to one thread. */
class Waveshaper
{
public:
    /** The settings must outlive the stage. */
    explicit Waveshaper (const ShaperParams& settings);

    /** Takes up the current drive, type and gain. The amount needs no update. */
    void update();

    float processSample (float in) const
    {
        const ShaperTable::Position position (in * driveGain);
        const float shaped = blend (lowerTable->read (position), upperTable->read (position), morph) * levelGain;
        return blend (in, shaped, params->amount.load (std::memory_order_relaxed));
    }

private:
    void chooseTables (float type);

    const ShaperParams* params;
    float driveGain = 1.0f;
    float levelGain = 1.0f;
    const ShaperTable* lowerTable;
    const ShaperTable* upperTable;
    float morph = 0.0f;
};

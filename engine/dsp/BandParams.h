#pragma once

/** One band's settings for the current block. They belong to the audio thread. */
struct BandParams
{
    float bottomDb = 0.0f, topDb = 0.0f;
    bool expansion = false;
    bool soloed = false;
    bool anySoloActive = false;
    bool bypass = false;
    float inputGainDb = 1.0f;  ///< ahead of the detector, already scaled by the depth
    float outputGainDb = 1.0f; ///< the make-up gain, already scaled by the depth
    float depth = 1.0f;        ///< 0 leaves the level alone, 1 applies the full ratios
};

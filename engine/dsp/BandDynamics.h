#pragma once

#include "engine/dsp/BandParams.h"
#include "engine/dsp/BandVoicing.h"
#include "engine/dsp/EnvelopeFollower.h"
#include "engine/dsp/Meters.h"

#include <vector>

/** The compressor and expander of one band. Levels between the two thresholds are left alone; levels outside are
    pulled towards them or, with expansion on, pushed away.

    Any thread may read the meters. prepare() runs while no audio does, and the rest belongs to the audio thread. */
class BandDynamics
{
public:
    /** The settings must outlive the unit. */
    BandDynamics (const BandParams* settings, const BandRatios& bandRatios);

    /** Allocates one detector for each channel, starting from silence. The meters of those channels carry on. */
    void prepare (float sampleRate, int numChannels, float attackMs, float releaseMs);

    void setTimes (float attackMs, float releaseMs);

    /** Works out the ratios and gains from the settings. Call it before each block. */
    void update();

    /** Returns the level of a sample in decibels. The detector stands still while the band is bypassed or muted. */
    float detect (float x, int channel)
    {
        return params->bypass || isMuted() ? silenceDb : followers[(std::size_t) channel].process (x * inputGain);
    }

    /** Returns the band's output for a sample and the level that detect() gave for it, and moves the meters.
        The two are apart so that a run of samples can be detected first: a power that has to wait for its logarithm
        is a good deal slower. */
    float processSample (float x, float levelDb, int channel)
    {
        if (params->bypass)
        {
            restMetersOnce (bypassLatched);
            return x;
        }

        bypassLatched = false;

        if (isMuted())
        {
            restMetersOnce (soloMuteLatched);
            return 0.0f;
        }

        soloMuteLatched = false;
        return applyCurve (x * inputGain, levelDb, channel);
    }

    /** The meters, in decibels. The peaks are those of all channels together. */
    std::atomic<float> inputLevelLeft { meterFloorDb }, outputLevelLeft { meterFloorDb };
    std::atomic<float> inputLevelRight { meterFloorDb }, outputLevelRight { meterFloorDb };
    std::atomic<float> inputPeakHold { meterFloorDb }, outputPeakHold { meterFloorDb };

private:
    bool isMuted() const { return params->anySoloActive && ! params->soloed; }

    float applyCurve (float sample, float levelDb, int channel)
    {
        auto& outputSmoother = channel == 0 ? outputSmootherLeft : outputSmootherRight;
        updateMeters (levelDb, channel == 0 ? inputSmootherLeft : inputSmootherRight, inputPeak);

        const bool isBelow = levelDb < params->bottomDb;

        if (! isBelow && levelDb <= params->topDb)
        {
            // Between the thresholds the output meter shows the level without the make-up gain.
            updateMeters (levelDb, outputSmoother, outputPeak);
            return sample * makeupGain;
        }

        const float thresholdDb = isBelow ? params->bottomDb : params->topDb;
        const float curveDb = thresholdDb + (levelDb - thresholdDb) / (isBelow ? ratioBelow : ratioAbove);
        const float makeupDb = params->outputGainDb;

        updateMeters (levelDb <= meterFloorDb ? meterFloorDb : curveDb + makeupDb, outputSmoother, outputPeak);

        // A track is silent much of the time, and silence needs no gain worked out.
        return sample == 0.0f ? sample : sample * decibelsToGain (curveDb - levelDb + makeupDb);
    }

    void updateMeters (float levelDb, LevelSmoother& smoother, PeakHolder& peak) const
    {
        smoother.update (levelDb);
        peak.update (levelDb, holdCount);
    }

    void restMetersOnce (bool& latched)
    {
        if (! latched)
            resetMeters();

        latched = true;
    }

    void resetMeters();

    const BandParams* params;
    const BandRatios ratios;
    std::vector<EnvelopeFollower> followers;

    float ratioBelow = 1.0f, ratioAbove = 1.0f;
    float inputGain = 1.0f, makeupGain = 1.0f;
    bool bypassLatched = false, soloMuteLatched = false;

    LevelSmoother inputSmootherLeft { &inputLevelLeft }, outputSmootherLeft { &outputLevelLeft };
    LevelSmoother inputSmootherRight { &inputLevelRight }, outputSmootherRight { &outputLevelRight };
    int holdCount = 0;
    PeakHolder inputPeak { &inputPeakHold }, outputPeak { &outputPeakHold };
};

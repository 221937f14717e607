#pragma once

#include "engine/dsp/SampleMath.h"

/** Follows the RMS level of one channel, rising and falling at separate speeds.
    Times are in milliseconds. A follower belongs to one thread at a time. */
class EnvelopeFollower
{
public:
    /** The coefficient with which a step is 63.2 % covered after the given time. No time means no smoothing. */
    static float timeToCoefficient (float ms, float rate)
    {
        constexpr float logOfRemainder = -0.99967235f; // ln 0.368
        return ms > 0.0f ? (float) std::exp ((double) (logOfRemainder / (rate * ms * 0.001f))) : 0.0f;
    }

    /** Starts again from silence. */
    void prepare (float newSampleRate, float attackMs, float releaseMs, bool shouldOutputDecibels)
    {
        envelope = 0.0f;
        sampleRate = newSampleRate;
        outputDecibels = shouldOutputDecibels;
        setTimes (attackMs, releaseMs);
    }

    /** Changes the reaction without disturbing the measured level. */
    void setTimes (float attackMs, float releaseMs)
    {
        attackCoef = timeToCoefficient (attackMs, sampleRate);
        releaseCoef = timeToCoefficient (releaseMs, sampleRate);
    }

    /** Takes one sample and returns the level, linear or in decibels as prepared. */
    float process (float x)
    {
        const float power = x * x;
        const float coefficient = power > envelope ? attackCoef : releaseCoef;
        envelope = flushDenormal ((envelope - power) * coefficient + power);

        const float level = std::sqrt (envelope);
        return outputDecibels ? gainToDecibels (level) : level;
    }

private:
    float attackCoef = 0.0f, releaseCoef = 0.0f;
    float sampleRate = 44100.0f;
    float envelope = 0.0f;
    bool outputDecibels = false;
};

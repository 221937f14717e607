/*
 * Computes a block in place, one channel after the other. process() picks the channel to meter and
 * copies the parameter values, then chain() takes each sample through input gain, first
 * distortion, a split into three bands, the bands' dynamics, their sum, second distortion and
 * output gain. Filters, envelopes, meters and peaks carry over between blocks, so a model has to
 * see the same blocks in the same order as the processor it is compared with. That comparison asks
 * for equality, so even the order of float operations is part of the result.
 */
#pragma once

#include "engine/dsp/ShaperTables.h"

#include <juce_audio_processors/juce_audio_processors.h>

/** The sound, written down once more in the slowest and plainest way: one sample at a time, with log10 and pow, and
    with nothing of the engine but the points of the curves. However the engine is rearranged for speed, it must go on
    matching this. */
class PlainModel
{
public:
    /* Keeps a reference to the parameters, so their owner must outlive the model. The state arrays
       have room for two channels. */
    PlainModel (const juce::AudioProcessorValueTreeState& parameters, float rate, int channels)
        : state (parameters),
          fs (rate),
          holdCount ((int) rate * channels)
    {
    }

    void process (juce::AudioBuffer<float>& block)
    {
        /* The last channel with a signal wins. A block that is silent throughout keeps the earlier
           choice. */
        for (int ch = 0; ch < block.getNumChannels(); ++ch)
            if (block.getMagnitude (ch, 0, block.getNumSamples()) > 0.0f)
                meterChannel = ch;

        /* Values are read once per block, so automation takes effect at block borders. */
        for (const auto* parameter : state.processor.getParameters())
        {
            const auto& id = dynamic_cast<const juce::RangedAudioParameter&> (*parameter).paramID;
            values[id.toStdString()] = *state.getRawParameterValue (id);
        }

        /* The channel loop must stay outside: the peaks and allBypassed are shared by the
           channels, and their course depends on the order in which samples arrive. */
        for (int ch = 0; ch < block.getNumChannels(); ++ch)
            for (int i = 0; i < block.getNumSamples(); ++i)
                block.setSample (ch, i, chain (block.getSample (ch, i), ch));
    }

    /** For each band: input and output on the left, the same on the right, and the two peaks. */
    std::array<std::array<float, 6>, 3> meters { restingMeters, restingMeters, restingMeters };

    /** Negative and positive, before and after the bands. */
    std::array<float, 4> levels {};

private:
    static constexpr std::array restingMeters { -80.0f, -80.0f, -80.0f, -80.0f, -80.0f, -80.0f };
    static constexpr float pi = 3.1415927f, root2 = 1.4142135f;
    using Coefficients = std::array<float, 5>;

    /* Returns b itself from t = 1 on, so that neither rounding nor an infinite a can leak into it. */
    static float lerp (float a, float b, float t) { return t >= 1.0f ? b : b * t + (1.0f - t) * a; }
    static float linear (float db) { return (float) std::pow (10.0, (double) (std::max (-96.0f, db) / 20.0f)); }
    static float tan (float x) { return (float) std::tan ((double) x); }

    /* Turns a control of -1 to 1 into a gain of up to range decibels either way. With v = 0.5 and
       range 32, g is linear (-16) = 0.158, so the result is 6.31; with v = -0.5 it is 0.158. */
    static float signedGain (float v, float range)
    {
        const float g = linear (-range * std::abs (v));
        return v >= 0.0f ? 1.0f / g : g;
    }

    /* Throws for an id that process() has not copied, so a misspelt name cannot pass as zero. */
    float value (const std::string& id) const { return values.at (id); }

    float chain (float x, int ch)
    {
        const float mix = value ("mix");
        x *= lerp (1.0f, signedGain (value ("in"), 32.0f), mix);
        watch (x, ch, 0);
        x = distort (x, "pre");

        /* Uses the flag left by the previous sample. While it is set the crossover filters stand
           still and keep their state. */
        if (! allBypassed)
        {
            const float below = crossover (x, ch, 0, lowPass (2500.0f)),
                        above = crossover (x, ch, 2, highPass (2500.0f));
            const float low = crossover (below, ch, 4, lowPass (88.3f)),
                        mid = crossover (below, ch, 6, highPass (88.3f));
            /* The all-pass gives the high band the phase shift that the split at 88.3 Hz gives the
               other two, so that the three add up without a dip. */
            const float high = biquad (above, ch, 8, allPass (88.3f));

            x = lerp (low, band (low, ch, 0), mix) + lerp (mid, band (mid, ch, 1), mix);
            x += lerp (high, band (high, ch, 2), mix);
        }

        /* Set after its use above, so a change of the bypasses reaches the crossover one sample
           late. */
        allBypassed = value ("bypassLow") + value ("bypassMid") + value ("bypassHigh") == 3.0f;
        watch (x, ch, 2);
        return distort (x, "post") * lerp (1.0f, signedGain (value ("out"), 32.0f), mix);
    }

    float distort (float in, const std::string& stage) const
    {
        const float amount = value (stage + "Dist"), type = value (stage + "Type"), step = 1.0f / 6.0f;

        if (amount <= 0.00001f)
            return in;

        constexpr float lowGains[] { 1.0f, 0.643f, 0.462f, 0.259f, 0.214f, 0.22f, 0.679f };
        constexpr float highGains[] { 0.2f, 0.209f, 0.198f, 0.0918f, 0.182f, 0.187f, 0.316f };
        /* Picks two neighbouring curves. Type 0.25 lies 1.5 steps up, so a = 1, b = 2 and morph =
           (0.25 - 0.1667) * 7 = 0.58. The factor 7 completes the morph shortly before the next
           step. At type 1, b is capped because there is no eighth curve. */
        const auto a = (std::size_t) (type / step), b = std::min<std::size_t> (a + 1, 6);
        const float morph = std::clamp ((type - (float) a * step) * 7.0f, 0.0f, 1.0f);
        const float drive = value (stage + "Drive") * 4.0f + 1.0f;
        /* The inner term runs from 0 at drive 1 to 1 at drive 5, and so blends from lowGains to
           highGains; at drive 2 it is 0.625. */
        const float level = lerp (lerp (lowGains[a], lowGains[b], morph), lerp (highGains[a], highGains[b], morph),
                                  1.0f - (5.0f / drive - 1.0f) * 0.25f)
                            * signedGain (value (stage + "Gain"), 24.0f);

        /* Maps -5 to 5 onto the points 0 to 500: a driven sample of 0.5 gives 275. At 5 it is the
           last point, hence the cap on j. */
        const float p = (std::clamp (in * drive, -5.0f, 5.0f) + 5.0f) * 500.0f / 10.0f;
        const auto i = (std::size_t) p, j = std::min<std::size_t> (i + 1, 500);
        const auto curve = [&] (std::size_t n)
        { return lerp (shaperTables[n].points[i], shaperTables[n].points[j], p - (float) i); };

        return lerp (in, lerp (in, lerp (curve (a), curve (b), morph) * level, amount), value ("mix"));
    }

    /* The order is that of biquad(): x, x1 and x2, then y1 and y2, which are subtracted. */
    Coefficients lowPass (float f) const
    {
        const float c = 1.0f / tan (f * pi / fs), n = 1.0f / (c * root2 + 1.0f + c * c);
        return { n, 2.0f * n, n, 2.0f * n * (1.0f - c * c), (1.0f - c * root2 + c * c) * n };
    }

    Coefficients highPass (float f) const
    {
        const float k = tan (f * pi / fs), n = 1.0f / (k * root2 + 1.0f + k * k);
        return { n, -2.0f * n, n, 2.0f * n * (k * k - 1.0f), (1.0f - k * root2 + k * k) * n };
    }

    Coefficients allPass (float f) const
    {
        const float t = tan (f / 0.707f * pi / fs), c = (t - 1.0f) / (t + 1.0f);
        const float d = -(float) std::cos ((double) (f * 6.2831855f / fs)) * (1.0f - c);
        return { -c, d, 1.0f, d, -c };
    }

    /* The terms are summed in this order because float sums depend on it. Each exchange moves the
       newer value back one place while storing the new one. */
    float biquad (float x, int ch, int section, const Coefficients& c)
    {
        auto& [x1, x2, y1, y2] = filters[ch][section];
        float y = x1 * c[1] + x * c[0];
        y += c[2] * x2;
        y -= y1 * c[3];
        y -= y2 * c[4];
        x2 = std::exchange (x1, x);
        y2 = std::exchange (y1, y);
        return y;
    }

    /* Two equal filters in a row occupy section and section + 1, which is why chain() counts in
       twos. Each takes 3 dB at the corner, together 6. */
    float crossover (float x, int ch, int section, const Coefficients& c)
    {
        return biquad (biquad (x, ch, section, c), ch, section + 1, c);
    }

    /* Smooths the square of x and returns the root. An attack of 0 ms makes the exponent minus
       infinity and the factor 0, so the envelope jumps straight to x * x. */
    float follow (float& envelope, float x, float attackMs, float releaseMs) const
    {
        const float ms = x * x > envelope ? attackMs : releaseMs;
        envelope = (envelope - x * x) * (float) std::exp ((double) (-0.99967235f / (fs * ms * 0.001f))) + x * x;
        return (float) std::sqrt ((double) envelope);
    }

    void watch (float x, int ch, std::size_t n)
    {
        if (ch != meterChannel)
            return;

        /* The clamps separate the half waves; the negative one is shown as a level from -1 to 0. */
        levels[n] = -follow (levelEnvelopes[n], std::clamp (x, -1.0f, 0.0f), 0.0f, 150.0f);
        levels[n + 1] = follow (levelEnvelopes[n + 1], std::clamp (x, 0.0f, 1.0f), 0.0f, 150.0f);
    }

    float band (float x, int ch, std::size_t n)
    {
        const std::string name = std::array { "Low", "Mid", "High" }[n];
        const bool bypassed = value ("bypass" + name) != 0.0f, expands = value ("expansion" + name) != 0.0f;

        /* The sum exceeds a band's own solo only if another band is soloed: with none on, 0 > 0 is
           false and all play. A band that is left out does not advance its envelope. */
        if (bypassed || value ("soloLow") + value ("soloMid") + value ("soloHigh") > value ("solo" + name))
        {
            meters[n] = restingMeters;
            return bypassed ? x : 0.0f;
        }

        /* Speed 0 gives a scale of 0.7 and speed 1 one of 0.1, so the attack goes from 33.5 down
           to 4.8 ms. */
        const float depth = value ("depth"), scale = (1.0f - value ("speed")) * 0.59999996f + 0.1f;
        const float makeup = depth * (expands ? -5.2f : n == 1 ? 5.7f : 10.3f);
        const float c = x * linear (depth * (expands ? 0.0f : 5.2f));
        const float rms = follow (envelopes[n][ch], c, scale * 47.8f, scale * (n == 2 ? 132.0f : 282.0f));
        /* The limit is about -96 dB and keeps log10 away from zero. */
        const float level = rms <= 1.584e-5f ? -96.0f : 20.0f * (float) std::log10 ((double) rms);
        meter (level, ch, n, 0);

        const float bottom = value ("thresholdBottom" + name) * 80.0f - 80.0f;
        const float top = value ("thresholdTop" + name) * 80.0f - 80.0f;

        if (level >= bottom && level <= top)
        {
            meter (level, ch, n, 1);
            return c * linear (makeup);
        }

        const float below = expands ? std::array { 0.13947001f, 0.17953321f, 0.22883296f }[n] : 4.17f;
        const float above = expands ? 0.6666667f : n == 2 ? 1000.0f : 66.7f;
        const float ratio = level < bottom ? below : above, threshold = level < bottom ? bottom : top;
        /* The slope outside the thresholds is 1 / ratio at full depth and 1 at depth 0. With ratio
           4.17 and full depth, a level 8.34 dB under the bottom is raised to 2 dB under it. An
           expansion ratio below 1 moves it further away instead. */
        const float y = threshold + (level - threshold) / (ratio / ((1.0f - depth) * (ratio - 1.0f) + 1.0f));
        meter (level <= -80.0f ? -80.0f : y + makeup, ch, n, 1);
        return c * linear (y - level + makeup);
    }

    /* Side 0 is the input and 1 the output. The shown level rises at once but falls by at most
       0.01 dB a sample. */
    void meter (float v, int ch, std::size_t n, std::size_t side)
    {
        const auto index = side + (ch == 0 ? 0 : 2);
        auto& shown = smoothed[n][index];
        meters[n][index] = shown = shown > v && shown - v > 0.01f ? shown - 0.01f : v;

        auto& peak = peaks[n][side];

        /* Assigning { v } also resets step and counter to their defaults. After that the peak
           stands still for holdCount calls, then falls by a step that grows with each call. */
        if (v >= peak.value)
            meters[n][4 + side] = (peak = { v }).value;
        else if (peak.counter < holdCount)
            ++peak.counter;
        else
            meters[n][4 + side] = peak.value -= peak.step *= 1.0001f;
    }

    struct Peak
    {
        float value = -80.0f, step = 0.0001f;
        int counter = 0;
    };

    const juce::AudioProcessorValueTreeState& state;
    const float fs;
    /* Counted in calls of meter() for a peak that both channels share, so stereo needs twice the
       rate for one second: 16000 at 8000 Hz. */
    const int holdCount;
    std::unordered_map<std::string, float> values;
    std::array<float, 4> filters[2][9] {};
    float envelopes[3][2] {}, levelEnvelopes[4] {};
    /* Copies the resting values, so meters must stay declared above it. */
    std::array<std::array<float, 6>, 3> smoothed = meters;
    Peak peaks[3][2];
    int meterChannel = 0;
    bool allBypassed = false;
};

/*
 * Synthesises the loop by adding each drum's decaying mix of sine and noise to a cleared buffer,
 * channel by channel.
 */
#include "tools/host/DrumLoop.h"

namespace
{
struct Drum
{
    double firstHitSeconds, repeatSeconds, decaySeconds;
    double frequency, toneLevel, noiseLevel;
};

constexpr Drum drums[] {
    { 0.0, 0.5, 0.07, 55.0, 0.6, 0.0 },     // kick
    { 0.25, 0.5, 0.04, 330.0, 0.3, 0.15 },  // snare
    { 0.0, 0.25, 0.025, 7000.0, 0.03, 0.2 } // hat
};
} // namespace

juce::AudioBuffer<float> makeDrumLoop (double sampleRate, int numChannels)
{
    constexpr double lengthSeconds = 2.0;

    juce::AudioBuffer<float> loop (numChannels, juce::roundToInt (lengthSeconds * sampleRate));
    loop.clear();
    // The fixed seed makes each call give the same noise. The channels draw from it in turn, so
    // their noise differs while their tones match.
    juce::Random random (1);

    for (int channel = 0; channel < numChannels; ++channel)
    {
        for (const auto& drum : drums)
        {
            for (int i = 0; i < loop.getNumSamples(); ++i)
            {
                // Adding one period keeps the argument from going negative. At time 0 the snare's
                // age is 0 + 0.5 - 0.25 = 0.25 s, the tail of a previous hit.
                const double age =
                    std::fmod (i / sampleRate + drum.repeatSeconds - drum.firstHitSeconds, drum.repeatSeconds);
                const double tone = std::sin (juce::MathConstants<double>::twoPi * drum.frequency * age);
                const double noise = random.nextDouble() * 2.0 - 1.0;
                const double sound = drum.toneLevel * tone + drum.noiseLevel * noise;

                loop.addSample (channel, i, (float) (sound * std::exp (-age / drum.decaySeconds)));
            }
        }
    }

    return loop;
}

#pragma once

#include "engine/Band.h"
#include "engine/ColourScheme.h"
#include "engine/dsp/BandSplitter.h"
#include "engine/dsp/Waveshaper.h"
#include "kit/SharedString.h"

#include <span>

/** The plug-in: input gain, pre distortion, three bands of dynamics, post distortion and output gain.

    processBlock() allocates nothing and takes no lock. The public members are what the editor needs, and are safe to
    use from the message thread while audio runs. The class is split by concern over VexmorAudioProcessor*.cpp. */
class VexmorAudioProcessor final : public juce::AudioProcessor,
                                   public juce::AudioProcessorValueTreeState::Listener,
                                   private juce::Timer
{
public:
    VexmorAudioProcessor();
    ~VexmorAudioProcessor() override;

    const juce::String getName() const override { return JucePlugin_Name; }
    bool isBusesLayoutSupported (const BusesLayout& layouts) const override;
    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }
    bool isMidiEffect() const override { return false; }

    void prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock) override;
    void releaseResources() override {}

    /** Channels that have not been prepared pass through unchanged. */
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&) override;
    using AudioProcessor::processBlock;

    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override { return true; }

    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}

    void getStateInformation (juce::MemoryBlock& destData) override;

    /** Ignores anything that is not a sound state of this plug-in. */
    void setStateInformation (const void* data, int sizeInBytes) override;

    /** Runs on whichever thread changed the parameter, which may be the audio thread. */
    void parameterChanged (const juce::String& parameterID, float newValue) override;

    const ColourScheme& getColourScheme() const { return activeColourSchemes->front(); }

    juce::AudioProcessorValueTreeState apvts;

    QF::SharedString currentPresetName;
    std::atomic<int> currentPresetId;
    std::atomic<bool> prepared { false };

    /** Which distortion section the editor shows. */
    std::atomic<bool> preSectionSelected { true };

    const std::vector<ColourScheme> colourSchemes;
    const std::vector<ColourScheme>* const activeColourSchemes = &colourSchemes;

private:
    std::array<Band, numBands> bands;

public:
    /** The bands' units, for their meters. */
    const BandDynamics& lowDynamics = bands[0].dynamics;
    const BandDynamics& midDynamics = bands[1].dynamics;
    const BandDynamics& highDynamics = bands[2].dynamics;

    /** The levels of the two halves of the wave that enters the pre stage (input) and the post stage (output).
        Linear, from -1 to 0 and from 0 to 1. */
    std::atomic<float> inputNegativeLevel { 0.0f }, inputPositiveLevel { 0.0f };
    std::atomic<float> outputNegativeLevel { 0.0f }, outputPositiveLevel { 0.0f };

private:
    static juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout();

    // Listener
    void updateSoloStates (const Band& changed);
    void timerCallback() override;

    // Processing
    void readParameters();
    void updateDetectorTimes();
    void processChannel (std::span<float> samples, int channel);
    void processPass (std::span<float> samples, int channel);
    void processBands (std::span<float> samples, int channel);
    void applyDynamics (std::span<float> samples, BandDynamics& dynamics, int channel) const;

    /** Each stage runs over this many samples before the next one does. A short loop with one job keeps the processor's
        pipeline full, where the whole chain in one loop would wait on every logarithm. */
    static constexpr std::size_t passLength = 64;

    static constexpr const char* stateType = "Params";
    static constexpr float fastestSpeedScale = 0.1f, slowestSpeedScale = 0.7f;

    const std::atomic<float>& inValue = *apvts.getRawParameterValue ("in");
    const std::atomic<float>& depthValue = *apvts.getRawParameterValue ("depth");
    const std::atomic<float>& outValue = *apvts.getRawParameterValue ("out");
    const std::atomic<float>& mixValue = *apvts.getRawParameterValue ("mix");

    // Written by the listener.
    std::atomic<float> speedScale { fastestSpeedScale };
    ShaperParams preShaperParams, postShaperParams;

    // The audio thread's own.
    BandSplitter splitter;
    std::array<std::array<float, passLength>, numBands> bandSamples {};
    Waveshaper preShaper { preShaperParams }, postShaper { postShaperParams };
    EnvelopeFollower inputNegativeFollower, inputPositiveFollower, outputNegativeFollower, outputPositiveFollower;
    int numPreparedChannels = 0;
    int meterChannel = 0;
    float appliedSpeedScale = 0.0f;
    float inputGain = 1.0f, outputGain = 1.0f, mixAmount = 1.0f;
    bool preActive = false, postActive = false;
    bool allBandsBypassed = false, bypassLatch = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VexmorAudioProcessor)
};

// What the plug-in costs. Audio is measured against a yardstick from the same run, so that the figures travel from one
// machine to another. Run by scripts/benchmark.

#include "editor/VexmorAudioProcessorEditor.h"
#include "tools/host/Blocks.h"
#include "tools/host/DrumLoop.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

namespace
{
// The drum loop and the engine's preparation share this rate, which also turns seconds of silence
// into frames: 30 s add 1,440,000.
constexpr double sampleRate = 48000.0;
constexpr int usualBlock = 512;

/** The logarithms and powers that three bands of stereo need, taken in the obvious way. */
void yardstick (benchmark::State& state)
{
    constexpr int numFrames = 4096, perFrame = 6;
    std::vector<double> arguments (numFrames * perFrame);
    juce::Random random (1);
    // The fixed seed repeats the same arguments in each run, and the added 0.001 keeps them above
    // zero, where the logarithm is finite.
    std::ranges::generate (arguments, [&] { return 0.001 + random.nextDouble(); });

    for (auto _ : state)
    {
        double sum = 0.0;

        for (const double x : arguments)
            sum += std::log10 (x) + std::pow (10.0, x);

        // Without a use of the sum, the compiler could drop the loop that is being timed.
        benchmark::DoNotOptimize (sum);
    }

    // Summary divides the time of one iteration by this count, so 409,600 ns would be reported as
    // 100 ns per frame.
    state.counters["frames"] = numFrames;
}

/** The drum loop is followed by the given silence. */
void process (benchmark::State& state, int blockSize, bool distorted, int silentSeconds)
{
    VexmorAudioProcessor processor;
    processor.prepareToPlay (sampleRate, blockSize);

    // setValueNotifyingHost() takes a normalised value, so 0.6 is a position within each
    // parameter's range, not a value in its units.
    if (distorted)
        for (const auto* id : { "preDist", "preDrive", "preType", "postDist", "postDrive", "postType" })
            processor.apvts.getParameter (id)->setValueNotifyingHost (0.6f);

    auto input = makeDrumLoop (sampleRate, 2);
    // The first flag keeps the loop that is already there, and the second zeroes the added frames.
    input.setSize (2, input.getNumSamples() + silentSeconds * (int) sampleRate, true, true);
    auto audio = input;

    for (auto _ : state)
    {
        // Restores the input, so that no pass works on the output of the one before. The copy is
        // timed too, and the processor keeps its state from pass to pass.
        audio.makeCopyOf (input, true);
        processInBlocks (processor, audio, blockSize);
    }

    state.counters["frames"] = input.getNumSamples();
}

/** Records what a window would be asked to redraw. */
struct DirtyRegion final : juce::CachedComponentImage
{
    bool invalidate (const juce::Rectangle<int>& area) override
    {
        areas.add (area);
        // False tells JUCE to take the repaint no further, so the request is recorded here and
        // reaches no window.
        return false;
    }

    bool invalidateAll() override { return invalidate ({ 1 << 16, 1 << 16 }); }
    void paint (juce::Graphics&) override {}
    void releaseResources() override {}

    juce::RectangleList<int> areas;
};

void tick (benchmark::State& state, int width)
{
    VexmorAudioProcessor processor;
    processor.prepareToPlay (sampleRate, usualBlock);
    processor.apvts.getParameter ("preDist")->setValueNotifyingHost (1.0f);
    processor.apvts.getParameter ("preType")->setValueNotifyingHost (0.5f);
    auto audio = makeDrumLoop (sampleRate, 2);
    processInBlocks (processor, audio, usualBlock);

    VexmorAudioProcessorEditor editor (processor);
    editor.setSize (width, (int) (width / editor.getConstrainer()->getFixedAspectRatio()));
    editor.setVisible (true);
    // Paints the whole editor once, outside the timing, into an image that then plays the part of
    // the window.
    auto screen = editor.createComponentSnapshot (editor.getLocalBounds());

    // The editor takes ownership, so the pointer stays valid for as long as the editor lives.
    auto* dirty = new DirtyRegion();
    editor.setCachedComponentImage (dirty);

    for (auto _ : state)
    {
        // Without this, areas from earlier ticks would be painted again and counted in this tick's
        // cost.
        dirty->areas.clear();
        editor.timerCallback();

        juce::Graphics g (screen);
        g.reduceClipRegion (dirty->areas);
        // Called directly, this bypasses the cached image, whose own paint() draws nothing.
        editor.paintEntireComponent (g, true);
    }
}

// Summary looks the results up by function and case, such as process/hits or tick/600, so a case
// renamed here must be renamed there.
BENCHMARK (yardstick);
BENCHMARK_CAPTURE (process, hits, usualBlock, false, 0);
BENCHMARK_CAPTURE (process, distorted, usualBlock, true, 0);
BENCHMARK_CAPTURE (process, shortBlocks, 32, false, 0);
BENCHMARK_CAPTURE (process, decay, usualBlock, false, 30);
BENCHMARK_CAPTURE (tick, 600, 600);
BENCHMARK_CAPTURE (tick, 1500, 1500);

/** Sums up with the median of each benchmark's repetitions. */
class Summary final : public benchmark::BenchmarkReporter
{
    bool ReportContext (const Context&) override { return true; }

    void ReportRuns (const std::vector<Run>& runs) override
    {
        for (const auto& run : runs)
        {
            // The tick benchmarks set no such counter, so their time is divided by 1 and stays per
            // iteration.
            const auto frames = run.counters.find ("frames");

            // Repeated runs arrive together with their aggregates, of which the median alone is
            // kept. A single repetition has no aggregates, so the run itself counts.
            if (run.aggregate_name == "median" || run.repetitions == 1)
                nanoseconds[run.run_name.str()] =
                    run.GetAdjustedCPUTime() / (frames != run.counters.end() ? frames->second.value : 1.0);
        }
    }

    void Finalize() override
    {
        std::printf ("%-26s %6.1f ns per stereo frame\n", "Yardstick", nanoseconds["yardstick"]);
        printRatio ("Default settings", "process/hits", "yardstick", "the yardstick, at most 1.6");
        printRatio ("Both distortion stages on", "process/distorted", "yardstick", "the yardstick, at most 2.0");
        printRatio ("Blocks of 32", "process/shortBlocks", "process/hits", "blocks of 512, at most 1.2");
        printRatio ("Long decay into silence", "process/decay", "process/hits", "the hits, at most 1.0");
        std::printf ("%-26s %6.2f ms, aim under 2\n", "One tick at width 600", nanoseconds["tick/600"] / 1.0e6);
        std::printf ("%-26s %6.2f ms, aim under 8\n", "One tick at width 1500", nanoseconds["tick/1500"] / 1.0e6);
    }

    // The limit is only printed, not compared with the ratio: 150 ns over a base of 100 ns gives
    // 1.50 x.
    void printRatio (const char* title, const char* name, const char* base, const char* limit)
    {
        std::printf ("%-26s %6.1f ns = %.2f x %s\n", title, nanoseconds[name], nanoseconds[name] / nanoseconds[base],
                     limit);
    }

    std::map<std::string, double> nanoseconds;
};
} // namespace

int main (int argc, char* argv[])
{
    benchmark::Initialize (&argc, argv);

    // JUCE must be up before a benchmark creates a processor or an editor, and it shuts down when
    // main() returns.
    const juce::ScopedJuceInitialiser_GUI juceLibrary;
    Summary summary;
    benchmark::RunSpecifiedBenchmarks (&summary);
}

/*
 * Reads a whole WAV file into memory or writes one out. Both directions report trouble through one
 * helper that throws, so a caller gets a complete result or an exception. Writing encodes in
 * memory first and touches the disk only once that has worked.
 */
#include "tools/host/AudioFiles.h"

namespace
{
[[noreturn]] void fail (const char* action, const juce::File& file, const char* reason)
{
    throw std::runtime_error (action + (" " + file.getFullPathName()).toStdString() + ": " + reason);
}
} // namespace

Recording readWav (const juce::File& file)
{
    auto stream = file.existsAsFile() ? file.createInputStream() : nullptr;

    if (stream == nullptr)
        fail ("Can't read", file, "there is no such file, or it may not be opened");

    // The reader takes over the stream, and true makes JUCE delete it too if no reader can be
    // made.
    const std::unique_ptr<juce::AudioFormatReader> reader (
        juce::WavAudioFormat().createReaderFor (stream.release(), true));

    if (reader == nullptr)
        fail ("Can't read", file, "it is not a WAV file with sound in it");

    // A damaged header can claim any length, but a sample takes at least a byte.
    if (reader->lengthInSamples > std::min<juce::int64> (file.getSize(), std::numeric_limits<int>::max()))
        fail ("Can't read", file, "it is cut short or too long");

    // The check above keeps the length within int, so this cast can't overflow.
    Recording recording { { (int) reader->numChannels, (int) reader->lengthInSamples }, reader->sampleRate };

    if (! reader->read (&recording.audio, 0, recording.audio.getNumSamples(), 0, true, true))
        fail ("Can't read", file, "its audio is damaged");

    return recording;
}

void writeWav (const juce::File& file, const Recording& recording)
{
    constexpr int bitsPerSample = 32;
    const auto& audio = recording.audio;
    juce::MemoryBlock bytes;

    // The writer owns the stream, and bytes is complete only when both are gone, so don't read it
    // before the reset.
    std::unique_ptr<juce::AudioFormatWriter> writer (
        juce::WavAudioFormat().createWriterFor (new juce::MemoryOutputStream (bytes, false), recording.sampleRate,
                                                (unsigned) audio.getNumChannels(), bitsPerSample, {}, 0));

    const bool encoded = writer != nullptr && writer->writeFromAudioSampleBuffer (audio, 0, audio.getNumSamples());
    writer.reset(); // completes the header

    // A failed encoding stops here before the file is created or replaced.
    if (! encoded || ! file.create() || ! file.replaceWithData (bytes.getData(), bytes.getSize()))
        fail ("Can't write", file, "check the folder and the free space");
}

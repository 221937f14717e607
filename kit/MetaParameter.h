#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace QF
{
/** A JUCE parameter that tells the host that changing it may change others.
    Base is juce::AudioParameterFloat or juce::AudioParameterBool. */
template <typename Base>
struct MetaParameter : Base
{
    using Base::Base;

    bool isMetaParameter() const override { return true; }
};
} // namespace QF

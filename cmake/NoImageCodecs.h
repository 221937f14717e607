#pragma once

/*  Stands in for JUCE's PNG and JPEG loaders, and understands no file. See WithoutImageCodecs.cmake. */

// clang-format off
#define VEXMOR_ABSENT_IMAGE_FORMAT(Format, name)                                   \
    Format::Format() {}                                                            \
    Format::~Format() {}                                                           \
    String Format::getFormatName() { return name; }                                \
    bool Format::usesFileExtension (const File&) { return false; }                 \
    bool Format::canUnderstand (InputStream&) { return false; }                    \
    Image Format::decodeImage (InputStream&) { return {}; }                        \
    bool Format::writeImageToStream (const Image&, OutputStream&) { return false; }

namespace juce
{
VEXMOR_ABSENT_IMAGE_FORMAT (PNGImageFormat, "PNG")
VEXMOR_ABSENT_IMAGE_FORMAT (JPEGImageFormat, "JPEG")
} // namespace juce
// clang-format on

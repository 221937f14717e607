// Prints the header that holds one SVG drawing as JUCE path data. Run by scripts/regenerate.
// It understands what our drawings use: filled paths, and groups whose paths are stroked with round ends.

#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdio>

namespace
{
void addShapes (juce::Path& drawing, const juce::XmlElement& group)
{
    constexpr float curveAccuracy = 10.0f;
    const auto strokeWidth = (float) group.getDoubleAttribute ("stroke-width");
    const juce::PathStrokeType stroke (strokeWidth, juce::PathStrokeType::curved, juce::PathStrokeType::rounded);

    for (const auto* element : group.getChildWithTagNameIterator ("path"))
    {
        auto shape = juce::Drawable::parseSVGPath (element->getStringAttribute ("d"));

        if (strokeWidth > 0.0f)
            stroke.createStrokedPath (shape, juce::Path (shape), {}, curveAccuracy);

        drawing.addPath (shape);
    }

    for (const auto* inner : group.getChildWithTagNameIterator ("g"))
        addShapes (drawing, *inner);
}

void printHeader (const juce::String& name, const juce::Path& drawing)
{
    constexpr int bytesPerLine = 32;

    juce::MemoryOutputStream data;
    drawing.writePathToStream (data);

    std::printf ("// Generated from %s.svg by scripts/regenerate. Do not edit.\n"
                 "// clang-format off\n"
                 "#pragma once\n\n"
                 "inline constexpr unsigned char %sData[] {",
                 name.toRawUTF8(), name.toRawUTF8());

    int count = 0;

    for (const auto byte : data.getMemoryBlock())
        std::printf ("%s%d,", count++ % bytesPerLine == 0 ? "\n    " : "", (unsigned char) byte);

    std::printf ("\n};\n");
}
} // namespace

int main (int argc, char* argv[])
{
    const auto source = argc == 2 ? juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]) : juce::File();
    juce::Path drawing;

    if (const auto svg = juce::parseXML (source))
        addShapes (drawing, *svg);

    if (drawing.isEmpty())
    {
        std::fputs ("Usage: vexmor_make_drawing DRAWING.svg, a file with at least one path\n", stderr);
        return EXIT_FAILURE;
    }

    printHeader (source.getFileNameWithoutExtension(), drawing);
    return EXIT_SUCCESS;
}

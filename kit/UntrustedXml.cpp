/*
 * Checks the form of a document before JUCE parses it, and turns text into numbers that are finite
 * and in range. The checker keeps one view of the text still to be read, and each step that
 * succeeds takes its piece off the front, so the steps have to run in the order of the markup.
 * Just the root element's span goes on to the parser; the prologue and whatever follows the root
 * are left behind.
 */
#include "kit/UntrustedXml.h"

#include <charconv>
#include <string_view>

namespace QF
{
namespace
{
/** Walks through a document to check its form, building nothing. Each step returns whether it found what it should. */
class FormChecker
{
public:
    explicit FormChecker (std::string_view document) : rest (document) {}

    /** The text of the root element, or an empty view if the document is unsound. */
    std::string_view findRootElement()
    {
        do
            skipSpace();
        while (enclosed ("<?", "?>") || enclosed ("<!--", "-->") || enclosed ("<!DOCTYPE", ">"));

        const auto fromRoot = rest;
        return element (1) ? fromRoot.substr (0, fromRoot.size() - rest.size()) : std::string_view();
    }

private:
    static constexpr int maxDepth = 64;

    // The root has depth 1, so 64 nested elements pass and the 65th gets an empty tag, which fails
    // like a missing name. The limit bounds the recursion here as well as that of JUCE's parser.
    bool element (int depth)
    {
        const auto tag = depth <= maxDepth && skip ("<") ? name() : std::string_view();

        if (tag.empty() || ! attributes())
            return false;

        if (skip ("/>"))
            return true;

        if (! skip (">") || ! contentAndClosingBracket (depth) || name() != tag)
            return false;

        skipSpace();
        return skip (">");
    }

    bool attributes()
    {
        for (skipSpace(); ! name().empty(); skipSpace())
        {
            skipSpace();

            if (! skip ("="))
                return false;

            skipSpace();
            const std::string_view quote = rest.starts_with ('\'') ? "'" : "\"";

            if (! (skip (quote) && textUpTo (quote.front()) && skip (quote)))
                return false;
        }

        return true;
    }

    bool contentAndClosingBracket (int depth)
    {
        while (textUpTo ('<'))
        {
            if (skip ("</"))
                return true;

            // A failed enclosed() leaves the rest untouched, so the next form can be tried at the
            // same spot.
            if (! (enclosed ("<!--", "-->") || enclosed ("<![CDATA[", "]]>") || enclosed ("<?", "?>")
                   || element (depth + 1)))
                return false;
        }

        return false;
    }

    bool textUpTo (char end)
    {
        while (! rest.empty() && rest.front() != end)
        {
            if (rest.front() != '&')
                rest.remove_prefix (1);
            else if (! reference())
                return false;
        }

        return ! rest.empty();
    }

    bool reference()
    {
        for (const auto* predefined : { "&amp;", "&lt;", "&gt;", "&quot;", "&apos;" })
            if (skip (predefined))
                return true;

        constexpr unsigned lastCodePoint = 0x10ffff;
        // Eight digits hold the largest code point in either base and can't overflow an unsigned.
        // A ninth stays in front and fails the test for the semicolon; with no digit at all,
        // codePoint stays 0 and is refused.
        constexpr std::size_t maxDigits = 8;

        if (! skip ("&#"))
            return false;

        const int base = skip ("x") ? 16 : 10;
        const auto digits = rest.substr (0, maxDigits);
        unsigned codePoint = 0;
        const auto* end = std::from_chars (digits.data(), digits.data() + digits.size(), codePoint, base).ptr;
        rest.remove_prefix ((std::size_t) (end - digits.data()));

        return codePoint > 0 && codePoint <= lastCodePoint && skip (";");
    }

    std::string_view name()
    {
        const auto isLetter = [] (char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
        const auto mayFollow = [] (char c) { return (c >= '0' && c <= '9') || c == '-' || c == '.' || c == ':'; };

        std::size_t length = 0;

        while (length < rest.size() && (isLetter (rest[length]) || (length > 0 && mayFollow (rest[length]))))
            ++length;

        const auto found = rest.substr (0, length);
        rest.remove_prefix (length);
        return found;
    }

    bool enclosed (std::string_view opening, std::string_view closing)
    {
        // The search starts behind the opening, so that the dashes of a comment's opening can't
        // serve as its closing too.
        const auto end = rest.starts_with (opening) ? rest.find (closing, opening.size()) : rest.npos;

        if (end == rest.npos)
            return false;

        rest.remove_prefix (end + closing.size());
        return true;
    }

    bool skip (std::string_view expected)
    {
        if (! rest.starts_with (expected))
            return false;

        rest.remove_prefix (expected.size());
        return true;
    }

    // With nothing but space left, the search gives npos, and the smaller size() empties the view.
    void skipSpace() { rest.remove_prefix (std::min (rest.size(), rest.find_first_not_of (" \t\r\n"))); }

    std::string_view rest;
};
} // namespace

std::unique_ptr<juce::XmlElement> parseUntrustedXml (const void* data, int sizeInBytes)
{
    // The checker's views point into this string, so it has to outlive root.
    const auto document = juce::String::createStringFromData (data, sizeInBytes);
    const auto root = FormChecker (document.toRawUTF8()).findRootElement();

    return root.empty() ? nullptr : juce::parseXML (juce::String::fromUTF8 (root.data(), (int) root.size()));
}

std::optional<float> parseFiniteValue (const juce::String& text, const juce::NormalisableRange<float>& range)
{
    // Not String::getDoubleValue(), which overflows on a long exponent.
    const auto number = text.trimStart().trimCharactersAtStart ("+").toStdString();
    // Stays 0 if no number is found, and is then clamped like the rest: in a range from 1 to 10,
    // such text gives 1.
    double value = 0.0;
    const auto error = std::from_chars (number.data(), number.data() + number.size(), value).ec;

    if (error == std::errc::result_out_of_range || ! std::isfinite (value))
        return std::nullopt;

    // Clamped while still a double, since a value such as 1e300 doesn't fit a float.
    return (float) std::clamp (value, (double) range.start, (double) range.end);
}
} // namespace QF

/*
 * Checks that parseUntrustedXml reads documents in several encodings and refuses cut-off or deeply
 * nested ones. parse hands over the text with its length, so zero bytes inside it count as data. A
 * refusal is a null result.
 */
#include "kit/UntrustedXml.h"
#include "tests/support/Plugin.h"

namespace
{
std::unique_ptr<juce::XmlElement> parse (const std::string& text)
{
    return QF::parseUntrustedXml (text.data(), (int) text.size());
}

TEST (UntrustedXml, ReadsWhatATextEditorMayHaveWritten)
{
    using namespace std::string_literals;

    // The encodings are plain UTF-8, UTF-8 with a byte order mark, ISO-8859-1 and UTF-16. The last
    // needs the s suffix, because its zero bytes would end a plain literal.
    const std::string documents[] {
        "<a v=\"é\"/>",
        "\xef\xbb\xbf<?xml version='1.0'?>\r\n<!-- <b> --><!DOCTYPE a>\n<a\tv = '&#xe9;' w='a>b' ></a >\n",
        "<?xml version='1.0' encoding='ISO-8859-1'?><a v='\xe9'><b>&lt;&#65;<![CDATA[<&]]><!-- c --></b></a>",
        "\xff\xfe<\0a\0 \0v\0=\0'\0\xe9\0'\0/\0>\0"s,
    };

    for (const auto& document : documents)
    {
        const auto xml = parse (document);
        ASSERT_NE (xml, nullptr) << document;
        EXPECT_EQ (xml->getStringAttribute ("v"), juce::String::fromUTF8 ("é")) << document;
    }
}

TEST (UntrustedXml, RefusesEveryPrefixOfADocument)
{
    const std::string document = R"(<?xml version="1.0"?> <a v="1" w="&#x41;"><b x="2"/>text</a>)";
    ASSERT_NE (parse (document), nullptr);

    // The prefixes run from the empty text to the one that lacks just the final >.
    for (std::size_t length = 0; length < document.size(); ++length)
        EXPECT_EQ (parse (document.substr (0, length)), nullptr) << document.substr (0, length);
}

TEST (UntrustedXml, RefusesNestingHoweverItIsHidden)
{
    const auto deep = deeplyNested ("a");

    // Nesting must be refused even between & and ;, in a quoted value or in an entity's
    // definition.
    for (const auto& document :
         { deep, "<a>&" + deep + ";</a>", "<a><b v='&' w=';'" + deep + "'/></a>", "<a><b ! v='" + deep + "'/></a>",
           "<!DOCTYPE a [<!ENTITY e '" + deep + "'>]><a>&e;</a>" })
        EXPECT_EQ (parse (document), nullptr) << document.substr (0, 40);
}
} // namespace

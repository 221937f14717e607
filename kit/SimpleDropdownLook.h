#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace QF
{
/** Draws a combo box as a rounded box, and its menu as a bordered panel of plain text.
    The sizes are divisors of the box's size. The menu takes its measures from the box's latest drawing and layout. */
struct SimpleDropdownLook final : juce::LookAndFeel_V4
{
    enum Style
    {
        outlined,
        filled
    };

    explicit SimpleDropdownLook (const juce::Justification& menuJustification);

    void drawComboBox (juce::Graphics&, int, int, bool, int, int, int, int, juce::ComboBox&) override;
    void positionComboBoxText (juce::ComboBox&, juce::Label&) override;
    juce::PopupMenu::Options getOptionsForComboBoxPopupMenu (juce::ComboBox&, juce::Label&) override;

    /** Puts the text into the box's label, so that it looks like a selection. */
    void drawComboBoxTextWhenNothingSelected (juce::Graphics&, juce::ComboBox&, juce::Label&) override;

    void drawPopupMenuBackground (juce::Graphics&, int width, int height) override;

    void drawPopupMenuItem (juce::Graphics&, const juce::Rectangle<int>& area, bool isSeparator, bool isActive,
                            bool isHighlighted, bool isTicked, bool hasSubMenu, const juce::String& text,
                            const juce::String& shortcutKeyText, const juce::Drawable* icon,
                            const juce::Colour* textColour) override;

    void getIdealPopupMenuItemSizeWithOptions (const juce::String& text, bool isSeparator, int standardMenuItemHeight,
                                               int& idealWidth, int& idealHeight,
                                               const juce::PopupMenu::Options&) override;

    Style style = outlined;
    bool showArrow = false;
    float arrowWidthDivisor = 5.0f; ///< of the arrow's zone at the right end
    float arrowHeightDivisor = 1.85f;
    float arrowZoneDivisor = 7.0f;
    float outlineDivisor = 8.0f;
    float cornerDivisor = 5.0f;
    float boxTextInsetDivisor = 10.0f;
    float menuTextInsetDivisor = 10.0f;
    juce::PopupMenu::Options::PopupDirection popupDirection = juce::PopupMenu::Options::PopupDirection::downwards;
    juce::Justification menuTextJustification;
    juce::Colour backgroundColour { 0xfff1f1f1 };
    juce::Colour foregroundColour { 0xff0d0c0d };
    juce::Font boxFont, menuFont;

private:
    juce::Path arrowPath, subMenuArrowPath;
    int lastBoxWidth = 0;
    float outlineThickness = 10.0f;
    int menuTextInset = 0;
};
} // namespace QF

/*
 * Draws a combo box and its pop-up menu in one style. The menu callbacks aren't given the box, so
 * what they need of its size is kept in members: positionComboBoxText() stores the text inset, and
 * drawComboBox() the width and the outline's thickness. The menu therefore follows the box as it
 * was last laid out and painted.
 */
#include "kit/SimpleDropdownLook.h"

#include "kit/FitText.h"
#include "kit/Geometry.h"
#include "resources/drawings/arrow.h"
#include "resources/drawings/upDownArrows.h"

namespace QF
{
SimpleDropdownLook::SimpleDropdownLook (const juce::Justification& menuJustification)
    : menuTextJustification (menuJustification),
      arrowPath (loadDrawing (upDownArrowsData)),
      subMenuArrowPath (loadDrawing (arrowData))
{
}

void SimpleDropdownLook::drawComboBox (juce::Graphics& g, int, int, bool, int, int, int, int, juce::ComboBox& box)
{
    auto bounds = box.getLocalBounds().toFloat();
    const float corner = bounds.getHeight() / cornerDivisor;
    // Kept for the menu: the width for sub-menus, the outline's thickness for the menu's frame.
    lastBoxWidth = box.getWidth();
    outlineThickness = bounds.getHeight() / outlineDivisor;

    g.setColour (style == filled ? backgroundColour : foregroundColour);

    if (style == filled)
        g.fillRoundedRectangle (bounds, corner);
    else
        g.drawRoundedRectangle (bounds.reduced (outlineThickness * 0.5f), corner, outlineThickness);

    if (showArrow)
    {
        // Taken off bounds only after the box has been drawn at its full width.
        const auto zone = bounds.removeFromRight (bounds.getWidth() / arrowZoneDivisor);
        const float arrowWidth = zone.getWidth() / arrowWidthDivisor;

        g.setColour (foregroundColour);
        fillDrawing (g, arrowPath, zone.withSizeKeepingCentre (arrowWidth, zone.getHeight() / arrowHeightDivisor));
    }

    // The text is painted by the box's label, which gets its colour from the box.
    box.setColour (juce::ComboBox::textColourId, foregroundColour);
}

void SimpleDropdownLook::positionComboBoxText (juce::ComboBox& box, juce::Label& label)
{
    // Stored for drawPopupMenuItem(), so that the menu's text is indented in proportion to the
    // box.
    menuTextInset = fractionOf (box.getWidth(), menuTextInsetDivisor);

    label.setBounds (box.getLocalBounds().reduced (fractionOf (box.getWidth(), boxTextInsetDivisor), 0));
    label.setJustificationType (juce::Justification::left);
    label.setFont (boxFont);
}

juce::PopupMenu::Options SimpleDropdownLook::getOptionsForComboBoxPopupMenu (juce::ComboBox& box, juce::Label&)
{
    // Dividing by 0.9 makes the items a little taller than the box: 30 for a box of 27.
    const int itemHeight = fractionOf (box.getHeight(), 0.9f);

    return juce::PopupMenu::Options()
        .withTargetComponent (box)
        .withItemThatMustBeVisible (box.getSelectedId())
        .withMinimumWidth (box.getWidth())
        .withStandardItemHeight (itemHeight)
        .withPreferredPopupDirection (popupDirection);
}

void SimpleDropdownLook::drawComboBoxTextWhenNothingSelected (juce::Graphics&, juce::ComboBox& box, juce::Label& label)
{
    // Draws nothing itself but puts the text into the label, so that it looks like a selected
    // item's. No notification is sent, as this isn't a choice.
    label.setText (box.getTextWhenNothingSelected(), juce::dontSendNotification);
}

void SimpleDropdownLook::drawPopupMenuBackground (juce::Graphics& g, int width, int height)
{
    g.fillAll (backgroundColour);
    g.setColour (foregroundColour);
    g.drawRect (juce::Rectangle (width, height).toFloat(), outlineThickness);
}

void SimpleDropdownLook::drawPopupMenuItem (juce::Graphics& g, const juce::Rectangle<int>& area, bool, bool,
                                            bool isHighlighted, bool, bool hasSubMenu, const juce::String& text,
                                            const juce::String&, const juce::Drawable*, const juce::Colour*)
{
    constexpr float textShare = 0.85f, highlightGrowth = 1.1f;
    // drawSingleLineText() wants a baseline, not a box. For an item 29 high it lies 20 below the
    // top.
    const int baseline = area.getY() + fractionOf (area.getHeight(), 1.45f);

    auto shownText = text;
    // Measured with the plain font even when highlighted, so that the wording doesn't change under
    // the mouse. In an item 200 wide the limit is 170, which the highlight's growth takes to about
    // 187.
    fitTextToWidth ((int) ((float) area.getWidth() * textShare), menuFont, shownText);

    g.setColour (foregroundColour);
    g.setFont (isHighlighted ? menuFont.withHeight (menuFont.getHeight() * highlightGrowth) : menuFont);
    g.drawSingleLineText (shownText, area.getX() + menuTextInset, baseline, menuTextJustification);

    if (hasSubMenu)
    {
        // A seventh of the width, about 14%, and so roughly what textShare leaves free.
        const auto zone = area.toFloat().removeFromRight ((float) area.getWidth() / 7.0f);
        const float arrowHeight = zone.getHeight() / (isHighlighted ? 2.4f : 2.2f);

        fillDrawing (g, subMenuArrowPath, zone.withSizeKeepingCentre (zone.getWidth(), arrowHeight));
    }
}

// The main menu has the box's width as its minimum, set in getOptionsForComboBoxPopupMenu(), and
// its idealWidth is left as the caller passed it.
void SimpleDropdownLook::getIdealPopupMenuItemSizeWithOptions (const juce::String&, bool, int standardMenuItemHeight,
                                                               int& idealWidth, int& idealHeight,
                                                               const juce::PopupMenu::Options& options)
{
    idealHeight = standardMenuItemHeight;

    // Sub-menus have no minimum width, and would otherwise not match the box.
    if (options.getMinimumWidth() == 0)
        idealWidth = lastBoxWidth;
}
} // namespace QF

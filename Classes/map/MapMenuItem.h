#pragma once
// One command of a map menu: its button and the lines of its caption.

class SpriteButton;
class StringLabelList;

class MapMenuItem {
public:
    MapMenuItem(SpriteButton* button, StringLabelList* labels);
    ~MapMenuItem();
    MapMenuItem(const MapMenuItem&) = delete;
    MapMenuItem& operator=(const MapMenuItem&) = delete;

    // The button follows the flag; the caption is opaque when enabled, half dimmed (128) when not.
    void setEnabled(bool enabled);

    SpriteButton* getButton() const { return m_button; }
    StringLabelList* getLabels() const { return m_labels; }

private:
    SpriteButton* m_button;     // retained
    StringLabelList* m_labels;  // retained
};

#pragma once
// A key of the sort-and-filter screens: a filter key toggles on and off, a sort key can only be
// switched on (the screen switches the other keys of its group off). A partner key always shows
// the opposite state. Its sound follows its state before the tap.

#include "Classes/ui/RepeatableSwitchButton.h"

class SortFilterButton : public RepeatableSwitchButton {
public:
    static SortFilterButton* create(int isFilter, int layerIndex, int zOrder, int buttonId, int filterValue,
                                    int filterGroup, bool centerOverlay, float x, float y);
    // Without a group (-1).
    static SortFilterButton* create(int isFilter, int layerIndex, int zOrder, int buttonId, int filterValue,
                                    bool centerOverlay, float x, float y);

    void layout() override;
    void playTapEffect() override;
    unsigned int playSound() override;
    void setState(int index) override;
    virtual int getFilterValue() const { return m_filterValue; }
    virtual int getFilterGroup() const { return m_filterGroup; }
    virtual RepeatableSwitchButton* getPairedButton() const { return m_pairedButton; }

    // Not retained: the screen keeps both partners alive together.
    void setPairedButton(RepeatableSwitchButton* partner) { m_pairedButton = partner; }
    bool isFilter() const { return m_isFilter != 0; }

private:
    SortFilterButton() = default;

    bool m_centerOverlay = false;
    int m_isFilter = 0;
    int m_filterValue = 0;
    int m_filterGroup = -1;
    RepeatableSwitchButton* m_pairedButton = nullptr;
};

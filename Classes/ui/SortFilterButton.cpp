#include "Classes/ui/SortFilterButton.h"

#include "Classes/data/sound/VemraSoundPlayer.h"

SortFilterButton* SortFilterButton::create(int isFilter, int layerIndex, int zOrder, int buttonId, int filterValue,
                                           int filterGroup, bool centerOverlay, float x, float y)
{
    auto* button = new SortFilterButton();
    button->initSwitch(layerIndex, zOrder, buttonId, x, y);
    button->autorelease();
    button->m_isFilter = isFilter;
    button->m_filterValue = filterValue;
    button->m_filterGroup = filterGroup;
    button->m_centerOverlay = centerOverlay;
    return button;
}

SortFilterButton* SortFilterButton::create(int isFilter, int layerIndex, int zOrder, int buttonId, int filterValue,
                                           bool centerOverlay, float x, float y)
{
    return create(isFilter, layerIndex, zOrder, buttonId, filterValue, -1, centerOverlay, x, y);
}

void SortFilterButton::layout()
{
    placeNormalImage();
    if (m_normalImage && m_overlayImage && m_centerOverlay)
        m_overlayImage->setPosition(m_normalImage->getPosition());
}

void SortFilterButton::playTapEffect()
{
    if (m_isFilter != 0) {
        if (m_state == 0 || m_state == 1)
            setState(1 - m_state);
        return;
    }
    if (m_state == 0)
        setState(1);
}

unsigned int SortFilterButton::playSound()
{
    VemraSoundPlayer* player = VemraSoundPlayer::shared();
    if (m_isFilter != 0)
        return m_state != 0 ? player->playCancelSe(true) : player->playDecideSe(true);
    return m_state == 0 ? player->playDecideSe(true) : 0;
}

void SortFilterButton::setState(int index)
{
    RepeatableSwitchButton::setState(index);
    // Two keys that name each other as partners would otherwise call each other forever.
    if (m_pairedButton && m_pairedButton->getState() != (index ^ 1))
        m_pairedButton->setState(index ^ 1);
}

#include "Classes/ui/SwitchLabelButton.h"

#include "Classes/ui/SpriteButton.h"

SwitchLabelButton* SwitchLabelButton::create(SpriteButton* button, engine::CCNode* first, engine::CCNode* second,
                                             int index)
{
    auto* holder = new SwitchLabelButton();
    holder->autorelease();
    holder->m_button = button;
    holder->m_labels[0] = first;
    holder->m_labels[1] = second;
    holder->select(index);
    return holder;
}

void SwitchLabelButton::select(int index)
{
    m_index = index;
    engine::CCNode* shown = m_labels[index == 1 ? 1 : 0];
    engine::CCNode* hidden = m_labels[index == 1 ? 0 : 1];
    if (hidden)
        hidden->setVisible(false);
    if (shown)
        shown->setVisible(true);
    if (m_button)
        m_button->setOverlayImage(shown);
}

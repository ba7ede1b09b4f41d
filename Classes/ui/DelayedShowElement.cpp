#include "Classes/ui/DelayedShowElement.h"

DelayedShowElement* DelayedShowElement::create()
{
    auto* element = new DelayedShowElement();
    element->init();
    element->autorelease();
    return element;
}

void DelayedShowElement::show(bool visible)
{
    setVisible(visible);
}

#include "Classes/ui/BitmapLabel.h"

#include "engine/CCDirector.h"

BitmapLabel* BitmapLabel::create(const char* text, const char* fntFile)
{
    BitmapLabel* label = new BitmapLabel();
    if (!label->initWithString(text, fntFile)) {
        delete label;
        return nullptr;
    }
    label->autorelease();
    return label;
}

void BitmapLabel::setPosition(float x, float y)
{
    engine::CCLabelBMFont::setPosition(engine::CCDirector::sharedDirector()->convertToGL(engine::CCPoint(x, y)));
}

void BitmapLabel::draw()
{
    engine::CCLabelBMFont::draw();
    m_drawn = true;
}

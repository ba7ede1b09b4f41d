#include "Classes/ui/GlDrawRect.h"

#include "Classes/ui/GameLayer.h"
#include "Classes/ui/ScrlLayer.h"

#include "engine/CCDirector.h"
#include "engine/draw_nodes/CCDrawingPrimitives.h"

#include <GLES2/gl2.h>

using engine::CCPoint;

GlDrawRect* GlDrawRect::create(unsigned int colour, float x, float y, float width, float height, float lineCount)
{
    GlDrawRect* rect = new GlDrawRect();
    rect->init();
    rect->autorelease();
    rect->m_color = engine::ccc3(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
    rect->m_x = x;
    rect->m_y = y;
    rect->m_width = width;
    rect->m_height = height;
    rect->m_lineCount = lineCount;
    return rect;
}

void GlDrawRect::draw()
{
    CCPoint corner = engine::CCDirector::sharedDirector()->convertToGL(CCPoint(m_x, m_y));
    float x = corner.x;
    float y = corner.y;
    float w = m_width;
    float h = m_height;
    engine::ccDrawColor4B(m_color.r, m_color.g, m_color.b, 255);
    glLineWidth(1.0f);
    for (int drawn = 0; drawn < m_lineCount; ++drawn) {
        CCPoint outline[4] = {CCPoint(x, y), CCPoint(x + w, y), CCPoint(x + w, y - h), CCPoint(x, y - h)};
        engine::ccDrawPoly(outline, 4, true);
        x += 0.5f;
        y -= 0.5f;
        w -= 1.0f;
        h -= 1.0f;
    }
}

GlDrawRect* gl_draw_rect_new(int layerIndex, float lineCount, unsigned int colour, float x, float y, float width,
                             float height)
{
    ScrlLayer* layer = GameLayer::shared()->getLayer(layerIndex);
    if (!layer)
        return nullptr;
    GlDrawRect* rect = GlDrawRect::create(colour, x, y, width, height, lineCount);
    layer->addChild(rect, 0);
    return rect;
}

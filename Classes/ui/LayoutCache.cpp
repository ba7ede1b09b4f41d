#include "Classes/ui/LayoutCache.h"

#include "Classes/ui/LayoutControl.h"

#include <cmath>

LayoutCache* LayoutCache::create(const engine::CCPoint& position, const engine::CCSize& size, int fontSize,
                                 const std::string& imageName)
{
    auto* entry = new LayoutCache();
    entry->m_position = position;
    entry->m_size = size;
    entry->m_fontSize = static_cast<std::uint16_t>(fontSize);
    entry->m_imageName = imageName;
    entry->autorelease();
    return entry;
}

LayoutCache* LayoutCache::createFromRow(const LayoutControl& row)
{
    LayoutCache* entry = newFromRow(row);
    entry->autorelease();
    return entry;
}

LayoutCache* LayoutCache::newFromRow(const LayoutControl& row)
{
    auto* entry = new LayoutCache();
    entry->m_position = engine::CCPoint(row.getX(), row.getY());
    entry->m_size = engine::CCSize(row.getWidth(), row.getHeight());
    entry->m_fontSize = static_cast<std::uint16_t>(row.getFontSize());
    entry->m_imageName = row.imageName();
    return entry;
}

engine::CCPoint LayoutCache::getPointAt(const engine::CCPoint& anchor) const
{
    const float dx = std::trunc(m_size.width * anchor.x);
    const float dy = std::trunc(m_size.height * std::fabs(anchor.y - 1.0f));
    return engine::CCPoint(m_position.x + dx, m_position.y + dy);
}

engine::CCPoint LayoutCache::getAlignedPoint(int code) const
{
    static const float kLayoutCacheAnchors[9][2] = {{0, 1},   {0.5f, 1},   {1, 1},   {0, 0.5f}, {0.5f, 0.5f},
                                                    {1, 0.5f}, {0, 0},     {0.5f, 0}, {1, 0}};
    if (code < 1 || code > 9)
        return m_position;
    return getPointAt(engine::CCPoint(kLayoutCacheAnchors[code - 1][0], kLayoutCacheAnchors[code - 1][1]));
}

#include "Classes/ui/UICache.h"

#include "Classes/ui/CCPointCache.h"

#include "engine/CCDictionary.h"
#include "engine/CCNode.h"

using engine::CCDictElement;
using engine::CCDictionary;
using engine::CCNode;
using engine::CCObject;
using engine::CCPoint;

namespace {

UICache::VisibilitySetter uiCacheSetters[UICache::kKindCount] = {};

void uiCacheSetNodeVisible(CCObject* object, bool visible)
{
    if (CCNode* node = dynamic_cast<CCNode*>(object))
        node->setVisible(visible);
}

} // namespace

void UICache::setVisibilitySetter(Kind kind, VisibilitySetter setter)
{
    if (kind >= 0 && kind < kKindCount)
        uiCacheSetters[kind] = setter;
}

UICache::UICache()
{
    for (CCDictionary*& dictionary : m_dictionaries) {
        dictionary = new CCDictionary();
    }
}

UICache* UICache::create()
{
    UICache* cache = new UICache();
    cache->autorelease();
    return cache;
}

UICache::~UICache()
{
    for (CCDictionary* dictionary : m_dictionaries)
        dictionary->release();
}

CCObject* UICache::getEntry(Kind kind, const std::string& key) const
{
    return m_dictionaries[kind]->objectForKey(key);
}

void UICache::setEntry(Kind kind, const std::string& key, CCObject* object)
{
    replaceInDictionary(m_dictionaries[kind], key, object);
}

void UICache::removeEntry(Kind kind, const std::string& key)
{
    m_dictionaries[kind]->removeObjectForKey(key);
}

CCNode* UICache::getNode(const std::string& key) const
{
    return dynamic_cast<CCNode*>(getEntry(kCachedNodes, key));
}

void UICache::setNode(const std::string& key, CCNode* node)
{
    setEntry(kCachedNodes, key, node);
}

CCNode* UICache::getNodeB(const std::string& key) const
{
    return dynamic_cast<CCNode*>(getEntry(kNodes, key));
}

CCPoint UICache::getPoint(const std::string& key) const
{
    auto* box = dynamic_cast<CCPointCache*>(getEntry(kPoints, key));
    return box ? box->getPoint() : CCPoint(0, 0);
}

void UICache::setPoint(const std::string& key, const CCPoint& point)
{
    setEntry(kPoints, key, CCPointCache::create(point));
}

void UICache::setVisible(bool visible)
{
    static const Kind kShown[] = {kLabels, kNodes, kCachedNodes, kListLabels, kEdgeAnimes, kSprites, kSpriteButtons};
    for (Kind kind : kShown) {
        VisibilitySetter setter = uiCacheSetters[kind] ? uiCacheSetters[kind] : &uiCacheSetNodeVisible;
        CCDictElement* element = nullptr;
        CCDICT_FOREACH(m_dictionaries[kind], element)
        {
            setter(element->getObject(), visible);
        }
    }
}

void replaceInDictionary(CCDictionary* dictionary, const std::string& key, CCObject* object)
{
    // Keep the new object alive while an older entry (possibly its only other holder) goes.
    if (object)
        object->retain();
    dictionary->removeObjectForKey(key);
    if (object) {
        dictionary->setObjectForKey(object, key);
        object->release();
    }
}

#include "engine/sprite_nodes/CCAnimationCache.h"

#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCFileUtils.h"
#include "engine/CCString.h"
#include "engine/platform/CCCommon.h"
#include "engine/sprite_nodes/CCAnimation.h"
#include "engine/sprite_nodes/CCAnimationFrame.h"
#include "engine/sprite_nodes/CCSpriteFrameCache.h"

#include <string>

#include "engine/support/CCDictionaryValues.h"

namespace engine {

namespace {

CCAnimationCache* s_sharedAnimationCache = nullptr;

using dictvalues::floatFor;
using dictvalues::stringFor;

// Calls parse(name, description, frameList) for each animation whose description is a
// dictionary holding a "frames" array; the others are skipped.
template <class Parse>
void forEachAnimationDescription(CCDictionary* animations, Parse parse)
{
    CCDictElement* element = nullptr;
    CCDICT_FOREACH(animations, element)
    {
        auto* description = dynamic_cast<CCDictionary*>(element->getObject());
        if (!description)
            continue;
        auto* frameList = dynamic_cast<CCArray*>(description->objectForKey("frames"));
        if (!frameList)
            continue;
        parse(element->getStrKey(), description, frameList);
    }
}

void appendFrame(CCArray* frames, CCSpriteFrame* spriteFrame, float delayUnits, CCDictionary* userInfo)
{
    auto* frame = new CCAnimationFrame();
    frame->initWithSpriteFrame(spriteFrame, delayUnits, userInfo);
    frames->addObject(frame);
    frame->release();
}

} // namespace

CCAnimationCache* CCAnimationCache::sharedAnimationCache()
{
    if (!s_sharedAnimationCache) {
        s_sharedAnimationCache = new CCAnimationCache();
        s_sharedAnimationCache->init();
    }
    return s_sharedAnimationCache;
}

void CCAnimationCache::purgeSharedAnimationCache()
{
    if (s_sharedAnimationCache) {
        s_sharedAnimationCache->release();
        s_sharedAnimationCache = nullptr;
    }
}

CCAnimationCache::~CCAnimationCache()
{
    if (m_pAnimations)
        m_pAnimations->release();
}

bool CCAnimationCache::init()
{
    m_pAnimations = new CCDictionary();
    return true;
}

void CCAnimationCache::addAnimation(CCAnimation* animation, const char* name)
{
    if (animation && name)
        m_pAnimations->setObjectForKey(animation, name);
}

CCAnimation* CCAnimationCache::animationByName(const char* name)
{
    return name ? dynamic_cast<CCAnimation*>(m_pAnimations->objectForKey(name)) : nullptr;
}

void CCAnimationCache::parseVersion1(CCDictionary* animations)
{
    CCSpriteFrameCache* frameCache = CCSpriteFrameCache::sharedSpriteFrameCache();
    forEachAnimationDescription(animations, [this, frameCache](const char* animationName, CCDictionary* description,
                                                               CCArray* names) {
        const float delay = floatFor(description, "delay");

        CCArray* frames = CCArray::createWithCapacity(names->count());
        for (CCObject* item : *names) {
            auto* name = dynamic_cast<CCString*>(item);
            CCSpriteFrame* spriteFrame = name ? frameCache->getSpriteFrameByName(name->getCString()) : nullptr;
            if (spriteFrame)
                appendFrame(frames, spriteFrame, 1.0f, nullptr);
        }
        if (frames->count() == 0)
            return;
        addAnimation(CCAnimation::create(frames, delay, 1), animationName);
    });
}

void CCAnimationCache::parseVersion2(CCDictionary* animations)
{
    CCSpriteFrameCache* frameCache = CCSpriteFrameCache::sharedSpriteFrameCache();
    forEachAnimationDescription(animations, [this, frameCache](const char* animationName, CCDictionary* description,
                                                               CCArray* entries) {
        const CCString* loopsText = stringFor(description, "loops");
        const CCString* restoreText = stringFor(description, "restoreOriginalFrame");
        const bool restore = restoreText && restoreText->boolValue();

        CCArray* frames = CCArray::createWithCapacity(entries->count());
        for (CCObject* item : *entries) {
            auto* entry = dynamic_cast<CCDictionary*>(item);
            if (!entry)
                continue;
            const CCString* frameName = stringFor(entry, "spriteframe");
            CCSpriteFrame* spriteFrame = frameName ? frameCache->getSpriteFrameByName(frameName->getCString()) : nullptr;
            if (!spriteFrame)
                continue;
            auto* userInfo = dynamic_cast<CCDictionary*>(entry->objectForKey("notification"));
            appendFrame(frames, spriteFrame, floatFor(entry, "delayUnits"), userInfo);
        }

        const float delayPerUnit = floatFor(description, "delayPerUnit");
        const unsigned int loops =
            loopsText && loopsText->length() > 0 ? static_cast<unsigned int>(loopsText->intValue()) : 1u;
        auto* animation = new CCAnimation();
        animation->initWithAnimationFrames(frames, delayPerUnit, loops);
        animation->setRestoreOriginalFrame(restore);
        addAnimation(animation, animationName);
        animation->release();
    });
}

void CCAnimationCache::addAnimationsWithDictionary(CCDictionary* dictionary, const char* plist)
{
    if (!dictionary)
        return;
    auto* animations = dynamic_cast<CCDictionary*>(dictionary->objectForKey("animations"));
    if (!animations)
        return;

    int version = 1;
    if (auto* properties = dynamic_cast<CCDictionary*>(dictionary->objectForKey("properties"))) {
        const CCString* format = stringFor(properties, "format");
        version = format ? format->intValue() : 0;
        if (auto* sheets = dynamic_cast<CCArray*>(properties->objectForKey("spritesheets"))) {
            CCFileUtils* files = CCFileUtils::sharedFileUtils();
            const std::string fullPath = plist ? files->fullPathForFilename(plist) : std::string();
            for (CCObject* item : *sheets) {
                auto* sheet = dynamic_cast<CCString*>(item);
                if (!sheet)
                    continue;
                if (!plist) {
                    CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(sheet->getCString());
                    continue;
                }
                // A name read from the file: it must stay inside the resource and data roots.
                const std::string sheetPath =
                    files->fullPathFromRelativeFileConfined(sheet->getCString(), fullPath.c_str());
                if (sheetPath.empty()) {
                    logMessage("animations %s name a sprite sheet outside the resources: %s", plist,
                               sheet->getCString());
                    continue;
                }
                CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(sheetPath.c_str());
            }
        }
    }

    if (version == 1)
        parseVersion1(animations);
    else if (version == 2)
        parseVersion2(animations);
}

void CCAnimationCache::addAnimationsWithFile(const char* plist)
{
    if (!plist)
        return;
    CCFileUtils* files = CCFileUtils::sharedFileUtils();
    CCDictionary* dict = files->createCCDictionaryWithContentsOfFile(files->fullPathForFilename(plist));
    if (!dict)
        return;
    addAnimationsWithDictionary(dict, plist);
    dict->release();
}

} // namespace engine

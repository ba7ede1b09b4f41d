#include "extensions/scene_file/CCNodeLoaderLibrary.h"

#include "extensions/scene_file/CCBFileLoader.h"
#include "extensions/scene_file/CCControlButtonLoader.h"
#include "extensions/scene_file/CCLabelBMFontLoader.h"
#include "extensions/scene_file/CCLabelTTFLoader.h"
#include "extensions/scene_file/CCLayerColorLoader.h"
#include "extensions/scene_file/CCLayerGradientLoader.h"
#include "extensions/scene_file/CCLayerLoader.h"
#include "extensions/scene_file/CCMenuItemImageLoader.h"
#include "extensions/scene_file/CCMenuLoader.h"
#include "extensions/scene_file/CCNodeLoader.h"
#include "extensions/scene_file/CCParticleSystemQuadLoader.h"
#include "extensions/scene_file/CCScale9SpriteLoader.h"
#include "extensions/scene_file/CCScrollViewLoader.h"
#include "extensions/scene_file/CCSpriteLoader.h"

namespace engine::extension {

namespace {
CCNodeLoaderLibrary* g_sharedNodeLoaderLibrary = nullptr;
}

CCNodeLoaderLibrary::~CCNodeLoaderLibrary() { purge(true); }

CCNodeLoaderLibrary* CCNodeLoaderLibrary::library()
{
    CCNodeLoaderLibrary* library = new CCNodeLoaderLibrary();
    library->autorelease();
    return library;
}

CCNodeLoaderLibrary* CCNodeLoaderLibrary::newDefaultLibrary()
{
    CCNodeLoaderLibrary* library = CCNodeLoaderLibrary::library();
    library->registerDefaultLoaders();
    return library;
}

CCNodeLoaderLibrary* CCNodeLoaderLibrary::sharedLibrary()
{
    if (g_sharedNodeLoaderLibrary == nullptr) {
        g_sharedNodeLoaderLibrary = new CCNodeLoaderLibrary();
        g_sharedNodeLoaderLibrary->registerDefaultLoaders();
    }
    return g_sharedNodeLoaderLibrary;
}

void CCNodeLoaderLibrary::destroyInstance()
{
    // Readers (nested ones among them, autoreleased) retain the library they read with: the
    // shared one gives up only its own reference and lives on while any of them holds it.
    CC_SAFE_RELEASE(g_sharedNodeLoaderLibrary);
    g_sharedNodeLoaderLibrary = nullptr;
}

void CCNodeLoaderLibrary::registerDefaultLoaders()
{
    registerLoader("CCNode", CCNodeLoader::loader());
    registerLoader("CCLayer", CCLayerLoader::loader());
    registerLoader("CCLayerColor", CCLayerColorLoader::loader());
    registerLoader("CCLayerGradient", CCLayerGradientLoader::loader());
    registerLoader("CCSprite", CCSpriteLoader::loader());
    registerLoader("CCLabelBMFont", CCLabelBMFontLoader::loader());
    registerLoader("CCLabelTTF", CCLabelTTFLoader::loader());
    registerLoader("CCScale9Sprite", CCScale9SpriteLoader::loader());
    registerLoader("CCScrollView", CCScrollViewLoader::loader());
    registerLoader("CCBFile", CCBFileLoader::loader());
    registerLoader("CCMenu", CCMenuLoader::loader());
    registerLoader("CCMenuItemImage", CCMenuItemImageLoader::loader());
    registerLoader("CCControlButton", CCControlButtonLoader::loader());
    registerLoader("CCParticleSystemQuad", CCParticleSystemQuadLoader::loader());
}

void CCNodeLoaderLibrary::registerLoader(const char* className, CCNodeLoader* loader)
{
    if (className == nullptr || loader == nullptr) return;
    if (m_loaders.count(className) != 0) return;
    loader->retain();
    m_loaders.emplace(className, loader);
}

CCNodeLoader* CCNodeLoaderLibrary::getLoader(const char* className) const
{
    if (className == nullptr) return nullptr;
    auto found = m_loaders.find(className);
    return found != m_loaders.end() ? found->second : nullptr;
}

void CCNodeLoaderLibrary::purge(bool releaseLoaders)
{
    if (releaseLoaders) {
        for (auto& entry : m_loaders) entry.second->release();
    }
    m_loaders.clear();
}

}  // namespace engine::extension

#include "Classes/ui/TextureList.h"

#include "Classes/data/files/CriUtilFileLoader.h"
#include "Classes/ui/SpriteFunctions.h"

#include "engine/CCArray.h"
#include "engine/textures/CCTexture2D.h"

namespace {
engine::CCArray* g_textureListPreloaded = nullptr;
} // namespace

TextureList::~TextureList()
{
    for (auto& entry : m_entries)
        entry.first->release();
}

engine::CCTexture2D* TextureList::add(const std::string& name, const std::string& directory)
{
    std::string path = name;
    if (!CriUtilFileLoader::shared()->exists(name)) {
        path = directory;
        // An empty directory adds no "/": the name must not turn into a path from the root.
        if (!path.empty() && path.back() != '/' && path.back() != '\\')
            path += '/';
        path += name;
    }
    engine::CCTexture2D* texture = loadUiTexture(path);
    if (!texture)
        return nullptr;
    texture->retain();
    m_entries.emplace_back(texture, path);
    engine::CCArray* preloaded = preloadedTextures();
    if (!preloaded->containsObject(texture))
        preloaded->addObject(texture);
    return texture;
}

engine::CCArray* TextureList::preloadedTextures()
{
    if (!g_textureListPreloaded) {
        g_textureListPreloaded = new engine::CCArray();
        g_textureListPreloaded->init();
    }
    return g_textureListPreloaded;
}

void TextureList::purgePreloadedTextures()
{
    if (g_textureListPreloaded)
        g_textureListPreloaded->release();
    g_textureListPreloaded = nullptr;
}

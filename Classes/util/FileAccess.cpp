#include "Classes/util/FileAccess.h"

#include "engine/CCFileUtils.h"
#include "engine/textures/CCTexture2D.h"
#include "engine/textures/CCTextureCache.h"

using engine::CCFileUtils;
using engine::CCTexture2D;
using engine::CCTextureCache;

int getPlatformType()
{
    return 1;
}

bool writableFileExists(const std::string& name)
{
    CCFileUtils* files = CCFileUtils::sharedFileUtils();
    return files->isFileExist(files->getWritablePath() + name);
}

std::string getFullPath(const std::string& name)
{
    return CCFileUtils::sharedFileUtils()->fullPathForFilename(name.c_str());
}

CCTexture2D* loadTextureFromFile(const std::string& name)
{
    std::string path = getFullPath(name);
    for (int attempt = 0; attempt < 5; ++attempt)
        if (CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(path.c_str()))
            return texture;
    return nullptr;
}

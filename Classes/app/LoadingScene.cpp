#include "Classes/app/LoadingScene.h"

#include "Classes/app/SceneHelpers.h"
#include "Classes/data/files/TextureLoader.h"

void LoadingScene::initialize()
{
    setFadeIn(false);
    TextureLoader* loader = TextureLoader::shared();
    if (loader->getParent() != this) {
        if (loader->getParent())
            loader->getParent()->removeChild(loader, false);
        addChild(loader);
    }
}

void LoadingScene::updateEvent()
{
    if (isTextureLoadPending())
        return;
    // Every queued texture is cached: the loader's queue is done with.
    TextureLoader::shared()->clearPending();
    popScene(false, true);
}

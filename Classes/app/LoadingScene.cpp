#include "Classes/app/LoadingScene.h"

#include "Classes/data/files/TextureLoader.h"

#include "engine/CCArray.h"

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
    engine::CCArray* queue = TextureLoader::shared()->getQueue();
    if (queue && queue->count() > 0)
        return;
    popScene(false, true);
}

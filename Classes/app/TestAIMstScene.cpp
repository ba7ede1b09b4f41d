#include "Classes/app/TestAIMstScene.h"

#ifndef NDEBUG

#include "Classes/app/StartupScene.h"
#include "Classes/data/DataMstManager.h"
#include "Classes/data/MstDataLoader.h"

namespace {
MstDataLoader* g_testAIMstLoader = nullptr;
} // namespace

void TestAIMstScene::setLoaderForTesting(MstDataLoader* loader)
{
    g_testAIMstLoader = loader;
}

void TestAIMstScene::initialize()
{
    MstDataLoader* loader = g_testAIMstLoader ? g_testAIMstLoader : DataMstManager::shared()->getLoader("F_AI_MST");
    m_loadResult = loader ? loader->load() : 1;
    // The load answers 0 when the table was read.
    if (m_loadResult == 0)
        changeScene(StartupScene::create(), true);
}

#endif

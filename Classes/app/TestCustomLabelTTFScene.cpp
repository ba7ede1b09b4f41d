#include "Classes/app/TestCustomLabelTTFScene.h"

#ifndef NDEBUG

#include "Classes/data/text/LocalizationManager.h"
#include "Classes/ui/CustomLabelTTF.h"
#include "Classes/ui/GameLayer.h"
#include "Classes/ui/LayerNodeBuilders.h"

std::string TestCustomLabelTTFScene::sampleText()
{
    std::string text;
    for (int i = 0; i < 5; ++i)
        text += "１２３４５６７８９０";
    return text;
}

void TestCustomLabelTTFScene::initialize()
{
    const engine::CCRect box = getBox();
    GameLayer* layers = GameLayer::shared();
    layers->addFillRect("", kLayer, engine::ccColor3B{35, 211, 255}, 0, 96, box.origin.x, box.origin.y,
                        box.size.width, box.size.height);
    const char* font = LocalizationManager::shared()->getFontName();
    m_label = createFittingLabel(kLayer, sampleText(), font ? font : "", box, 1, 32);
    if (!m_label)
        return;
    layers->addChildToLayer(kLayer, 1, m_label);
    const engine::CCSize size = m_label->getContentSize();
    layers->addFillRect("", kLayer, engine::ccColor3B{255, 0, 0}, 0, 96, box.origin.x, box.origin.y, size.width,
                        size.height);
}

#endif

#include "Classes/ui/PopupScene.h"

#include "Classes/ui/GameLayer.h"
#include "Classes/ui/LayerNodeBuilders.h"
#include "Classes/ui/LayerUtils.h"
#include "Classes/ui/NodeHelpers.h"

namespace {
constexpr int kPopupSceneDimLayer = 69;
constexpr int kPopupSceneFadeLayer = 75;
constexpr int kPopupSceneDimZOrder = 65535;
} // namespace

PopupScene::PopupScene()
{
    m_layerRangeFirst = -1;
    m_layerRangeLast = -1;
}

PopupScene::~PopupScene() = default;

void PopupScene::onSceneStart()
{
    GameScene::onSceneStart();
    const float width = static_cast<float>(getWindowWidth());
    addDimRect(kPopupSceneDimLayer, kPopupSceneDimZOrder, 0, 0, width, static_cast<float>(getUsableWinHeight()));
    addDimRect(kPopupSceneFadeLayer, kPopupSceneDimZOrder, 0, 0, width, static_cast<float>(getWinHeight()));
    if (GameScene* parent = dynamic_cast<GameScene*>(getPreviousScene()))
        parent->setHeaderGrayed(true);
}

void PopupScene::releaseLayers()
{
    GameLayer* layers = GameLayer::shared();
    layers->removeAllFillRects();
    removeFillRects(kPopupSceneFadeLayer);
    if (GameScene* parent = dynamic_cast<GameScene*>(getPreviousScene()))
        parent->setHeaderGrayed(false);
    if (m_layerRangeFirst >= 0 && m_layerRangeLast >= m_layerRangeFirst)
        layers->setLayersSlideEnabled(m_layerRangeFirst, m_layerRangeLast, true);
    layers->setLayerSlideEnabled(71, true);
}

void PopupScene::onBack()
{
    closeWithResult(kBackResult);
}

void PopupScene::closeWithResult(int result)
{
    m_result = result;
    if (PopupListener* listener = m_listener) {
        m_listener = nullptr;
        listener->onPopupResult(result);
    }
    popScene(false, true);
}

#include "Classes/app/RateAppScene.h"

#include "Classes/app/RateAppManager.h"
#include "Classes/data/files/FileManager.h"
#include "Classes/data/text/TextManager.h"
#include "Classes/net/UserInfo.h"
#include "Classes/net/requests/RateAppRewardRequest.h"
#include "Classes/ui/CustomLabelTTF.h"
#include "Classes/ui/GameLayer.h"
#include "Classes/ui/GameSprite.h"
#include "Classes/ui/LayerNodeBuilders.h"
#include "Classes/ui/LayoutCache.h"
#include "Classes/ui/LayoutCacheList.h"
#include "Classes/ui/SpriteButton.h"
#include "Classes/ui/StringLabel.h"
#include "Classes/ui/SystemWindow.h"

#include "engine/CCDirector.h"

namespace {
// Above the dim rectangle and the window frame, which share the window's z-order.
constexpr int kRateAppSceneContentZ = RateAppScene::kWindowZOrder + 1;
constexpr int kRateAppSceneButtonTextZ = RateAppScene::kWindowZOrder + 3;
constexpr float kRateAppSceneTitleDrop = 22.0f;
const engine::ccColor3B kRateAppSceneTextColour{255, 255, 255};
} // namespace

RateAppScene::RateAppScene()
{
    UserInfo::shared()->setRateAppPending(false);
}

void RateAppScene::initialize()
{
    buildUi();
}

void RateAppScene::buildUi()
{
    loadLayout("layout/home/layout_rateapp");
    loadLayoutAt("layout/item/layout_itemDetail_common.csv", "detail_common_area");
    FileManager::shared()->addSpriteFrames("image/ui/common/common.plist", "image/ui/common/common.png");

    const int layer = getWindowLayer();
    const engine::CCSize win = engine::CCDirector::sharedDirector()->getWinSize();
    addDimRect(layer, kWindowZOrder, 0, 0, win.width, win.height);

    LayoutCacheList* layouts = getLayoutCacheList();
    if (const LayoutCache* area = layouts->getObject("detail_common_area")) {
        SystemWindow* window = addSystemWindow(layer, area->getX(), area->getY(), area->getWidth(), area->getHeight());
        // The frame is built at z-order 0: lift it to the window's place, over the dim rectangle.
        engine::CCArray* parts = window->getParts();
        for (unsigned int i = 0; i < parts->count(); ++i) {
            auto* part = static_cast<engine::CCNode*>(parts->objectAtIndex(i));
            if (engine::CCNode* parent = part->getParent())
                parent->reorderChild(part, kWindowZOrder);
        }
    }

    if (const LayoutCache* caption = layouts->getObject("windows_caption")) {
        float captionWidth = caption->getWidth();
        if (GameSprite* image = GameSprite::createWithSpriteFrameName("window_caption.png")) {
            image->setAnchorPoint(engine::CCPoint(0, 1));
            image->setPosition(designToLayerPoint(layer, caption->getX(), caption->getY()));
            GameLayer::shared()->addChildToLayer(layer, kRateAppSceneContentZ, image);
            captionWidth = image->getContentSize().width;
        }
        titleLabel = addWindowText("ZV_RATETHISAPP_TITLE", 2, 22, caption->getX() + captionWidth / 2,
                                   caption->getY() + kRateAppSceneTitleDrop);
    }

    const struct {
        const char* layoutName;
        const char* textKey;
        int fontSize;
    } texts[] = {{"rateapp_text_1", "ZV_RATETHISAPP_MSG1", 22},
                 {"rateapp_text_2", "ZV_RATETHISAPP_MSG2", 22},
                 {"rateapp_text_3", "ZV_RATETHISAPP_MSG3", 18}};
    for (const auto& text : texts) {
        if (const LayoutCache* at = layouts->getObject(text.layoutName))
            addWindowText(text.textKey, 1, text.fontSize, at->getX(), at->getY());
    }

    rateButton = addWindowButton("btn_rate", tagBase + kRateTag, "ZV_RATETHISAPP_BTN");
    laterButton = addWindowButton("btn_later", tagBase + kLaterTag, "ZV_RATETHISAPP_LATER");
}

StringLabel* RateAppScene::addWindowText(const std::string& key, int alignment, int fontSize, float x, float y)
{
    StringLabel* label = createStringLabelInLayer(getWindowLayer(), TextManager::shared()->getText(key),
                                                  kRateAppSceneTextColour, alignment, fontSize, x, y);
    label->getParent()->reorderChild(label, kRateAppSceneContentZ);
    return label;
}

SpriteButton* RateAppScene::addWindowButton(const std::string& layoutName, int tag, const std::string& textKey)
{
    const LayoutCache* at = getLayoutCacheList()->getObject(layoutName);
    if (!at)
        return nullptr;
    const int layer = getWindowLayer();
    SpriteButton* button = createSpriteButton(layer, tag, kRateAppSceneContentZ,
                                              GameSprite::createWithSpriteFrameName("button_middle_long1.png"),
                                              nullptr,
                                              GameSprite::createWithSpriteFrameName("button_middle_long2.png"),
                                              nullptr, at->getX(), at->getY());
    if (!button)
        return nullptr;
    button->attachToLayer();
    registerButton(button, 0);
    const engine::CCSize size = button->getNormalImage()->getContentSize();
    StringLabel* label = addWindowText(textKey, 5, 22, at->getX() + size.width / 2, at->getY() + size.height / 2);
    label->getParent()->reorderChild(label, kRateAppSceneButtonTextZ);
    return button;
}

void RateAppScene::onInitialized()
{
    GameScene::onInitialized();
    m_enableFooter = false;
    // Nothing under the window scrolls or slides while it is shown. The window's own layer
    // keeps scrolling on: the touch routing ignores the buttons of a layer without it.
    GameLayer* layers = GameLayer::shared();
    layers->setScrollEnabled(m_layerRangeFirst, getWindowLayer() - 1, false);
    layers->setLayersSlideEnabled(m_layerRangeFirst, getWindowLayer(), false);
}

void RateAppScene::releaseLayers()
{
    GameScene::releaseLayers();
    GameLayer* layers = GameLayer::shared();
    layers->clearLayer(getWindowLayer(), true);
    layers->setScrollEnabled(m_layerRangeFirst, getWindowLayer() - 1, true);
    layers->setLayersSlideEnabled(m_layerRangeFirst, getWindowLayer(), true);
    rateButton = nullptr;
    laterButton = nullptr;
    titleLabel = nullptr;
}

void RateAppScene::onButtonPressed(SpriteButton* button)
{
    onButtonTag(button->getButtonId());
}

void RateAppScene::onButtonTag(int tag)
{
    if (tag == tagBase + kRateTag)
        onRate();
    else if (tag == tagBase + kLaterTag)
        onLater();
}

void RateAppScene::onRate()
{
    if (!RateAppManager::shared()->canOpenReviewPage()) {
        onLater();
        return;
    }
    setConnectWaiting();
    sendRewardRequest();
    claimPending = true;
}

void RateAppScene::onLater()
{
    RateAppManager::shared()->resetPrompt();
    cancelAndBack();
}

bool RateAppScene::cancelAndBack()
{
    closeScene();
    return true;
}

void RateAppScene::sendRewardRequest()
{
    sendRequest(new RateAppRewardRequest());
}

bool RateAppScene::checkServerMessage()
{
    UserInfo* user = UserInfo::shared();
    if (!user->getRateAppPending() || !claimPending) return true;
    user->setRateAppPending(false);
    claimPending = false;
    if (user->getRateAppRewarded())
        RateAppManager::shared()->setReviewPending(true);
    else
        RateAppManager::shared()->resetPrompt();
    closeScene();
    return true;
}

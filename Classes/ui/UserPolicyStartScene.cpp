#include "Classes/ui/UserPolicyStartScene.h"

#include "Classes/data/UrlMst.h"
#include "Classes/ui/GameLayer.h"
#include "Classes/ui/LayerUtils.h"
#include "Classes/ui/NodeHelpers.h"
#include "platform/web_view/WebView.h"

#include "engine/layers_scenes/CCLayerColor.h"

namespace {

constexpr float kUserPolicyStartSystemBarHeight = 36.0f;

SceneCreator g_userPolicyCreateUserCreator = nullptr;

} // namespace

UserPolicyStartScene::~UserPolicyStartScene()
{
    m_flag = false;
    m_webView.closeWebView();
}

void UserPolicyStartScene::setCreateUserSceneCreator(SceneCreator creator)
{
    g_userPolicyCreateUserCreator = creator;
}

std::string UserPolicyStartScene::getPageAddress() const
{
    return UrlMst::shared()->getUrl(kPageName);
}

void UserPolicyStartScene::initialize()
{
    // The page fills the usable window under the system bar.
    const float top = isSystemBarEnabled() ? kUserPolicyStartSystemBarHeight : 0.0f;
    const float width = static_cast<float>(getScreenWidth());
    const float height = static_cast<float>(getUsableWinHeight());
    if (engine::CCLayerColor* page = engine::CCLayerColor::create(kPageColor, width, height))
        GameLayer::shared()->addChildToLayer(getLayerIndex(0), 0, page);
    ::platform::WebView::shared().open(getPageAddress(), 0.0f, top, width, height);
    m_webView.setOpened([] { ::platform::WebView::shared().close(); });
    m_flag = false;
}

void UserPolicyStartScene::releaseLayers()
{
    GameScene::releaseLayers();
    GameLayer* layers = GameLayer::shared();
    layers->clearAllLayers();
    layers->clearLayers(getLayerIndex(2), getLayerIndex(3), true);
}

void UserPolicyStartScene::accept()
{
    m_webView.closeWebView();
    GameScene* next = g_userPolicyCreateUserCreator ? g_userPolicyCreateUserCreator()
                                                    : createPlaceholderScene("CreateUserScene");
    changeScene(next, true);
}

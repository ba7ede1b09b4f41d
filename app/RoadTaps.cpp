#include "app/RoadPlayer.h"

#include "Classes/home/CreateUserScene.h"
#include "Classes/home/TitleScene.h"
#include "Classes/ui/NoticeScene.h"
#include "Classes/ui/SpriteButton.h"
#include "engine/CCDirector.h"
#include "engine/CCNode.h"

#include <utility>

namespace {

// A tap that got lost (a screen still fading, a frame late) is tried again after this many frames.
constexpr int kRoadRetapFrames = 120;

// The centre of a node on the screen, in design points.
std::optional<engine::CCPoint> roadNodeCentre(engine::CCNode* node)
{
    if (!node)
        return std::nullopt;
    const engine::CCSize& size = node->getContentSize();
    return node->convertToWorldSpace(engine::CCPoint(size.width / 2, size.height / 2));
}

// The centre of a button's image, in design points.
std::optional<engine::CCPoint> roadButtonCentre(SpriteButton* button)
{
    if (!button)
        return std::nullopt;
    return roadNodeCentre(button->getNormalImage() ? button->getNormalImage() : button);
}

} // namespace

void addNewPlayerTapRules(RoadPlayer& road)
{
    // The title takes a tap in its start area once its layout is up. The rectangle is a layout
    // one, measured from the top of the screen.
    road.setTapRule("TitleScene", [](BaseScene* scene, int frames) -> std::optional<engine::CCPoint> {
        auto* title = dynamic_cast<TitleScene*>(scene);
        if (!title || title->getIntroPhase() != 2 || frames % kRoadRetapFrames != 0)
            return std::nullopt;
        const engine::CCRect& start = title->getTouchStartRect();
        const float height = engine::CCDirector::sharedDirector()->getWinSize().height;
        return engine::CCPoint(start.origin.x + start.size.width / 2, height - (start.origin.y + start.size.height / 2));
    });
    // The account form: the consent box first, then OK with the name it offers.
    road.setTapRule("CreateUserScene", [](BaseScene* scene, int frames) -> std::optional<engine::CCPoint> {
        auto* form = dynamic_cast<CreateUserScene*>(scene);
        if (!form)
            return std::nullopt;
        const int phase = frames % kRoadRetapFrames;
        engine::CCNode* tick = form->getAgreeMark();
        if (phase == 0 && tick && !tick->isVisible())
            return roadNodeCentre(tick);
        SpriteButton* ok = form->getOkButton();
        if (phase == 10 && ok && ok->isEnabled())
            return roadButtonCentre(ok);
        return std::nullopt;
    });
}

void addNoticeClosingTapRule(RoadPlayer& road, std::function<void(int popupId)> seen)
{
    road.setTapRule("NoticeScene",
                    [seen = std::move(seen)](BaseScene* scene, int frames) -> std::optional<engine::CCPoint> {
                        auto* notice = dynamic_cast<NoticeScene*>(scene);
                        if (!notice || frames % kRoadRetapFrames != 0)
                            return std::nullopt;
                        if (frames == 0 && seen)
                            seen(notice->getPopupId());
                        return roadButtonCentre(notice->getYesButton());
                    });
}

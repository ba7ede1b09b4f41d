#include "Classes/ui/FooterTicker.h"

#include "Classes/data/DefineMst.h"
#include "Classes/data/files/FileManager.h"
#include "Classes/data/mst/TickerDefineMessageMstList.h"
#include "Classes/data/text/LocalizationManager.h"
#include "Classes/data/text/TextManager.h"
#include "Classes/ui/GameLayer.h"
#include "Classes/ui/GameSprite.h"
#include "Classes/ui/LayerUtils.h"
#include "Classes/ui/NodeHelpers.h"
#include "Classes/ui/SpriteFunctions.h"
#include "Classes/ui/StringLabel.h"
#include "Classes/util/LogSink.h"
#include "Classes/util/ParamList.h"

#include "engine/CCDirector.h"
#include "engine/actions/CCActionEase.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/actions/CCActionProperty.h"

#include <cstdlib>

namespace {
FooterTicker* g_footerTicker = nullptr;
FooterTicker::Sources g_footerTickerSources;
bool g_footerTickerSourcesMissingLogged = false;
constexpr int kFooterTickerLayer = 74;
constexpr float kFooterTickerLabelBox = 44.0f;

template <class T>
void footerTickerRelease(T*& node)
{
    if (!node)
        return;
    node->removeFromParentAndCleanup(true);
    node->release();
    node = nullptr;
}

void footerTickerAttach(engine::CCNode* node, int zOrder)
{
    if (node && !GameLayer::shared()->containsNode(kFooterTickerLayer, node))
        GameLayer::shared()->addChildToLayer(kFooterTickerLayer, zOrder, node);
}

// The engine point of the label's left edge at (x, y), the top of its box.
engine::CCPoint footerTickerLabelPoint(const StringLabel* label, float x, float y)
{
    const engine::CCSize& size = label->getContentSize();
    return engine::CCDirector::sharedDirector()->convertToGL(
        StringLabel::alignedCentre(4, x, y + kFooterTickerLabelBox / 2, size.width, size.height));
}

// Enter to `holdX`, wait, leave to `endX`; all at the same y (design points).
engine::CCAction* footerTickerRun(const engine::CCPoint& from, const engine::CCPoint& hold, const engine::CCPoint& end,
                                  float holdSeconds, float leaveSeconds)
{
    const float enter = 0.125f * slideDuration(from, hold);
    return engine::CCSequence::create(engine::CCEaseOut::create(engine::CCMoveTo::create(enter, hold), 3.5f),
                                      engine::CCDelayTime::create(holdSeconds),
                                      engine::CCMoveTo::create(leaveSeconds, end), nullptr);
}

int footerTickerDefinedCount()
{
    return static_cast<int>(TickerDefineMessageMstList::shared()->count());
}
} // namespace

void setTickerLogParams(const TickerLogEntry& entry)
{
    ParamList* params = ParamList::shared();
    const FooterTicker::Sources& sources = g_footerTickerSources;
    params->setString("player_name", entry.playerName);
    const int id = std::atoi(entry.value.c_str());
    std::string name;
    int number = 0;
    switch (entry.kind) {
    case 1:
        params->setString("rank", entry.value);
        break;
    case 2: {
        const size_t colon = entry.value.find(':');
        const int type = std::atoi(entry.value.substr(0, colon).c_str());
        const int rewardId = colon == std::string::npos ? 0 : std::atoi(entry.value.substr(colon + 1).c_str());
        if (sources.rewardName && sources.rewardName(type, rewardId, name))
            params->setString("reward_name", name);
        break;
    }
    case 3:
    case 5:
        if (sources.unit && sources.unit(id, name, number)) {
            params->setString("unit_name", name);
            params->setInt("rarity", number);
        }
        break;
    case 4:
        if ((sources.ability && sources.ability(id, name, number)) || (sources.magic && sources.magic(id, name, number))) {
            params->setString("ability_name", name);
            params->setInt("rank", number);
        }
        break;
    case 6:
        if (sources.mission && sources.mission(id, name))
            params->setString("mission_name", name);
        break;
    default:
        break;
    }
}

FooterTicker* FooterTicker::shared()
{
    if (!g_footerTicker)
        g_footerTicker = new FooterTicker();
    return g_footerTicker;
}

void FooterTicker::purgeShared()
{
    delete g_footerTicker;
    g_footerTicker = nullptr;
}

void FooterTicker::setSources(Sources sources)
{
    g_footerTickerSources = std::move(sources);
    g_footerTickerSourcesMissingLogged = false;
}

FooterTicker::~FooterTicker()
{
    releaseNodes();
}

void FooterTicker::releaseNodes()
{
    footerTickerRelease(m_background);
    footerTickerRelease(m_newsIcon);
    footerTickerRelease(m_label);
}

void FooterTicker::start()
{
    build();
    startScroll();
    setVisible(true);
}

void FooterTicker::build()
{
    const float height = static_cast<float>(getUsableWinHeight());
    if (!m_background) {
        FileManager::shared()->addSpriteFrames("image/ui/footer/footer.plist", "image/ui/footer/footer.png");
        m_background = addSpriteFromFrame(nullptr, "mypage_under_ticker.png", 1, engine::CCPoint(0, 1), 0,
                                          height - 148, -1, -1);
        if (m_background)
            m_background->retain();
    }
    footerTickerAttach(m_background, 1);
    if (!m_newsIcon) {
        m_newsIcon = addSpriteFromFrame(nullptr, "mypage_under_ticker_news.png", 1, engine::CCPoint(0, 1), 0,
                                        height - 136, -1, -1);
        if (m_newsIcon) {
            m_newsIcon->setVisible(false);
            m_newsIcon->retain();
        }
    }
    footerTickerAttach(m_newsIcon, 1);
    if (!m_label) {
        m_label = StringLabel::create("", engine::ccc3(255, 255, 255), 4, LocalizationManager::shared()->getFontName(),
                                      20, 0, height - 126, 0, 0);
        m_label->setVisible(false);
        m_label->retain();
        placeLabel(0, height - 126);
    }
    footerTickerAttach(m_label, 10);
}

void FooterTicker::placeLabel(float x, float y)
{
    m_label->stopAllActions();
    m_label->setPosition(footerTickerLabelPoint(m_label, x, y));
}

float FooterTicker::getLabelX() const
{
    if (!m_label)
        return 0.0f;
    const engine::CCPoint ui = engine::CCDirector::sharedDirector()->convertToUI(m_label->getPosition());
    return ui.x - m_label->getContentSize().width / 2;
}

std::string FooterTicker::nextMessage()
{
    TickerLogEntry entry;
    if (!g_footerTickerSources.nextLogEntry || !g_footerTickerSources.logCount)
        LogSink::writeOnce(g_footerTickerSourcesMissingLogged,
                           "FooterTicker: log sources not installed; only the defined messages run");
    if (g_footerTickerSources.nextLogEntry && g_footerTickerSources.nextLogEntry(entry)) {
        m_mode = kModeLog;
        const std::string key = "MST_TICKERLOG_MSGFORMAT_" + std::to_string(entry.category);
        std::string format = TextManager::shared()->getSubText(key);
        // A missing format answers its key: that is no text to show.
        if (format == key)
            format.clear();
        if (format.empty())
            return format;
        setTickerLogParams(entry);
        expandTextParams(format);
        return format;
    }
    m_mode = kModeDefined;
    const std::string text = TickerDefineMessageMstList::shared()->getText(std::to_string(m_nextMessageNo));
    ++m_nextMessageNo;
    if (m_nextMessageNo > footerTickerDefinedCount())
        m_nextMessageNo = 1;
    return text;
}

void FooterTicker::startScroll()
{
    if (!m_background || !m_newsIcon || !m_label)
        return;
    const int count = m_mode == kModeLog
                          ? (g_footerTickerSources.logCount ? g_footerTickerSources.logCount() : 0)
                          : footerTickerDefinedCount();
    const std::string old = m_label->getString();
    std::string text = nextMessage();
    if (text == old && count != 1)
        text = nextMessage();
    m_label->setString(text.c_str());

    DefineMst* defines = DefineMst::shared();
    const float hold = static_cast<float>(defines->getInt("TICKER_LOG_DISP_TIME"));
    const float coefficient = defines->getFloat("TICKER_LOG_FLOW_SPEED_COEFFICIENT");
    const float width = static_cast<float>(getWindowWidth());
    const float y = static_cast<float>(getUsableWinHeight()) - 136.0f;
    const float labelWidth = m_label->getContentSize().width * m_label->getScaleX();
    float labelStart = width;
    float labelHold = 4.0f;
    float travel = labelWidth + 4.0f;
    if (m_mode == kModeLog) {
        const float iconWidth = static_cast<float>(getScaledWidth(m_newsIcon));
        travel = iconWidth + 4.0f + 4.0f + labelWidth;
        m_newsIcon->stopAllActions();
        static_cast<GameSprite*>(m_newsIcon)->setPosition(width, y);
        m_newsIcon->runAction(footerTickerRun(convertTopLeftPoint(width, y), convertTopLeftPoint(4, y),
                                              convertTopLeftPoint(-travel, y), hold, travel * coefficient));
        m_newsIcon->setVisible(true);
        labelStart = width + iconWidth + 4.0f;
        labelHold = iconWidth + 8.0f;
    } else {
        m_newsIcon->setVisible(false);
    }
    placeLabel(labelStart, y);
    m_label->runAction(footerTickerRun(footerTickerLabelPoint(m_label, labelStart, y),
                                       footerTickerLabelPoint(m_label, labelHold, y),
                                       footerTickerLabelPoint(m_label, -(labelWidth + 4.0f), y), hold,
                                       travel * coefficient));
    m_label->setVisible(true);
}

void FooterTicker::setVisible(bool visible)
{
    if (m_background)
        m_background->setVisible(visible);
    if (m_newsIcon)
        m_newsIcon->setVisible(visible && m_mode == kModeLog);
    if (m_label)
        m_label->setVisible(visible);
}

bool FooterTicker::isScrollFinished() const
{
    if (!m_background || !m_newsIcon || !m_label)
        return false;
    const float labelWidth = m_label->getContentSize().width * m_label->getScaleX();
    if (m_mode == kModeLog) {
        const float iconWidth = static_cast<float>(getScaledWidth(m_newsIcon));
        const float iconX = static_cast<const GameSprite*>(m_newsIcon)->getPositionX();
        return iconX <= -(iconWidth + labelWidth + 8.0f - 1.0f);
    }
    return getLabelX() <= -(labelWidth + 4.0f - 1.0f);
}

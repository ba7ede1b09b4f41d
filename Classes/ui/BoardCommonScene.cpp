#include "Classes/ui/BoardCommonScene.h"

#include "Classes/data/sound/VemraSoundPlayer.h"
#include "Classes/ui/SS5PlayerList.h"
#include "Classes/util/PieceData.h"

#include "engine/CCArray.h"
#include "engine/CCRGBAProtocol.h"
#include "engine/actions/CCActionProperty.h"

#include <algorithm>

namespace {

constexpr const char* kBoardCommonProject = "spritestudio/summon_animation/summon_animation.ssbp";
constexpr const char* kBoardCommonLearning = "summon_board_learning/anime";
constexpr const char* kBoardCommonAppear = "summon_board_appear/anime";
constexpr int kBoardCommonLearningCue = 21;

engine::CCArray* boardCommonMakeArray()
{
    engine::CCArray* array = engine::CCArray::create();
    array->retain();
    return array;
}

ss::Player* boardCommonPlayOnce(BoardCommonScene* scene, const std::string& prefix, PieceData* piece,
                                const char* animation)
{
    SS5PlayerList* players = SS5PlayerList::shared();
    const std::string name = players->loadResource(prefix + std::to_string(piece->getPieceId()), kBoardCommonProject);
    const engine::CCPoint& at = piece->getPosition();
    ss::Player* player = players->createPlayer(name, animation, BoardCommonScene::kBoardAnimationLayer, at.x, at.y,
                                               BoardCommonScene::kBoardAnimationZOrder, 1, 0);
    if (player) player->setDelegate(scene);
    return player;
}

}  // namespace

BoardCommonScene::BoardCommonScene()
    : m_pieces(boardCommonMakeArray()), m_toOpen(boardCommonMakeArray()), m_toAppear(boardCommonMakeArray())
{
}

BoardCommonScene::~BoardCommonScene()
{
    // Players still running must not call back into a scene that is gone.
    if (engine::CCArray* players = SS5PlayerList::shared()->getPlayers())
        for (engine::CCObject* object : *players) {
            auto* player = static_cast<ss::Player*>(object);
            if (player->getDelegate() == this) player->setDelegate(nullptr);
        }
    if (m_currentPiece) m_currentPiece->release();
    m_pieces->release();
    m_toOpen->release();
    m_toAppear->release();
}

void BoardCommonScene::addPiece(PieceData* piece)
{
    if (piece) m_pieces->addObject(piece);
}

PieceData* BoardCommonScene::findPiece(int id) const
{
    for (engine::CCObject* object : *m_pieces) {
        auto* piece = static_cast<PieceData*>(object);
        if (piece->getPieceId() == id) return piece;
    }
    return nullptr;
}

int BoardCommonScene::getPieceDepth(PieceData* piece) const
{
    std::vector<int> visiting;
    return pieceDepth(piece, visiting);
}

int BoardCommonScene::pieceDepth(PieceData* piece, std::vector<int>& visiting) const
{
    if (piece == nullptr || isStartPiece(piece)) return 0;
    // Master data could link pieces in a circle; an endless recursion would overflow the stack.
    if (std::find(visiting.begin(), visiting.end(), piece->getPieceId()) != visiting.end()) return 0;
    visiting.push_back(piece->getPieceId());
    PieceData* last = nullptr;
    for (int id : getPredecessorIds(piece))
        if (PieceData* predecessor = findPiece(id)) last = predecessor;
    const int depth = last ? 1 + pieceDepth(last, visiting) : 1;
    visiting.pop_back();
    return depth;
}

void BoardCommonScene::refreshAffordablePieces(PieceData* learnt)
{
    if (learnt == nullptr) return;
    for (engine::CCObject* object : *m_pieces) {
        auto* piece = static_cast<PieceData*>(object);
        if (piece->getState() != kPieceLearnable || piece->getPieceId() == learnt->getPieceId()) continue;
        if (getPieceCost(piece) <= m_remainingPoints) continue;
        if (auto* icon = dynamic_cast<engine::CCRGBAProtocol*>(piece->getNode3()))
            icon->setColor(engine::ccColor3B{255, 0, 0});
        piece->setState(kPieceUnaffordable);
    }
}

void BoardCommonScene::setCurrentPiece(PieceData* piece)
{
    if (piece == m_currentPiece) return;
    if (piece) piece->retain();
    if (m_currentPiece) m_currentPiece->release();
    m_currentPiece = piece;
}

int BoardCommonScene::countStepForCost(int cost)
{
    return cost < 10 ? 1 : cost / 10;
}

int BoardCommonScene::linkDirectionCode(int x, int y, int nx, int ny)
{
    return (nx < x ? 8 : 0) | (x < nx ? 2 : 0) | (ny < y ? 1 : 0) | (y < ny ? 4 : 0);
}

void BoardCommonScene::openSelectedPiece()
{
    PieceData* piece = m_currentPiece;
    if (piece == nullptr || !canOpenPiece(piece)) {
        m_boardState = kBoardIdle;
        return;
    }
    m_countStep = countStepForCost(getPieceCost(piece));
    m_openedIds.push_back(piece->getPieceId());
    markPieceOpened(piece);
    refreshPointsLabel();
    playLearningAnimation(piece, false);
    m_boardState = kBoardOpening;
}

void BoardCommonScene::lightLinks()
{
    lightLinksOf(m_currentPiece);
}

void BoardCommonScene::lightLinksOf(PieceData* piece)
{
    m_toOpen->removeAllObjects();
    if (piece == nullptr) return;
    int x = 0;
    int y = 0;
    getGridPosition(piece, x, y);
    for (int id : getNeighbourIds(piece)) {
        PieceData* neighbour = findPiece(id);
        if (neighbour == nullptr || neighbour->getState() == kPieceHidden) continue;
        if (neighbour->getState() == kPieceReachable) m_toOpen->addObject(neighbour);
        int nx = 0;
        int ny = 0;
        getGridPosition(neighbour, nx, ny);
        if (engine::CCNode* line = piece->getLinkLine(linkDirectionCode(x, y, nx, ny)))
            line->runAction(engine::CCTintTo::create(1.0f / 3.0f, 255, 255, 255));
    }
}

void BoardCommonScene::playAppearAnimations()
{
    for (engine::CCObject* object : *m_toAppear)
        boardCommonPlayOnce(this, "secret", static_cast<PieceData*>(object), kBoardCommonAppear);
}

ss::Player* BoardCommonScene::playLearningAnimation(PieceData* piece, bool withSound)
{
    if (piece == nullptr) return nullptr;
    ss::Player* player = boardCommonPlayOnce(this, "learning", piece, kBoardCommonLearning);
    if (player) {
        player->setTag(0);
        player->setUserObject(piece);
    }
    if (withSound) playSeById(kBoardCommonLearningCue);
    return player;
}

void BoardCommonScene::onAnimationUserData(const std::string& name)
{
    if (name == "open") {
        // The handlers may queue again: work on a copy (the same pieces, not copies of them).
        engine::CCArray* opened = engine::CCArray::create();
        for (engine::CCObject* object : *m_toOpen) opened->addObject(object);
        m_toOpen->removeAllObjects();
        for (engine::CCObject* object : *opened) onPieceOpened(static_cast<PieceData*>(object));
        if (shouldResetAfterOpen())
            resetState();
        else
            m_boardState = kBoardIdle;
    } else if (name == "appear") {
        for (engine::CCObject* object : *m_toAppear) static_cast<PieceData*>(object)->fadeIn(false);
        m_toAppear->removeAllObjects();
        m_boardState = kBoardIdle;
    }
}

void BoardCommonScene::onUserData(ss::Player*, const std::string& text, int)
{
    onAnimationUserData(text);
}

// The board frame and the exchange question.

#include "Classes/data/text/TextManager.h"
#include "Classes/ui/BitmapLabelEx.h"
#include "Classes/ui/BitmapLabelUtil.h"
#include "Classes/ui/ConfirmScene.h"
#include "Classes/ui/GameSprite.h"
#include "Classes/ui/LayoutCache.h"
#include "Classes/ui/LayoutCacheList.h"
#include "Classes/ui/LayoutCacheUtil.h"
#include "Classes/ui/SpriteFunctions.h"
#include "Classes/util/ParamList.h"

#include "engine/sprite_nodes/CCSpriteBatchNode.h"

namespace {

constexpr const char* kBoardCommonSheet = "image/ui/beast/summon.png";
constexpr int kBoardCommonCpFont = 16;

} // namespace

void BoardCommonScene::buildBoardFrame()
{
    LayoutCacheList* layout = LayoutCacheList::shared();
    if (LayoutCache* area = layout->getObject("piece_area")) {
        if (engine::CCSpriteBatchNode* back = LayoutCacheUtil::getBatchNode(kBoardCommonSheet, 2, 1, 0))
            addSpriteFromFrame(back, "sumboard_bg.png", 1, engine::CCPoint(0.5f, 0.5f),
                               area->getX() + area->getWidth() * 0.5f, area->getY() + area->getHeight() * 0.5f, -1.0f,
                               -1.0f);
    }
    engine::CCSpriteBatchNode* front = LayoutCacheUtil::getBatchNode(kBoardCommonSheet, 4, 1, 0);
    if (front) {
        const struct {
            const char* box;
            bool flipX;
            bool flipY;
        } shadows[] = {{"shadow_lt", false, false}, {"shadow_rt", true, false}, {"shadow_lb", false, true},
                       {"shadow_rb", true, true}};
        for (const auto& shadow : shadows) {
            LayoutCache* box = layout->getObject(shadow.box);
            if (box == nullptr)
                continue;
            if (GameSprite* sprite = addSpriteFromFrame(front, "sumboard_corner_shadow.png", 1, engine::CCPoint(0, 1),
                                                        box->getX(), box->getY(), box->getWidth(), box->getHeight())) {
                sprite->setFlipX(shadow.flipX);
                sprite->setFlipY(shadow.flipY);
            }
        }
        const std::string icon = getCpIconImage();
        LayoutCache* area = layout->getObject("cp_area");
        if (area && !icon.empty())
            addSpriteFromFrame(front, icon, 1, engine::CCPoint(0, 1), area->getX(), area->getY(), -1.0f, -1.0f);
    }
    if (LayoutCache* box = layout->getObject("cp_label")) {
        BitmapLabelEx* label = createNumberLabel(kBoardCommonCpFont, 4, std::to_string(getCpValue()),
                                                 engine::CCPoint(1.0f, 0.5f), 2, box->getX() + box->getWidth(),
                                                 box->getY() + box->getHeight() * 0.5f, 1.0f);
        m_cpLabel.reset(label);
    }
}

ConfirmScene* BoardCommonScene::confirmRewardExchange()
{
    ParamList::shared()->setInt("point", getExchangePoints());
    ConfirmSettings settings;
    settings.message = TextManager::shared()->getText("ZV_RB_REWARDBOARD_CONFIRM_EXCHANGE");
    settings.yesLabel = "middlebutton_label_yes.png";
    settings.noLabel = "middlebutton_label_no.png";
    settings.noSound = -1;
    settings.yesSound = -1;
    settings.fontSize = 24;
    settings.messageAlignment = 1;
    settings.mask = true;
    settings.redYes = false;
    settings.noUsesDecideSound = false;
    settings.layer = 70;
    return openConfirmScene(kExchangeConfirmPopupId, settings);
}

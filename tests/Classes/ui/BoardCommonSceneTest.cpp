// The board screens' shared steps: counting, depths and affordability over a small board, and
// the opening and appearing sequence driven by the sprite-animation player's events.

#include "tests/Classes/ui/SpriteScreenTest.h"

#include "Classes/ui/BitmapLabelEx.h"
#include "Classes/ui/BitmapLabelUtil.h"
#include "Classes/ui/BoardCommonScene.h"
#include "Classes/ui/ConfirmScene.h"
#include "Classes/ui/LayoutCacheList.h"
#include "Classes/ui/LayoutControl.h"
#include "Classes/ui/SS5PlayerList.h"
#include "Classes/util/ParamList.h"
#include "Classes/util/PieceData.h"

#include "engine/CCArray.h"
#include "engine/sprite_nodes/CCSprite.h"

#include <map>

namespace {

struct BoardTestPiece {
    int id;
    int state;
    int cost;
    int x, y;
    std::vector<int> neighbours;
    std::vector<int> predecessors;
    bool start;
};

class BoardTestScene : public BoardCommonScene {
public:
    void initialize() override {}
    void updateEvent() override {}

    PieceData* add(const BoardTestPiece& spec)
    {
        auto* piece = new PieceData();
        piece->autorelease();
        piece->setPieceId(spec.id);
        piece->setState(spec.state);
        specs[spec.id] = spec;
        addPiece(piece);
        return piece;
    }

    std::map<int, BoardTestPiece> specs;
    std::vector<int> opened;
    std::vector<int> marked;
    bool resetAfterOpen = true;
    int resets = 0;
    int cpValue = 0;

protected:
    std::string getCpIconImage() const override { return "cp_icon.png"; }
    int getCpValue() const override { return cpValue; }
    void onPieceOpened(PieceData* piece) override { opened.push_back(piece->getPieceId()); }
    void markPieceOpened(PieceData* piece) override { marked.push_back(piece->getPieceId()); }
    int getPieceCost(PieceData* piece) const override { return specs.at(piece->getPieceId()).cost; }
    bool isStartPiece(PieceData* piece) const override { return specs.at(piece->getPieceId()).start; }
    std::vector<int> getPredecessorIds(PieceData* piece) const override
    {
        return specs.at(piece->getPieceId()).predecessors;
    }
    std::vector<int> getNeighbourIds(PieceData* piece) const override
    {
        return specs.at(piece->getPieceId()).neighbours;
    }
    void getGridPosition(PieceData* piece, int& x, int& y) const override
    {
        x = specs.at(piece->getPieceId()).x;
        y = specs.at(piece->getPieceId()).y;
    }
    bool shouldResetAfterOpen() const override { return resetAfterOpen; }
    void resetState() override
    {
        ++resets;
        BoardCommonScene::resetState();
    }
};

class BoardCommonSceneTest : public spritescreen::SpriteScreenTest {
protected:
    void SetUp() override
    {
        SpriteScreenTest::SetUp();
        running = runScene();
        board = new BoardTestScene();  // autoreleased by the scene base
        board->retain();
    }
    void TearDown() override
    {
        board->release();
        SS5PlayerList::purgeShared();
        SpriteScreenTest::TearDown();
    }
    void writeBoardProject()
    {
        const std::string path = "spritestudio/summon_animation/summon_animation.ssbp";
        std::filesystem::create_directories(std::filesystem::path(res.file(path)).parent_path());
        res.write(path, testsupport::ss5ProjectBytes("board.png", {{"summon_board_learning/anime", 10, 10, {{3, "open"}}},
                                                                   {"summon_board_appear/anime", 10, 10, {{7, "appear"}}}}));
    }
    // A sprite in the running scene, so that its actions run.
    engine::CCSprite* shown(const engine::ccColor3B& colour)
    {
        engine::CCSprite* sprite = engine::CCSprite::create();
        sprite->setColor(colour);
        running->addChild(sprite);
        return sprite;
    }

    // The summon-board sheet: the background (red), the corner shadow (its top-left quarter green,
    // the rest blue, so that a mirrored copy shows where its green went) and the CP icon (white).
    void writeBoardSheet()
    {
        const int width = 80;
        const int height = 20;
        std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 4, 0);
        auto paint = [&](int x0, int y0, int w, int h, testsupport::RGBA c) {
            for (int y = y0; y < y0 + h; ++y)
                for (int x = x0; x < x0 + w; ++x) {
                    unsigned char* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
                    p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
                }
        };
        paint(0, 0, 20, 20, spritescreen::kRed);
        paint(40, 0, 20, 10, spritescreen::kBlue);
        paint(40, 0, 10, 5, spritescreen::kGreen);
        paint(60, 0, 10, 10, spritescreen::kWhite);
        writeImagePixels("image/ui/beast/summon.png", width, height, pixels);
        writeSheetFrames("image/ui/beast/summon",
                         {{"sumboard_bg.png", 0, 0, 20, 20}, {"sumboard_corner_shadow.png", 40, 0, 20, 10},
                          {"cp_icon.png", 60, 0, 10, 10}});
    }

    engine::CCScene* running = nullptr;
    BoardTestScene* board = nullptr;
};

TEST_F(BoardCommonSceneTest, CountStepsDirectionsDepthsAndAffordability)
{
    for (const auto& c : {std::pair<int, int>{25, 2}, {9, 1}, {10, 1}, {0, 1}, {100, 10}})
        EXPECT_EQ(BoardCommonScene::countStepForCost(c.first), c.second) << c.first;
    EXPECT_EQ(BoardCommonScene::linkDirectionCode(1, 1, 0, 1), 8);
    EXPECT_EQ(BoardCommonScene::linkDirectionCode(1, 1, 2, 0), 3);
    EXPECT_EQ(BoardCommonScene::linkDirectionCode(1, 1, 1, 2), 4);

    board->add({1, 3, 5, 0, 0, {}, {}, true});
    board->add({2, 3, 10, 0, 0, {}, {1}, false});
    board->add({3, 3, 11, 0, 0, {}, {99, 2}, false});  // 99 is not on the board
    board->add({4, 3, 50, 0, 0, {}, {2, 99}, false});
    board->add({5, 1, 90, 0, 0, {}, {6}, false});  // 5 and 6 lead to each other
    board->add({6, 1, 90, 0, 0, {}, {5}, false});
    EXPECT_EQ(board->findPiece(42), nullptr);
    EXPECT_EQ(board->getPieceDepth(board->findPiece(1)), 0);
    EXPECT_EQ(board->getPieceDepth(board->findPiece(2)), 1);
    EXPECT_EQ(board->getPieceDepth(board->findPiece(3)), 2);
    EXPECT_EQ(board->getPieceDepth(board->findPiece(4)), 2);
    EXPECT_GE(board->getPieceDepth(board->findPiece(5)), 1);

    engine::CCSprite* icon = shown(engine::ccColor3B{0, 0, 255});
    board->findPiece(3)->setNode3(icon);
    board->setRemainingPoints(10);
    board->refreshAffordablePieces(nullptr);
    EXPECT_EQ(board->findPiece(3)->getState(), 3);
    board->refreshAffordablePieces(board->findPiece(4));
    EXPECT_EQ(board->findPiece(2)->getState(), 3);  // cost equal to the points left
    EXPECT_EQ(board->findPiece(3)->getState(), 2);
    EXPECT_EQ(icon->getColor().r, 255);
    EXPECT_EQ(icon->getColor().b, 0);
    EXPECT_EQ(board->findPiece(4)->getState(), 3);  // the learnt piece itself
}

TEST_F(BoardCommonSceneTest, OpeningWaitsForTheOpenEventAndLightsOnlyShownNeighbours)
{
    writeBoardProject();
    PieceData* piece = board->add({1, 3, 25, 1, 1, {2, 3, 4, 77}, {}, true});
    board->add({2, 4, 5, 2, 1, {}, {1}, false});
    board->add({3, 5, 5, 1, 0, {}, {1}, false});
    board->add({4, 3, 5, 1, 2, {}, {1}, false});
    piece->setPosition(engine::CCPoint(40, 60));
    const engine::ccColor3B grey{90, 90, 90};
    engine::CCSprite* right = shown(grey);
    engine::CCSprite* up = shown(grey);
    engine::CCSprite* down = shown(grey);
    piece->setLinkLine(2, right);
    piece->setLinkLine(1, up);
    piece->setLinkLine(4, down);

    board->setCurrentPiece(piece);
    board->openSelectedPiece();
    EXPECT_EQ(board->getBoardState(), BoardCommonScene::kBoardOpening);
    EXPECT_EQ(board->getCountStep(), 2);
    EXPECT_EQ(board->getOpenedIds(), std::vector<int>{1});
    EXPECT_EQ(board->marked, std::vector<int>{1});
    ASSERT_EQ(SS5PlayerList::shared()->getPlayers()->count(), 1u);
    auto* player = static_cast<ss::Player*>(SS5PlayerList::shared()->getPlayers()->objectAtIndex(0));
    EXPECT_EQ(player->getUserObject(), piece);
    EXPECT_FLOAT_EQ(player->getPositionX(), 40.0f);

    board->lightLinks();
    ASSERT_EQ(board->getToOpen()->count(), 1u);
    EXPECT_EQ(board->getToOpen()->objectAtIndex(0), board->findPiece(2));
    frames(12);  // frame 2: not yet
    EXPECT_TRUE(board->opened.empty());
    EXPECT_EQ(board->getBoardState(), BoardCommonScene::kBoardOpening);
    frames(8);
    EXPECT_EQ(board->opened, std::vector<int>{2});
    EXPECT_EQ(board->getToOpen()->count(), 0u);
    EXPECT_EQ(board->getBoardState(), BoardCommonScene::kBoardIdle);
    EXPECT_EQ(board->resets, 1);
    frames(20);
    EXPECT_EQ(right->getColor().g, 255);
    EXPECT_EQ(down->getColor().g, 255);
    EXPECT_EQ(up->getColor().g, 90);  // towards the hidden piece
}

TEST_F(BoardCommonSceneTest, AppearEventFadesTheQueuedPiecesInAndOpenWithNothingQueuedOnlyResets)
{
    writeBoardProject();
    PieceData* piece = board->add({6, 4, 5, 0, 0, {}, {}, false});
    engine::CCSprite* image = shown(engine::ccColor3B{255, 255, 255});
    piece->setNode1(image);
    board->getToAppear()->addObject(piece);
    board->setBoardState(BoardCommonScene::kBoardOpening);
    board->playAppearAnimations();
    EXPECT_EQ(SS5PlayerList::shared()->getPlayers()->count(), 1u);
    frames(40);
    EXPECT_EQ(image->getOpacity(), 255);
    frames(4);  // frame 7: "appear"
    EXPECT_EQ(board->getToAppear()->count(), 0u);
    EXPECT_EQ(board->getBoardState(), BoardCommonScene::kBoardIdle);
    EXPECT_LT(image->getOpacity(), 128);
    frames(25);
    EXPECT_EQ(image->getOpacity(), 255);

    board->setBoardState(BoardCommonScene::kBoardOpening);
    board->onAnimationUserData("opened");
    EXPECT_EQ(board->getBoardState(), BoardCommonScene::kBoardOpening);
    board->resetAfterOpen = false;
    board->onAnimationUserData("open");
    EXPECT_EQ(board->getBoardState(), BoardCommonScene::kBoardIdle);
    EXPECT_TRUE(board->opened.empty());
    EXPECT_EQ(board->resets, 0);
}

TEST_F(BoardCommonSceneTest, BoardFrameMirrorsTheCornerShadowsAndShowsTheCpValue)
{
    writeBoardSheet();
    writeFont(BitmapLabelUtil::getFontName(16), "0123456789", spritescreen::kWhite);
    for (const char* row : {"100,100,100,100,0,piece_area", "0,0,40,20,0,shadow_lt", "260,0,40,20,0,shadow_rt",
                            "0,300,40,20,0,shadow_lb", "260,300,40,20,0,shadow_rb", "200,400,30,30,0,cp_area",
                            "200,440,100,20,0,cp_label"}) {
        LayoutControl* control = LayoutControl::create();
        control->parse(row);
        LayoutCacheList::shared()->addEntry(*control);
    }
    board->cpValue = 1234;
    board->buildBoardFrame();
    ASSERT_NE(board->getCpLabel(), nullptr);
    EXPECT_EQ(board->getCpLabel()->getString(), "1234");
    draw();

    // The background's 20 x 20 frame centred on (150, 150).
    EXPECT_TRUE(isColour(pixel(145, 145), spritescreen::kRed));
    EXPECT_TRUE(isColour(pixel(158, 158), spritescreen::kRed));
    EXPECT_FALSE(isColour(pixel(135, 150), spritescreen::kRed));
    // Each 40 x 20 shadow box: the green quarter lands in the box's own outer corner.
    struct Corner {
        int x, y;
        bool left, top;
    };
    for (const Corner& c : {Corner{0, 0, true, true}, Corner{260, 0, false, true}, Corner{0, 300, true, false},
                            Corner{260, 300, false, false}}) {
        const int gx = c.x + (c.left ? 5 : 35);
        const int gy = c.y + (c.top ? 3 : 17);
        const int bx = c.x + (c.left ? 35 : 5);
        const int by = c.y + (c.top ? 17 : 3);
        EXPECT_TRUE(isColour(pixel(gx, gy), spritescreen::kGreen)) << c.x << "," << c.y;
        EXPECT_TRUE(isColour(pixel(bx, by), spritescreen::kBlue)) << c.x << "," << c.y;
    }
    // The CP icon at its natural size from the top left of "cp_area".
    EXPECT_TRUE(isColour(pixel(205, 405), spritescreen::kWhite));
    EXPECT_FALSE(isColour(pixel(215, 415), spritescreen::kWhite));
    // Four glyphs 8 points apart ending at the right edge of "cp_label", centred on y 450.
    EXPECT_TRUE(isColour(pixel(297, 450), spritescreen::kWhite));
    EXPECT_TRUE(isColour(pixel(270, 450), spritescreen::kWhite));
    EXPECT_FALSE(isColour(pixel(303, 450), spritescreen::kWhite));
    EXPECT_FALSE(isColour(pixel(262, 450), spritescreen::kWhite));
}

TEST_F(BoardCommonSceneTest, ExchangeQuestionCarriesThePointsAndAnswersAsPopup102)
{
    PieceData* piece = board->add({8, 3, 40, 0, 0, {}, {}, false});
    board->setCurrentPiece(piece);
    ConfirmScene* confirm = board->confirmRewardExchange();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(ParamList::shared()->getString("point"), "40");
    EXPECT_EQ(confirm->getPopupId(), BoardCommonScene::kExchangeConfirmPopupId);
    EXPECT_EQ(confirm->getOpener(), board);
    const ConfirmSettings& settings = confirm->getSettings();
    EXPECT_EQ(settings.message, "ZV_RB_REWARDBOARD_CONFIRM_EXCHANGE");  // no text table loaded
    EXPECT_EQ(settings.yesLabel, "middlebutton_label_yes.png");
    EXPECT_EQ(settings.noLabel, "middlebutton_label_no.png");
    EXPECT_EQ(settings.fontSize, 24);
    EXPECT_EQ(settings.messageAlignment, 1);
    EXPECT_TRUE(settings.mask);
    EXPECT_FALSE(settings.redYes);
    EXPECT_EQ(settings.layer, 70);
    // The board never ran: drop the push delay, whose action holds the board.
    board->stopAllActions();
}

}  // namespace

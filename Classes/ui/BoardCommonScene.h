#pragma once
// The shared base of the board screens (the summoned-beast boards and the reward board): a grid
// of pieces joined by link lines, where the player opens one piece at a time for its cost and
// the pieces it reaches light up and appear. The base runs the opening sequence and hears the
// sprite-animation events that end it: "open" opens the queued pieces, "appear" fades in the
// appearing ones. What a piece costs, where it sits on the grid, which pieces it leads to and
// what opening it means belong to the board screens, through the virtual operations below.

#include "Classes/app/GameScene.h"
#include "Classes/ui/SS5Player.h"

#include <vector>

class PieceData;
class BitmapLabelEx;
class ConfirmScene;

namespace engine {
class CCArray;
}

class BoardCommonScene : public GameScene, public ss::PlayerDelegate {
public:
    enum BoardState { kBoardIdle = 0, kBoardOpening = 2 };
    // Piece states the shared steps read.
    static constexpr int kPieceUnaffordable = 2;
    static constexpr int kPieceLearnable = 3;
    static constexpr int kPieceReachable = 4;
    static constexpr int kPieceHidden = 5;
    // The layer and z-order of the board animations.
    static constexpr int kBoardAnimationLayer = 3;
    static constexpr int kBoardAnimationZOrder = 255;

    BoardCommonScene();
    ~BoardCommonScene() override;

    // The board's pieces, in master-list order (retained by the scene).
    engine::CCArray* getPieces() const { return m_pieces; }
    void addPiece(PieceData* piece);
    PieceData* findPiece(int id) const;
    // 0 for a starting piece, else 1 + the depth of the last of its predecessors that is on the
    // board. A chain that loops back on itself counts as ending there.
    int getPieceDepth(PieceData* piece) const;
    // After `learnt` was learnt: every other piece that can be learnt now and costs more than
    // the points left turns unaffordable, its icon tinted red. Nothing without a piece.
    void refreshAffordablePieces(PieceData* learnt);

    // Opens the current piece: the count step, the opened id, the piece marked opened, the
    // points label, the learning animation; the board then waits for its "open" event.
    void openSelectedPiece();
    void lightLinks();
    // Queues the piece's reachable neighbours for opening and tints the link lines towards the
    // shown ones white; hidden neighbours are passed over.
    void lightLinksOf(PieceData* piece);
    // A one-shot appear animation at every piece queued to appear.
    void playAppearAnimations();
    // Loads the learning animation under "learning" + the piece's id and plays it once at the
    // piece; with `withSound` the system cue 21 plays.
    ss::Player* playLearningAnimation(PieceData* piece, bool withSound);
    // The animation events: "open" and "appear"; any other name is ignored.
    void onAnimationUserData(const std::string& name);
    void onUserData(ss::Player* player, const std::string& text, int frame) override;

    int getBoardState() const { return m_boardState; }
    void setBoardState(int state) { m_boardState = state; }
    PieceData* getCurrentPiece() const { return m_currentPiece; }
    void setCurrentPiece(PieceData* piece);
    engine::CCArray* getToOpen() const { return m_toOpen; }
    engine::CCArray* getToAppear() const { return m_toAppear; }
    const std::vector<int>& getOpenedIds() const { return m_openedIds; }
    int getCountStep() const { return m_countStep; }
    int getRemainingPoints() const { return m_remainingPoints; }
    void setRemainingPoints(int points) { m_remainingPoints = points; }

    // The count-down step of a cost: 1 below 10, else a tenth of the cost.
    static int countStepForCost(int cost);
    // The direction code of a link from (x, y) to (nx, ny) on the grid: bit 3 left, bit 1
    // right, bit 0 up (smaller y), bit 2 down.
    static int linkDirectionCode(int x, int y, int nx, int ny);

protected:
    // What the board screens answer for their pieces.
    virtual bool canOpenPiece(PieceData*) { return true; }
    virtual void onPieceOpened(PieceData*) {}
    virtual void markPieceOpened(PieceData*) {}
    virtual void refreshPointsLabel() {}
    virtual int getPieceCost(PieceData*) const { return 0; }
    virtual bool isStartPiece(PieceData*) const { return false; }
    // The pieces the piece's master lists as leading to it, in list order.
    virtual std::vector<int> getPredecessorIds(PieceData*) const { return {}; }
    // The pieces the piece's master lists as its neighbours.
    virtual std::vector<int> getNeighbourIds(PieceData*) const { return {}; }
    // The piece's grid cell.
    virtual void getGridPosition(PieceData*, int& x, int& y) const { x = y = 0; }
    virtual bool shouldResetAfterOpen() const { return true; }
    virtual void resetState() { m_boardState = kBoardIdle; }

private:
    int pieceDepth(PieceData* piece, std::vector<int>& visiting) const;

    int m_boardState = kBoardIdle;
    PieceData* m_currentPiece = nullptr;  // retained
    engine::CCArray* m_pieces = nullptr;
    engine::CCArray* m_toOpen = nullptr;
    engine::CCArray* m_toAppear = nullptr;
    std::vector<int> m_openedIds;
    int m_countStep = 1;
    int m_remainingPoints = 0;

public:
    // The popup id of the reward board's exchange question.
    static constexpr int kExchangeConfirmPopupId = 102;

    // The summon-board frame from the sheet "image/ui/beast/summon.png": the background centred
    // on "piece_area" (layer 2), the four corner shadows mirrored into "shadow_lt/rt/lb/rb" and
    // the CP icon at "cp_area" (layer 4), the CP value right-aligned in "cp_label" in bitmap
    // font 16 (layer 4, kept by the scene to update later).
    void buildBoardFrame();
    BitmapLabelEx* getCpLabel() const { return m_cpLabel.get(); }
    // Puts the points to spend into the text parameters under "point" and asks whether to
    // exchange (popup 102); the answer comes back through the confirm handlers.
    ConfirmScene* confirmRewardExchange();

protected:
    // The frame name of the CP icon and the value shown beside it.
    virtual std::string getCpIconImage() const { return std::string(); }
    virtual int getCpValue() const { return m_remainingPoints; }
    // The points an exchange spends: the current piece's cost.
    virtual int getExchangePoints() const { return m_currentPiece ? getPieceCost(m_currentPiece) : 0; }

private:
    Retained<BitmapLabelEx> m_cpLabel;
};

#pragma once
// The run-time record of one piece of a board screen (the beast board and the trade board):
// the piece's id, the states the screen computed, its node tag, its master record, the ids of
// the pieces that link to it, its display nodes and its points on the board. The board screens
// keep the piece's image in node 1, its frame in node 2, its icon in node 3, its text label in
// node 4 and its number label in node 5, and its link lines by direction code.

#include "engine/CCGeometry.h"
#include "engine/CCObject.h"

#include <map>
#include <vector>

namespace engine {
class CCNode;
}

class PieceData : public engine::CCObject {
public:
    PieceData() = default;
    // Releases node 5 and the master record; the other nodes are plain references.
    ~PieceData() override;

    virtual int getPieceId() const { return pieceId; }
    virtual void setPieceId(int id) { pieceId = id; }
    virtual int getState() const { return state; }
    virtual void setState(int value) { state = value; }
    virtual int getTag() const { return tag; }
    virtual void setTag(int value) { tag = value; }
    virtual int getSubState() const { return subState; }
    virtual void setSubState(int value) { subState = value; }
    virtual engine::CCObject* getPieceMst() const { return pieceMst; }
    // Retains the new record before releasing the one it replaces.
    virtual void setPieceMst(engine::CCObject* record);
    virtual std::vector<int>& getLinkedPieceIds() { return linkedPieceIds; }
    virtual engine::CCObject* getNode1() const { return node1; }
    virtual void setNode1(engine::CCObject* node) { node1 = node; }
    virtual engine::CCObject* getNode2() const { return node2; }
    virtual void setNode2(engine::CCObject* node) { node2 = node; }
    virtual engine::CCObject* getNode3() const { return node3; }
    virtual void setNode3(engine::CCObject* node) { node3 = node; }
    virtual engine::CCObject* getNode4() const { return node4; }
    virtual void setNode4(engine::CCObject* node) { node4 = node; }
    virtual engine::CCObject* getNode5() const { return node5; }
    // Node 5 is owned: retained here, released when replaced or when the record goes.
    virtual void setNode5(engine::CCObject* node);
    virtual const engine::CCPoint& getPosition() const { return position; }
    virtual void setPosition(const engine::CCPoint& point) { position = point; }
    virtual const engine::CCPoint& getPosition2() const { return position2; }
    virtual void setPosition2(const engine::CCPoint& point) { position2 = point; }

    void addLinkedPieceId(int id) { linkedPieceIds.push_back(id); }

    // The link line drawn towards a neighbour, by direction code (plain references).
    void setLinkLine(int directionCode, engine::CCNode* line);
    engine::CCNode* getLinkLine(int directionCode) const;
    const std::map<int, engine::CCNode*>& getLinkLines() const { return linkLines; }
    // The piece's display nodes (and with `withLinks` its link lines) go transparent and fade
    // in over a third of a second.
    void fadeIn(bool withLinks);

private:
    int pieceId = 0;
    int state = 0;
    int tag = -1;
    int subState = 0;
    engine::CCObject* pieceMst = nullptr;
    std::vector<int> linkedPieceIds;
    engine::CCObject* node1 = nullptr;
    engine::CCObject* node2 = nullptr;
    engine::CCObject* node3 = nullptr;
    engine::CCObject* node4 = nullptr;
    engine::CCObject* node5 = nullptr;
    engine::CCPoint position;
    engine::CCPoint position2;
    std::map<int, engine::CCNode*> linkLines;
};

#include "Classes/util/PieceData.h"

#include "engine/CCNode.h"
#include "engine/CCRGBAProtocol.h"
#include "engine/actions/CCActionProperty.h"

namespace {

constexpr float kPieceDataFadeSeconds = 0.33333334f;

void pieceDataFadeNode(engine::CCObject* object)
{
    auto* node = dynamic_cast<engine::CCNode*>(object);
    auto* colour = dynamic_cast<engine::CCRGBAProtocol*>(object);
    if (node == nullptr || colour == nullptr) return;
    colour->setOpacity(0);
    node->runAction(engine::CCFadeIn::create(kPieceDataFadeSeconds));
}

}  // namespace

PieceData::~PieceData()
{
    if (node5) node5->release();
    if (pieceMst) pieceMst->release();
}

void PieceData::setPieceMst(engine::CCObject* record)
{
    if (record == pieceMst) return;
    if (record) record->retain();
    if (pieceMst) pieceMst->release();
    pieceMst = record;
}

void PieceData::setNode5(engine::CCObject* node)
{
    if (node == node5) return;
    if (node) node->retain();
    if (node5) node5->release();
    node5 = node;
}

void PieceData::setLinkLine(int directionCode, engine::CCNode* line)
{
    if (line)
        linkLines[directionCode] = line;
    else
        linkLines.erase(directionCode);
}

engine::CCNode* PieceData::getLinkLine(int directionCode) const
{
    auto it = linkLines.find(directionCode);
    return it == linkLines.end() ? nullptr : it->second;
}

void PieceData::fadeIn(bool withLinks)
{
    for (engine::CCObject* node : {node1, node2, node3, node4, node5}) pieceDataFadeNode(node);
    if (withLinks)
        for (const auto& line : linkLines) pieceDataFadeNode(line.second);
}

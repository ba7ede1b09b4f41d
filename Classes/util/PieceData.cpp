#include "Classes/util/PieceData.h"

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

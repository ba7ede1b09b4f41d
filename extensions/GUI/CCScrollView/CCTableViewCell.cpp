#include "extensions/GUI/CCScrollView/CCTableViewCell.h"

namespace engine::extension {

CCTableViewCell* CCTableViewCell::create()
{
    CCTableViewCell* cell = new CCTableViewCell();
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

void CCTableViewCell::setObjectID(unsigned int objectID) { m_idx = objectID; }

unsigned int CCTableViewCell::getObjectID() { return m_idx; }

} // namespace engine::extension

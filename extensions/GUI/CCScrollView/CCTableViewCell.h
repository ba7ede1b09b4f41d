#pragma once
// A node shown as one row (or column) of a table view; its id is its index in the table.

#include "engine/CCNode.h"
#include "extensions/GUI/CCScrollView/CCSorting.h"

namespace engine::extension {

class CCTableViewCell : public CCNode, public CCSortableObject {
public:
    static CCTableViewCell* create();

    void setObjectID(unsigned int objectID) override;
    unsigned int getObjectID() override;

    unsigned int getIdx() const { return m_idx; }
    void setIdx(unsigned int idx) { m_idx = idx; }
    // Marks the cell as showing no index (it waits for reuse).
    void reset() { m_idx = kCCInvalidIndex; }

private:
    unsigned int m_idx = kCCInvalidIndex;
};

} // namespace engine::extension

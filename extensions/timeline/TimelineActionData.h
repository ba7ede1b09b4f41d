#pragma once

// The mark that binds a node to the timelines of an action: a node whose user object is one of
// these takes part in every timeline of the same action tag.

#include "engine/CCObject.h"

namespace studio::timeline {

class TimelineActionData : public engine::CCObject {
public:
    /// A new autoreleased mark holding the tag.
    static TimelineActionData* create(int actionTag);

    virtual void setActionTag(int actionTag) { m_actionTag = actionTag; }
    virtual int getActionTag() const { return m_actionTag; }
    virtual bool init(int actionTag);

private:
    int m_actionTag = 0;
};

}  // namespace studio::timeline

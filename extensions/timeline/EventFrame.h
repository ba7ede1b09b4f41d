#pragma once

#include "extensions/timeline/Frame.h"

#include <string>

namespace studio::timeline {

/// Hands itself to the action's frame-event listener when entered.
class EventFrame : public Frame {
public:
    static EventFrame* create();

    void onEnter(Frame* nextFrame) override;
    Frame* clone() override;

    void setEvent(const std::string& event) { m_event = event; }
    const std::string& getEvent() const { return m_event; }

private:
    std::string m_event;
};

}  // namespace studio::timeline

#pragma once

// One trigger of a scene file: the events that fire it, the conditions of which one must hold
// (none: always), and the actions that then run. Conditions and actions are made by class name
// through the object factory; a name that makes no condition or action is left out.

#include "engine/CCObject.h"

#include <rapidjson/document.h>

#include <vector>

namespace engine {
class CCArray;
}

namespace engine::extension {

class BinaryLayoutLoader;
class BinaryLayoutNode;

class TriggerObj : public CCObject {
public:
    /// A new autoreleased trigger (id all bits set, enabled), or null when init fails.
    static TriggerObj* create();
    ~TriggerObj() override;

    virtual bool init();
    /// True when disabled or without conditions; otherwise whether one condition holds, asked
    /// in order until one does.
    virtual bool detect();
    /// Runs every action in order, when enabled.
    virtual void done();
    /// Lets every condition and action clear itself and empties both lists.
    virtual void removeAll();
    virtual void loadFromJson(const rapidjson::Value& json);
    virtual void loadFromBinary(BinaryLayoutLoader* loader, BinaryLayoutNode* node);

    unsigned int getId() const { return m_id; }
    /// The events (each >= 0) in file order.
    const std::vector<int>& getEvents() const { return m_events; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }
    CCArray* getConditions() const { return m_conditions; }
    CCArray* getActions() const { return m_actions; }

private:
    TriggerObj() = default;

    /// A condition or action of the named class, or null when the class makes none of that kind.
    template <class Base>
    static Base* createByName(const char* className);

    CCArray* m_conditions = nullptr;
    CCArray* m_actions = nullptr;
    unsigned int m_id = 0xFFFFFFFFu;
    bool m_enabled = true;
    std::vector<int> m_events;
};

}  // namespace engine::extension

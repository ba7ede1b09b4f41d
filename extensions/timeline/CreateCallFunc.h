#pragma once

// What the frame and node creators share: a target object (retained while the creator lives)
// and its member operation that makes a product (a key frame, a node) from a JSON object. Each
// creator is its own class deriving from this one, so that it can be named and forward declared.

#include "engine/CCObject.h"

#include <rapidjson/document.h>

namespace studio::timeline {

template <typename Creator, typename Product>
class CreateCallFunc : public engine::CCObject {
public:
    /// A member operation of the target making a product from its JSON object.
    typedef Product* (engine::CCObject::*Selector)(const rapidjson::Value&);

    /// Null without a target or operation; otherwise a new autoreleased creator.
    static Creator* create(engine::CCObject* target, Selector func)
    {
        if (target == nullptr || func == nullptr) {
            return nullptr;
        }
        auto* creator = new Creator();
        creator->m_target = target;
        creator->m_func = func;
        target->retain();
        creator->autorelease();
        return creator;
    }

    ~CreateCallFunc() override { CC_SAFE_RELEASE(m_target); }

    Product* call(const rapidjson::Value& json) const { return (m_target->*m_func)(json); }

protected:
    CreateCallFunc() = default;

private:
    engine::CCObject* m_target = nullptr;
    Selector m_func = nullptr;
};

}  // namespace studio::timeline

#ifndef TESTS_ENGINE_BASE_TESTOBJECTS_H
#define TESTS_ENGINE_BASE_TESTOBJECTS_H

#include <string>

#include <gtest/gtest.h>

#include "engine/CCArray.h"
#include "engine/CCAutoreleasePool.h"
#include "engine/CCObject.h"

namespace testobjects {

// An object that reports its destruction through a flag it is given.
class Tracked : public engine::CCObject {
public:
    explicit Tracked(bool* destroyed = nullptr) : m_destroyed(destroyed) {}
    ~Tracked() override
    {
        if (m_destroyed != nullptr) {
            *m_destroyed = true;
        }
    }

private:
    bool* m_destroyed;
};

// A copyable text object, equal by content.
class Text : public engine::CCObject {
public:
    explicit Text(std::string s) : value(std::move(s)) {}
    engine::CCObject* copyWithZone(engine::CCZone*) override { return new Text(value); }
    bool isEqual(const engine::CCObject* other) override
    {
        const Text* t = dynamic_cast<const Text*>(other);
        return t != nullptr && t->value == value;
    }
    std::string value;
};

// Every test starts and ends without a pool manager, so no pool outlives it.
class PoolTest : public ::testing::Test {
protected:
    void SetUp() override { engine::CCPoolManager::purgePoolManager(); }
    void TearDown() override { engine::CCPoolManager::purgePoolManager(); }
    engine::CCPoolManager* manager() { return engine::CCPoolManager::sharedPoolManager(); }
};

} // namespace testobjects

#endif

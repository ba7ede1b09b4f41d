#ifndef TESTS_ENGINE_BASE_TESTOBJECTS_H
#define TESTS_ENGINE_BASE_TESTOBJECTS_H

#include <string>

#include <gtest/gtest.h>

#include <vector>

#include "engine/CCArray.h"
#include "engine/CCAutoreleasePool.h"
#include "engine/CCDataVisitor.h"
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

// An object that appends its number to a log when it is destroyed.
class Ordered : public engine::CCObject {
public:
    Ordered(std::vector<int>* log, int n) : m_log(log), m_n(n) {}
    ~Ordered() override { m_log->push_back(m_n); }

private:
    std::vector<int>* m_log;
    int m_n;
};

// A visitor that logs each visit it gets as "kind;".
class LoggingVisitor : public engine::CCDataVisitor {
public:
    using engine::CCDataVisitor::visit;
    std::string log;
    void visitObject(const engine::CCObject*) override { log += "object;"; }
    void visit(const engine::CCBool*) override { log += "bool;"; }
    void visit(const engine::CCInteger*) override { log += "integer;"; }
    void visit(const engine::CCFloat*) override { log += "float;"; }
    void visit(const engine::CCDouble*) override { log += "double;"; }
    void visit(const engine::CCString*) override { log += "string;"; }
    void visit(const engine::CCDictionary*) override { log += "dictionary;"; }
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

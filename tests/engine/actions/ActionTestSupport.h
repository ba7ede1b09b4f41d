#ifndef TESTS_ENGINE_ACTIONS_ACTIONTESTSUPPORT_H
#define TESTS_ENGINE_ACTIONS_ACTIONTESTSUPPORT_H

#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/CCAutoreleasePool.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"

namespace actiontest {

using Trace = std::vector<std::string>;

inline std::string fmt(const char* name, float t)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s %.4g", name, static_cast<double>(t));
    return buf;
}

// An interval action that writes its starts, updates (with the progress) and stops into a
// shared trace, as "A start", "A 0.25", "A stop". Its reverse is a probe named "A'".
class Probe : public engine::CCActionInterval {
public:
    static Probe* create(const std::string& name, float duration, Trace* trace)
    {
        Probe* p = new Probe(name, trace);
        p->initWithDuration(duration);
        p->autorelease();
        return p;
    }
    engine::CCObject* copyWithZone(engine::CCZone* pZone) override
    {
        Probe* p = new Probe(m_name, m_trace);
        engine::CCZone zone(p);
        engine::CCActionInterval::copyWithZone(&zone);
        (void)pZone;
        return p;
    }
    void startWithTarget(engine::CCNode* target) override
    {
        engine::CCActionInterval::startWithTarget(target);
        m_trace->push_back(m_name + " start");
    }
    void stop() override
    {
        m_trace->push_back(m_name + " stop");
        engine::CCActionInterval::stop();
    }
    void update(float t) override
    {
        m_trace->push_back(fmt(m_name.c_str(), t));
        last = t;
    }
    engine::CCFiniteTimeAction* reverse() override { return create(m_name + "'", m_fDuration, m_trace); }

    float last = -1.0f;

private:
    Probe(std::string name, Trace* trace) : m_name(std::move(name)), m_trace(trace) {}
    std::string m_name;
    Trace* m_trace;
};

// An interval action that cannot be reversed.
class OneWay : public engine::CCActionInterval {
public:
    static OneWay* create(float duration)
    {
        OneWay* p = new OneWay();
        p->initWithDuration(duration);
        p->autorelease();
        return p;
    }
};

// An instant action that writes "name fired" into the trace each time it has its effect.
class Fire : public engine::CCActionInstant {
public:
    static Fire* create(const std::string& name, Trace* trace)
    {
        Fire* f = new Fire(name, trace);
        f->autorelease();
        return f;
    }
    engine::CCObject* copyWithZone(engine::CCZone*) override { return new Fire(m_name, m_trace); }
    void update(float) override { m_trace->push_back(m_name + " fired"); }

private:
    Fire(std::string name, Trace* trace) : m_name(std::move(name)), m_trace(trace) {}
    std::string m_name;
    Trace* m_trace;
};

// Drives an action the way the action manager does: start, then per delta time one step
// followed by stop once it is done. Returns the number of steps taken.
inline int drive(engine::CCAction* action, std::initializer_list<float> dts)
{
    action->startWithTarget(nullptr);
    int steps = 0;
    for (float dt : dts) {
        action->step(dt);
        ++steps;
        if (action->isDone()) {
            action->stop();
            break;
        }
    }
    return steps;
}

// Every test runs inside its own autorelease pool, emptied at the end.
class ActionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::CCPoolManager::purgePoolManager();
        engine::CCPoolManager::sharedPoolManager()->push();
    }
    void TearDown() override { engine::CCPoolManager::purgePoolManager(); }

    Trace trace;
};

} // namespace actiontest

#endif

#pragma once
// A counter that recovers one point per fixed interval of real time up to a maximum (the
// colosseum and event orbs). The server sends the count, the maximum and the seconds of
// recovery left; between answers `update` advances the counter from the device clock.

#include <cstdint>

class UserPointBase {
public:
    // kind: 0 action points, 1 and 2 colosseum orbs, 3 event orbs.
    explicit UserPointBase(int kind) : m_kind(kind) {}
    virtual ~UserPointBase() = default;

    virtual void reset();
    // Advances the counter to the device clock's now.
    virtual void update();
    // The recovery interval of the kind, from the master-data constants; 0 for other kinds.
    virtual int getRecoverySeconds();

    virtual int getCount() const { return m_count; }
    virtual void setCount(int value) { m_count = value; }
    virtual int getMaxCount() const { return m_maxCount; }
    virtual void setMaxCount(int value) { m_maxCount = value; }
    virtual int getRemainSeconds() const { return m_remainSeconds; }
    virtual void setRemainSeconds(int value) { m_remainSeconds = value; }
    virtual std::int64_t getUpdatedAt() const { return m_updatedAt; }
    virtual void setUpdatedAt(std::int64_t value) { m_updatedAt = value; }

    int getKind() const { return m_kind; }

    // The recovery rule on any set of counter fields (the team's energy uses it on its own):
    // the remaining seconds count down to the full counter, and a point is gained each time
    // they cross a multiple of the interval; a full counter has no time left. Computed in one
    // step, however much time has passed. A clock that went back only moves `updatedAt`.
    static void advance(int& count, int maxCount, int& remainSeconds, std::int64_t& updatedAt, int interval,
                        std::int64_t now);

private:
    int m_count = 0;
    int m_maxCount = 0;
    int m_remainSeconds = 0;
    std::int64_t m_updatedAt = 0;
    int m_kind = 0;
};

// The event orbs: their own recovery interval.
class UserPointEventOrb : public UserPointBase {
public:
    UserPointEventOrb() : UserPointBase(3) {}
    int getRecoverySeconds() override;
};

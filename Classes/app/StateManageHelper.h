#pragma once
// The small state holder that screens and records embed to run their step-by-step flows: a step
// counter, the current state and the state requested for the next step (-1: none).

class StateManageHelper {
public:
    static constexpr int kNoState = -1;

    StateManageHelper() = default;
    StateManageHelper(const StateManageHelper&) = default;
    StateManageHelper& operator=(const StateManageHelper&) = default;
    virtual ~StateManageHelper() = default;

    virtual int getState() const { return m_state; }
    virtual int getNextState() const { return m_nextState; }

    void setState(int state) { m_state = state; }
    // Requests `state` for the next step.
    void setNextState(int state) { m_nextState = state; }
    // Makes the requested state current and clears the request; false when none was requested.
    bool advance()
    {
        if (m_nextState == kNoState)
            return false;
        m_state = m_nextState;
        m_nextState = kNoState;
        m_counter = 0;
        return true;
    }
    int getCounter() const { return m_counter; }
    void setCounter(int counter) { m_counter = counter; }
    void countUp() { ++m_counter; }

private:
    int m_counter = 0;
    int m_state = 0;
    int m_nextState = kNoState;
};

#pragma once
// The application's idle timer: while it is disabled the screen does not dim or lock. Here it
// only keeps the state and counts the changes, so that tests can see what the game asked.

namespace platform {

class IdleTimer {
public:
    static IdleTimer& shared();

    void setDisabled(bool disabled);
    bool isDisabled() const { return m_disabled; }
    // How many times the state was set (also to the value it had).
    int changeCount() const { return m_changes; }
    void reset();

private:
    bool m_disabled = false;
    int m_changes = 0;
};

}  // namespace platform

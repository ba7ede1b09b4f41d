#pragma once
// The system's in-app review prompt (systems from 10.3). The prompt is only counted here: the
// system decides on its own whether it shows, and the app hears nothing back.

namespace platform {

class StoreReview {
public:
    static StoreReview& shared();

    void requestReview() { ++m_requests; }
    int requests() const { return m_requests; }
    void reset() { m_requests = 0; }

private:
    int m_requests = 0;
};

}  // namespace platform

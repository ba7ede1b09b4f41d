#pragma once
// One advertising placement, independent of the service: its SDK placement name, its show
// policy (1 once per process, 2 without limit, any other value never requested) and the
// state the SDK's callbacks write.

#include <string>

class zvBaseAd {
public:
    zvBaseAd(int showPolicy, const std::string& placementName);
    virtual ~zvBaseAd() = default;

    virtual void requestContent() = 0;
    virtual bool showContent() = 0;
    virtual void setState(int state) { m_state = state; }
    virtual int getState() const { return m_state; }
    virtual void setContentReady(bool ready) { m_contentReady = ready; }
    virtual bool isContentReady() const { return m_contentReady; }
    virtual std::string getPlacementName() const { return m_placementName; }
    // Whether a request may be made: policy 1 until shown once, policy 2 always.
    virtual void updateAvailability();

    int getShowPolicy() const { return m_showPolicy; }
    int getShownCount() const { return m_shownCount; }
    bool isAvailable() const { return m_available; }

protected:
    std::string m_placementName;
    int m_showPolicy = 0;
    int m_state = 0;
    int m_shownCount = 0;
    bool m_available = false;
    bool m_contentReady = false;
};

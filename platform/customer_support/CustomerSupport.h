#pragma once
// The customer-support SDK: install, language, campaign properties, the rate-the-app alert,
// login, the campaign inbox and FAQ sections. Every call is recorded as a line of text (the API
// key never: install records only that a key came). The rate alert's completion is held until
// a test fires it with a result. Main thread only.

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace platform {

class CustomerSupport {
public:
    using RateAlertCompletion = std::function<void(int result)>;

    static CustomerSupport& shared();

    /// Recorded as "install:<domain>:<appId>:<k=v;...>" ("install+key:..." when `hasKey`: an API
    /// key was handed over), options in key order.
    void install(bool hasKey, const std::string& domain, const std::string& appId,
                 const std::map<std::string, std::string>& options);
    bool isInstalled() const { return m_installed; }
    void setSdkLanguage(const std::string& code) { m_calls.push_back("language:" + code); }
    void addBoolProperty(const std::string& name, bool value)
    {
        m_calls.push_back("property:" + name + "=" + (value ? "1" : "0"));
    }
    void showRateAlert(const std::string& address, RateAlertCompletion completion);
    void setUserIdentifier(const std::string& id) { m_calls.push_back("user:" + id); }
    void login(const std::string& id, const std::string& name, const std::string& email)
    {
        m_calls.push_back("login:" + id + "|" + name + "|" + email);
    }
    /// Options as "k=v;..." in key order.
    void showInbox(const std::string& options) { m_calls.push_back("inbox:" + options); }
    void showFaqs() { m_calls.push_back("faqs"); }
    void showFaqSection(const std::string& sectionId, const std::string& options)
    {
        m_calls.push_back("faq:" + sectionId + ":" + options);
    }

    const std::vector<std::string>& calls() const { return m_calls; }
    /// Test control: the service closes its rate alert with the result; false when none is open.
    bool fireRateAlert(int result);
    void reset();

private:
    std::vector<std::string> m_calls;
    RateAlertCompletion m_pendingRate;
    bool m_installed = false;
};

}  // namespace platform

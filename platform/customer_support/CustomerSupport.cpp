#include "platform/customer_support/CustomerSupport.h"

#include <utility>

namespace platform {

CustomerSupport& CustomerSupport::shared()
{
    static CustomerSupport support;
    return support;
}

void CustomerSupport::install(bool hasKey, const std::string& domain, const std::string& appId,
                              const std::map<std::string, std::string>& options)
{
    std::string line = std::string("install") + (hasKey ? "+key" : "") + ":" + domain + ":" + appId + ":";
    for (const auto& [key, value] : options)
        line += key + "=" + value + ";";
    m_calls.push_back(line);
    m_installed = true;
}

void CustomerSupport::showRateAlert(const std::string& address, RateAlertCompletion completion)
{
    m_calls.push_back("rate:" + address);
    m_pendingRate = std::move(completion);
}

bool CustomerSupport::fireRateAlert(int result)
{
    if (!m_pendingRate)
        return false;
    RateAlertCompletion completion = std::move(m_pendingRate);
    m_pendingRate = nullptr;
    completion(result);
    return true;
}

void CustomerSupport::reset()
{
    m_calls.clear();
    m_pendingRate = nullptr;
    m_installed = false;
}

}  // namespace platform

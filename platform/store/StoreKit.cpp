#include "platform/store/StoreKit.h"

#include <algorithm>

namespace platform {

StoreKit& StoreKit::shared()
{
    static StoreKit store;
    return store;
}

void StoreKit::addTransactionObserver(StorePaymentObserver* observer)
{
    m_calls.push_back("observe");
    if (observer && std::find(m_observers.begin(), m_observers.end(), observer) == m_observers.end())
        m_observers.push_back(observer);
}

void StoreKit::removeTransactionObserver(StorePaymentObserver* observer)
{
    m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), observer), m_observers.end());
}

void StoreKit::finishTransaction(const std::string& transactionId)
{
    m_calls.push_back("finish:" + transactionId);
    auto it = std::find_if(m_transactions.begin(), m_transactions.end(),
                           [&](const StoreTransaction& t) { return t.transactionId == transactionId; });
    if (it != m_transactions.end()) m_transactions.erase(it);
}

void StoreKit::requestProducts(const std::vector<std::string>& productIds)
{
    m_calls.push_back("products:" + std::to_string(productIds.size()));
    m_productRequests.push_back(productIds);
}

void StoreKit::notifyObservers()
{
    const std::vector<StoreTransaction> current = m_transactions;
    for (StorePaymentObserver* observer : std::vector<StorePaymentObserver*>(m_observers))
        observer->updatedTransactions(current);
}

void StoreKit::reset()
{
    m_observers.clear();
    m_transactions.clear();
    m_productRequests.clear();
    m_calls.clear();
    m_receipt.clear();
}

}  // namespace platform

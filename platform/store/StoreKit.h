#pragma once
// The store's payment queue and product requests. Here the queue holds the transactions a
// test puts into it, the observers are only kept, and product requests are recorded (a test
// answers them through the product table of the game). Every call is recorded in order.
// Main thread only; nothing runs by itself.

#include <string>
#include <vector>

namespace platform {

enum class StoreTransactionState { Purchasing, Purchased, Failed, Restored, Deferred };

struct StoreTransaction {
    std::string transactionId;
    std::string productId;
    StoreTransactionState state = StoreTransactionState::Purchasing;
};

/// Hears the queue's transaction changes.
class StorePaymentObserver {
public:
    virtual ~StorePaymentObserver() = default;
    virtual void updatedTransactions(const std::vector<StoreTransaction>& transactions) = 0;
};

class StoreKit {
public:
    static StoreKit& shared();

    // ---- The default payment queue -----------------------------------------------------
    /// Recorded as "observe"; an observer already kept is not kept twice.
    void addTransactionObserver(StorePaymentObserver* observer);
    void removeTransactionObserver(StorePaymentObserver* observer);
    std::size_t observerCount() const { return m_observers.size(); }
    /// The transactions still in the queue, in queue order.
    const std::vector<StoreTransaction>& transactions() const { return m_transactions; }
    /// Takes the transaction out of the queue (recorded as "finish:<transaction id>").
    void finishTransaction(const std::string& transactionId);
    /// The application's store receipt (empty when the device has none).
    const std::string& appReceipt() const { return m_receipt; }

    // ---- Product requests ----------------------------------------------------------------
    /// Recorded as "products:<count>"; the ids are kept for the test.
    void requestProducts(const std::vector<std::string>& productIds);
    const std::vector<std::vector<std::string>>& productRequests() const { return m_productRequests; }

    // ---- Test controls --------------------------------------------------------------------
    void addTransaction(const StoreTransaction& transaction) { m_transactions.push_back(transaction); }
    /// Tells every observer about the queue's transactions.
    void notifyObservers();
    void setAppReceipt(const std::string& receipt) { m_receipt = receipt; }
    const std::vector<std::string>& calls() const { return m_calls; }
    void reset();

private:
    std::vector<StorePaymentObserver*> m_observers;
    std::vector<StoreTransaction> m_transactions;
    std::vector<std::vector<std::string>> m_productRequests;
    std::vector<std::string> m_calls;
    std::string m_receipt;
};

}  // namespace platform

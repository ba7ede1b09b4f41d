#pragma once
// The store's payment-queue observer. The login screen makes one, lets it observe the queue for
// the rest of the process and has it recover the purchases still in the queue. Least form: a
// purchased transaction becomes the pending-purchase record of UserInfo (product, transaction,
// receipt) and is finished; reporting it to the server comes with the purchase screens.
// Main thread only.

#include "platform/store/StoreKit.h"

#include <vector>

class PaymentUtil : public platform::StorePaymentObserver {
public:
    PaymentUtil() = default;
    ~PaymentUtil() override;

    // Registers this object as the payment queue's observer (the name is the store bridge's).
    void addObjsever();
    // Every purchased transaction of the queue, in queue order, is recorded and finished;
    // transactions in other states stay for the observer.
    void checkIncompleteTransactions();
    void updatedTransactions(const std::vector<platform::StoreTransaction>& transactions) override;

    // The pending-purchase record of UserInfo filled from the transaction.
    static void processPurchase(const platform::StoreTransaction& transaction);

private:
    bool m_observing = false;
};

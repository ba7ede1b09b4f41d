#include "Classes/shop/PaymentUtil.h"

#include "Classes/net/UserInfo.h"

PaymentUtil::~PaymentUtil()
{
    if (m_observing) platform::StoreKit::shared().removeTransactionObserver(this);
}

void PaymentUtil::addObjsever()
{
    platform::StoreKit::shared().addTransactionObserver(this);
    m_observing = true;
}

void PaymentUtil::checkIncompleteTransactions()
{
    platform::StoreKit& store = platform::StoreKit::shared();
    const std::vector<platform::StoreTransaction> queued = store.transactions();
    for (const platform::StoreTransaction& transaction : queued) {
        if (transaction.state != platform::StoreTransactionState::Purchased) continue;
        processPurchase(transaction);
        store.finishTransaction(transaction.transactionId);
    }
}

void PaymentUtil::updatedTransactions(const std::vector<platform::StoreTransaction>& transactions)
{
    // Only the first purchased transaction of one call is taken; the others stay in the queue
    // and are recovered at the next start.
    for (const platform::StoreTransaction& transaction : transactions) {
        if (transaction.state != platform::StoreTransactionState::Purchased) continue;
        processPurchase(transaction);
        platform::StoreKit::shared().finishTransaction(transaction.transactionId);
        return;
    }
}

void PaymentUtil::processPurchase(const platform::StoreTransaction& transaction)
{
    UserInfo* user = UserInfo::shared();
    user->setPurchaseProductId(transaction.productId);
    user->setPurchaseTransactionId(transaction.transactionId);
    user->setPurchaseReceipt(platform::StoreKit::shared().appReceipt());
}

#include "Classes/net/EventTracker.h"

#include "Classes/util/LogSink.h"

#include <cstdio>

std::string EventTracker::receiptTail(const std::string& text)
{
    return text.size() <= 4 ? text : text.substr(text.size() - 4);
}

bool EventTracker::checkRevenue(const RevenueInfo& revenue)
{
    if (!revenue.productId.empty() && !revenue.receipt.empty() && revenue.quantity > 0 && revenue.price > 0.0)
        return true;
    char line[512];
    std::snprintf(line, sizeof line,
                  "[ERROR] Trying to log revenue event with invalid parameters. productId: %s, quantity: %d, "
                  "price: %f, receipt: %s",
                  revenue.productId.c_str(), revenue.quantity, revenue.price, receiptTail(revenue.receipt).c_str());
    LogSink::breadcrumb(line);
    return false;
}

#pragma once
// Buys items of a shop, in the least form the town shop needs: the shop value (the town id for
// a town shop), the purchase text (entries "kind:id:count" joined by ",") and the total gil.

#include "Classes/net/requests/BaseRequest.h"

#include <string>

class ItemBuyRequest : public BaseRequest {
public:
    ItemBuyRequest() = default;
    const char* getRequestId() override { return "sxK2HG6T"; }
    const char* getUrlPath() override { return "/actionSymbol/oQrAys71.php"; }
    // The common groups, then "2aciVI9Y".
    void buildParams() override;

    virtual int getShopValue() const { return shopValue; }
    virtual void setShopValue(int value) { shopValue = value; }
    virtual const std::string& getPurchaseText() const { return purchaseText; }
    virtual void setPurchaseText(const std::string& value) { purchaseText = value; }
    virtual int getTotalGil() const { return totalGil; }
    virtual void setTotalGil(int value) { totalGil = value; }

private:
    int shopValue = 0;
    std::string purchaseText;
    int totalGil = 0;
};

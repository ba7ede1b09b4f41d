#pragma once
// Executes a gacha. The gacha screens build its own group; this class sends the common groups
// and, for a gacha bought through the store, the purchase data.

#include "Classes/net/requests/BaseRequest.h"

// The cost kind of a gacha paid through the store.
constexpr int kGachaStoreCostKind = 9999;

class GachaExeRequest : public BaseRequest {
public:
    GachaExeRequest() = default;
    const char* getRequestId() override { return "9fVIioy1"; }
    const char* getUrlPath() override { return "/actionSymbol/oC30VTFp.php"; }
    // The common groups, then "iq8w45vP" when the current gacha's first cost is a store one.
    void buildParams() override;
    void addPurchaseGroup();
};

#pragma once
// The answer tag "VaAm7WzL" of the rate-the-app reward: "DCXPudyl" of 1 marks the reward as
// granted; at the end the answer is marked as arrived for the prompt screen.

#include "Classes/net/ResponseData.h"

class RateAppRewardResponse : public ResponseData {
public:
    bool readParam(int recordIndex, int fieldIndex, const char* key, const char* value, bool last) override;
    void onParseEnd() override;

    static void registerTag();
};

#pragma once
// Reads the options the server keeps for the player (tag "Dqx0MA42"): records of a key and a
// value. Without the merge option a part starts from the default unit-lock rarities, so an
// option the server no longer sends falls back to its default.

#include "Classes/net/BaseResponse.h"

#include <string>
#include <utility>
#include <vector>

class UserOptionInfoResponse : public BaseResponse {
public:
    // A non-zero option is the merge option: options absent from the part keep their values.
    explicit UserOptionInfoResponse(int option = 0) : BaseResponse(option) {}

    void onParseBegin(const picojson::value& value) override;
    bool readParam(int recordIndex, int fieldIndex, const char* key, const char* value, bool last) override;

    static void registerTag();

private:
    std::vector<std::pair<std::string, std::string>> m_pairs;
};

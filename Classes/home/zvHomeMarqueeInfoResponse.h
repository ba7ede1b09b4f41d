#pragma once
// "DxCN9SNZ": the home marquee's records. The part replaces the manager's records, notes the
// server time, and at its end runs the manager's download check. "Em496t36" carries the
// marquee version (a record's first key); a record that holds nothing else is not kept.

#include "Classes/net/BaseResponse.h"

class zvHomeMarqueeInfo;

class zvHomeMarqueeInfoResponse : public BaseResponse {
public:
    ~zvHomeMarqueeInfoResponse() override;

    void onParseBegin(const picojson::value& value) override;
    bool readParam(int recordIndex, int fieldIndex, const char* key, const char* value, bool last) override;
    void onParseEnd() override;

    static void registerTag();

private:
    zvHomeMarqueeInfo* m_info = nullptr;  // retained while read
    bool m_hasField = false;              // the record holds more than the version
};

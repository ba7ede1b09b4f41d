#pragma once
// Per-language resource versions sent inside an answer: when the parse begins the resource
// version table is emptied; every row builds a new record from its id ("9ZCEWn0z") and its
// version keys and stores it in the table at the row's last field. No answer tag names this
// part today, so it is not registered with the tag table.

#include "Classes/net/BaseResponse.h"

class ResourceVersionMstLocalizeBase;

class ResourceVersionMstLocalizeResponse : public BaseResponse {
public:
    ~ResourceVersionMstLocalizeResponse() override;

    void onParseBegin(const picojson::value& value) override;
    bool readParam(int recordIndex, int fieldIndex, const char* key, const char* value, bool last) override;

private:
    ResourceVersionMstLocalizeBase* m_record = nullptr;
};

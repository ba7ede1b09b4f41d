#pragma once
// The server's word that a newer application is required: the message of the update screen
// and the store address its confirmation opens before the process ends. One instance, never
// destroyed. The store address is kept only when it is a web link ("http://" or "https://").

#include "Classes/net/ResponseData.h"

#include <string>

class AppVersionInfo {
public:
    static AppVersionInfo* shared();

    virtual bool isUpdateRequired() const { return m_updateRequired; }
    virtual void setUpdateRequired(bool required) { m_updateRequired = required; }
    virtual const std::string& getMessage() const { return m_message; }
    virtual void setMessage(const std::string& message) { m_message = message; }
    virtual const std::string& getStoreUrl() const { return m_storeUrl; }
    // Any address that is not a web link is stored as "".
    virtual void setStoreUrl(const std::string& url);
    // Tests and the reset to the title: back to the first state.
    void reset();

    virtual ~AppVersionInfo() = default;

private:
    AppVersionInfo() = default;

    bool m_updateRequired = false;
    std::string m_message;
    std::string m_storeUrl;
};

// The part "hcD0ej1v": "Wk1v6upb" the message, "1X65WPLU" the store address; a record read to
// its last field sets the update flag.
class AppVersionInfoResponse : public ResponseData {
public:
    bool readParam(int recordIndex, int fieldIndex, const char* key, const char* value, bool last) override;
};

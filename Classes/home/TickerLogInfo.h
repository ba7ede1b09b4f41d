#pragma once
// The players' log lines of the footer ticker: the entries of the last answer that carried
// the tag "L4tq7QpW", handed out in turn by a rotating cursor. Main thread only.

#include "Classes/data/GenericArray.h"
#include "Classes/net/BaseResponse.h"

#include "engine/CCObject.h"

#include <string>

class TickerLogInfo : public engine::CCObject {
public:
    // Autoreleased; 0 and empty texts.
    static TickerLogInfo* create();

    // What happened: picks the line's format text and the value's meaning.
    virtual int getLogType() const { return m_logType; }
    virtual void setLogType(int type) { m_logType = type; }
    virtual const std::string& getFriendId() const { return m_friendId; }
    virtual void setFriendId(const std::string& id) { m_friendId = id; }
    virtual const std::string& getPlayerName() const { return m_playerName; }
    virtual void setPlayerName(const std::string& name) { m_playerName = name; }
    virtual const std::string& getValue() const { return m_value; }
    virtual void setValue(const std::string& value) { m_value = value; }

private:
    TickerLogInfo() = default;

    int m_logType = 0;
    std::string m_friendId, m_playerName, m_value;
};

class TickerLogInfoList : public GenericArray<TickerLogInfo*> {
public:
    static TickerLogInfoList* shared();

    virtual int getCursor() const { return m_cursor; }
    virtual void setCursor(int cursor) { m_cursor = cursor; }
    // The entry at the cursor, which then moves on (back to 0 after the last); null for an
    // empty list or a cursor past the end.
    TickerLogInfo* getNext();

    // The footer ticker takes its log lines from this list (start-up).
    static void installTickerSources();

private:
    TickerLogInfoList() = default;

    int m_cursor = 0;
};

// "6TtGBmA9" log type, "m3Wghr1j" friend id, "9qh17ZUf" player name, "xHZj7Va5" value; each
// record is appended to the list, which a part built with 0 first empties (cursor 0).
class TickerLogInfoResponse : public BaseResponse {
public:
    explicit TickerLogInfoResponse(int option = 0) : BaseResponse(option) {}
    ~TickerLogInfoResponse() override;

    void onParseBegin(const picojson::value& value) override;
    bool readParam(int recordIndex, int fieldIndex, const char* key, const char* value, bool last) override;

    static void registerTag();

private:
    TickerLogInfo* m_entry = nullptr;  // retained while read
};

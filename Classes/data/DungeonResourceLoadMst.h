#pragma once
// The resource files a place may load: before a mission, a town or a map event is entered the
// client asks the server which files the place needs, and the answer's records (part
// "1IfDqR4n") say, per place (target id and kind), which file names may be loaded. The list
// holds the answer to the last request only.

#include "Classes/data/MstDataArray.h"
#include "Classes/net/BaseResponse.h"
#include "Classes/net/requests/BaseRequest.h"
#include "engine/CCObject.h"

#include <string>

class DungeonResourceLoadMst : public engine::CCObject {
public:
    // Target kinds the senders give.
    static constexpr int kKindMission = 0;
    static constexpr int kKindTown = 1;
    static constexpr int kKindMapEvent = 2;

    // Autoreleased.
    static DungeonResourceLoadMst* create();

    virtual int getTargetId() const { return m_targetId; }
    virtual void setTargetId(int id) { m_targetId = id; }
    virtual int getTargetKind() const { return m_targetKind; }
    virtual void setTargetKind(int kind) { m_targetKind = kind; }
    // Stored with the record; nothing reads it.
    virtual int getValue() const { return m_value; }
    virtual void setValue(int value) { m_value = value; }
    // A resource file name, or a part of one, that may be loaded.
    virtual const std::string& getFileText() const { return m_fileText; }
    virtual void setFileText(const std::string& text) { m_fileText = text; }

private:
    DungeonResourceLoadMst() = default;

    int m_targetId = 0;
    int m_targetKind = 0;
    int m_value = 0;
    std::string m_fileText;
};

class DungeonResourceLoadMstList : public MstDataArray<DungeonResourceLoadMst*> {
public:
    // The one list, made on first use.
    static DungeonResourceLoadMstList* shared();

    // A new autoreleased array of the place's records, in list order.
    MstDataArray<DungeonResourceLoadMst*>* getRecordsOfPlace(int targetId, int targetKind) const;
    // Whether the place may load the file: yes when no record names the place, else when the
    // file text of one of the place's records contains the name. An empty name, and a file
    // text holding "/", "\" or ".." (such a record allows nothing; one log line), never match.
    bool isLoadAllowed(int targetId, int targetKind, const std::string& fileName) const;
};

// Empties the list when the part begins. Fields: "6uIYE15X" target id, "0G7J2vfD" target kind,
// "dX0SkK3j" value (text that is not a number reads 0), "pJ56sAEo" file text; other keys are
// ignored. The record is appended at its row's last field.
class DungeonResourceLoadMstResponse : public BaseResponse {
public:
    ~DungeonResourceLoadMstResponse() override;
    void onParseBegin(const picojson::value& value) override;
    bool readParam(int recordIndex, int fieldIndex, const char* key, const char* value, bool last) override;

private:
    DungeonResourceLoadMst* m_record = nullptr;
};

// Asks which files a place needs: the common groups, then "1zTjkp5B" with "6uIYE15X" the
// target id and "89EvGKHx" the target kind (0 mission start, 1 town entry, 2 map-event start).
class DungeonResourceLoadMstListRequest : public BaseRequest {
public:
    DungeonResourceLoadMstListRequest(int targetId, int targetKind) : m_targetId(targetId), m_targetKind(targetKind)
    {
    }

    const char* getRequestId() override { return "jnw49dUq"; }
    const char* getUrlPath() override { return "/actionSymbol/Sl8UgmP4.php"; }
    void buildParams() override;

    int getTargetId() const { return m_targetId; }
    int getTargetKind() const { return m_targetKind; }

private:
    int m_targetId;
    int m_targetKind;
};

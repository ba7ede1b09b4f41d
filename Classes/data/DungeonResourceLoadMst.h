#pragma once
// The resources a dungeon loads: records of a dungeon id, a second number, a resource type and
// a file name, in answer order, and the request that asks for them.

#include "Classes/data/MstDataArray.h"
#include "Classes/net/BaseResponse.h"
#include "engine/CCArray.h"
#include "engine/CCObject.h"

#include <string>

class DungeonResourceLoadMst : public engine::CCObject {
public:
    // Autoreleased.
    static DungeonResourceLoadMst* create();

    virtual int getDungeonId() const { return m_dungeonId; }
    virtual void setDungeonId(int id) { m_dungeonId = id; }
    virtual int getSecond() const { return m_second; }
    virtual void setSecond(int value) { m_second = value; }
    virtual int getType() const { return m_type; }
    virtual void setType(int type) { m_type = type; }
    virtual const std::string& getFileName() const { return m_fileName; }
    virtual void setFileName(const std::string& name) { m_fileName = name; }

private:
    DungeonResourceLoadMst() = default;

    int m_dungeonId = 0;
    int m_second = 0;
    int m_type = 0;
    std::string m_fileName;
};

class DungeonResourceLoadMstList : public MstDataArray<DungeonResourceLoadMst*> {
public:
    // The one list, made on first use.
    static DungeonResourceLoadMstList* shared();
};

// The part "1IfDqR4n": each row ("6uIYE15X" dungeon id, "0G7J2vfD" second number, "dX0SkK3j"
// type, "pJ56sAEo" file name) is appended to the shared list at its last field.
class DungeonResourceLoadMstResponse : public BaseResponse {
public:
    ~DungeonResourceLoadMstResponse() override;
    bool readParam(int recordIndex, int fieldIndex, const char* key, const char* value, bool last) override;

private:
    DungeonResourceLoadMst* m_record = nullptr;
};

// The body group of the request for a dungeon's resources, added after the common groups:
// "1zTjkp5B" with "6uIYE15X" and "89EvGKHx" from the two numbers given at construction.
class DungeonResourceLoadMstListRequest {
public:
    DungeonResourceLoadMstListRequest(int dungeonId, int second) : m_dungeonId(dungeonId), m_second(second) {}

    // Appends the group (a JsonGroup) to `groups`.
    void appendOwnGroup(engine::CCArray* groups) const;

private:
    int m_dungeonId;
    int m_second;
};

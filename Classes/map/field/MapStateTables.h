#pragma once
// The small tables the server sends for the current map: the details of its harvest points,
// its field treasures and the encounter fields (master "F_ENCOUNT_FIELD_MST"). Process-wide;
// main thread only. A reward list is "kind:id:amount" entries joined by ",".

#include "Classes/data/GenericArray.h"
#include "Classes/data/GenericDictionary.h"
#include "Classes/data/ParsableMstDataLoader.h"
#include "Classes/data/mst/MstRowResponse.h"
#include "engine/CCObject.h"

#include <string>

class HarvestDetailInfo : public engine::CCObject {
public:
    virtual int getHarvestPointId() const { return m_harvestPointId; }
    virtual void setHarvestPointId(int id) { m_harvestPointId = id; }
    virtual int getDetailValue() const { return m_detailValue; }
    virtual void setDetailValue(int value) { m_detailValue = value; }
    virtual const std::string& getRewardList() const { return m_rewardList; }
    virtual void setRewardList(const std::string& list) { m_rewardList = list; }

private:
    int m_harvestPointId = 0;
    int m_detailValue = 0;
    std::string m_rewardList;
};

// Several records per harvest point, in the order sent.
class HarvestDetailInfoList : public GenericArray<HarvestDetailInfo*> {
public:
    static HarvestDetailInfoList* shared();
    bool hasPoint(int pointId) const;
    // A new autoreleased array of the point's records, in list order.
    GenericArray<HarvestDetailInfo*>* detailsOf(int pointId) const;
    void add(HarvestDetailInfo* record) { addObject(record); }
    void clear() { removeAllObjects(); }

private:
    HarvestDetailInfoList() { init(); }
};

// Tag "vM21k0do": the list is replaced by the answer's records ("N3hB0CwE" point id,
// "9GIvAQC2" value, "1Fa7rL5R" reward list).
class HarvestDetailInfoResponse : public MstRowResponse<HarvestDetailInfo> {
public:
    explicit HarvestDetailInfoResponse(int option = 0) : MstRowResponse(option) {}
    void onParseBegin(const picojson::value& value) override;
    bool readParam(int recordIndex, int fieldIndex, const char* key, const char* value, bool last) override;
    static void registerTag();
};

class FieldTreasureMst : public engine::CCObject {
public:
    virtual int getId() const { return m_id; }
    virtual void setId(int id) { m_id = id; }
    virtual int getTreasureValue() const { return m_treasureValue; }
    virtual void setTreasureValue(int value) { m_treasureValue = value; }
    virtual const std::string& getRewardList() const { return m_rewardList; }
    virtual void setRewardList(const std::string& list) { m_rewardList = list; }
    virtual const std::string& getTreasureText() const { return m_treasureText; }
    virtual void setTreasureText(const std::string& text) { m_treasureText = text; }
    // The switch that taking the treasure turns on.
    virtual int getSwitchId() const { return m_switchId; }
    virtual void setSwitchId(int id) { m_switchId = id; }
    // Filled by no answer field.
    virtual int getTreasureParam() const { return m_treasureParam; }
    virtual void setTreasureParam(int value) { m_treasureParam = value; }

private:
    int m_id = 0;
    int m_treasureValue = 0;
    std::string m_rewardList;
    std::string m_treasureText;
    int m_switchId = 0;
    int m_treasureParam = 0;
};

class FieldTreasureMstList : public GenericDictionary<int, FieldTreasureMst*> {
public:
    static FieldTreasureMstList* shared();
    // Null when absent.
    FieldTreasureMst* find(int id) const { return objectForKey(id); }
    void clear() { removeAllObjects(); }

private:
    FieldTreasureMstList() = default;
};

// Tag "pDFgB3i0": the table is replaced by the answer's records ("4tNM5fGC" id, "1IdhQ3Rw"
// value, "NiG2wL3A" reward list, "juA0Z4m7" text, "dIPkNn61" switch id), stored by id.
class FieldTreasureMstResponse : public MstRowResponse<FieldTreasureMst> {
public:
    explicit FieldTreasureMstResponse(int option = 0) : MstRowResponse(option) {}
    void onParseBegin(const picojson::value& value) override;
    bool readParam(int recordIndex, int fieldIndex, const char* key, const char* value, bool last) override;
    static void registerTag();
};

class EncountFieldMst : public engine::CCObject {
public:
    // The chance of an encounter per step, out of 10000.
    virtual int getEncountRate() const { return m_encountRate; }
    virtual void setEncountRate(int rate) { m_encountRate = rate; }
    // The steps since the last battle before an encounter can happen.
    virtual int getMinSteps() const { return m_minSteps; }
    virtual void setMinSteps(int steps) { m_minSteps = steps; }

private:
    int m_encountRate = 1;
    int m_minSteps = 0;
};

class EncountFieldMstList : public GenericDictionary<int, EncountFieldMst*>, public ParsableMstDataLoader {
public:
    static EncountFieldMstList* shared();
    // Registers the table with the master registry ("F_ENCOUNT_FIELD_MST").
    static void registerTable();

    EncountFieldMst* find(int id) const { return objectForKey(id); }
    const char* getMstKey() override { return "F_ENCOUNT_FIELD_MST"; }
    const char* getFileName() override { return "2Jtkc4Ar"; }
    const char* getDecodeKey() override { return "F_ENCOUNT_FIELD_MST"; }
    ResponseData* createResponse() override;
    void clearData() override { removeAllObjects(); }

private:
    EncountFieldMstList() = default;
};

// Rows of the encounter-field master: "YzGa63QM" record id (0 when a row lacks it),
// "qw8kK9Pc" rate, "xHZj7Va5" minimum steps; each row is stored under its id.
class EncountFieldMstResponse : public MstRowResponse<EncountFieldMst> {
public:
    explicit EncountFieldMstResponse(int option = 0) : MstRowResponse(option) {}
    bool readParam(int recordIndex, int fieldIndex, const char* key, const char* value, bool last) override;

private:
    int m_recordId = 0;
};

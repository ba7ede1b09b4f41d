#pragma once
// The answer parts that report changed resources. Per row: id, version ("wM9AfX6I"), path text
// ("D0f6Cn7Q"; "null" reads as "") and an extra value ("dT2gJ1vH"); a row whose id and version
// are both above 0 is queued on the changed-resource list. `ResourceVersionMstResponse` reads
// resource rows (id "9ZCEWn0z"); `MapResourceVersionResponse` reads map-resource rows (id
// "Xtg01gcC") and queues only a version other than the one stored for that map resource
// ("map_res_ver_<id>").

#include "Classes/net/BaseResponse.h"

#include <string>

class ResourceVersionMstResponse : public BaseResponse {
public:
    bool readParam(int recordIndex, int fieldIndex, const char* key, const char* value, bool last) override;

protected:
    virtual const char* getIdKey() const { return "9ZCEWn0z"; }
    virtual void queueRow(int id, int version, const std::string& path, int extra);

private:
    int m_id = 0;
    int m_version = 0;
    std::string m_path;
    int m_extra = 0;
};

class MapResourceVersionResponse : public ResourceVersionMstResponse {
protected:
    const char* getIdKey() const override { return "Xtg01gcC"; }
    void queueRow(int id, int version, const std::string& path, int extra) override;
};

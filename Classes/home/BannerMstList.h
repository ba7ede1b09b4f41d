#pragma once
// The banner master in the least form the home screen's banner strip needs: per banner its
// id, kind, sort key and image, in the table's order. Records are added by the master reader
// (or by tests). Main thread only.

#include "engine/CCObject.h"

#include <string>
#include <vector>

class BannerMst : public engine::CCObject {
public:
    // Autoreleased.
    static BannerMst* create(int bannerId, int kind, int sortKey, const std::string& imagePath);

    int getBannerId() const { return m_bannerId; }
    int getKind() const { return m_kind; }
    int getSortKey() const { return m_sortKey; }
    // The banner picture, a resource path.
    const std::string& getImagePath() const { return m_imagePath; }

private:
    BannerMst() = default;

    int m_bannerId = 0;
    int m_kind = 0;
    int m_sortKey = 0;
    std::string m_imagePath;
};

class BannerMstList {
public:
    static BannerMstList* shared();
    BannerMstList() = default;
    ~BannerMstList();
    BannerMstList(const BannerMstList&) = delete;
    BannerMstList& operator=(const BannerMstList&) = delete;

    // Keeps the record (retained) at the end of the table; a record of an id already held
    // takes that record's place. Null is ignored.
    void add(BannerMst* record);
    void clear();
    unsigned int getCount() const { return static_cast<unsigned int>(m_records.size()); }
    // The record at the position of the table; null past the end.
    BannerMst* getRecordAt(unsigned int index) const;

private:
    std::vector<BannerMst*> m_records;  // retained
};

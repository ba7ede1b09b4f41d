#pragma once
// The banner master "F_BANNER_MST", read row by row when asked for. Beside the id index it
// keeps the category index (category → banner ids in file order, saved in the index cache
// after the base index); a banner enters it only when its platform list ("T4o9heqC", numbers
// separated by ",") holds this client's platform number. Main thread only.

#include "Classes/data/SeekableMstGroupedList.h"
#include "Classes/home/BannerMst.h"

#include <vector>

class BannerMstList : public SeekableMstGroupedList<BannerMst> {
public:
    static BannerMstList* shared();
    // The master registry serves this table for "F_BANNER_MST" (start-up).
    static void registerTable();

    const char* getMstKey() override;
    const char* getFileName() override;
    const char* getDecodeKey() override;
    // "fSxqkF10" id, "w2A76noc" category, "G4L0YIB2" name, "Z0EN6jSh" order, "6Dgaqir0" picture,
    // "1X65WPLU" page, "xHZj7Va5" app address, "2odVXyT8" link kind, "rUP3Gix0" sub kind.
    void setupObject(BannerMst* banner, const picojson::object& row) override;
    bool isGrouped(const picojson::object& row) override;

    // The listed banners of the category sorted by order ascending (equal orders in no fixed
    // order); an empty array for a category without banners. Autoreleased, never null.
    GenericArray<BannerMst*>* getBannersByCategory(int category);
    // Every banner id of the table, ascending (listed or not).
    std::vector<int> getBannerIds() const;

private:
    BannerMstList();
};

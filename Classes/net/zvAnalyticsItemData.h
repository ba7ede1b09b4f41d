#pragma once
// The loader of the tracked-item table ("F_TEXT_ANALYTICS_ITEMS"): the deciphered file is
// handed to the analytics as a whole. A file that cannot be read leaves the previous table.

#include "Classes/data/text/zvMstTextLocalizationData.h"

class zvAnalyticsItemData : public zvMstTextLocalizationData {
public:
    using zvMstTextLocalizationData::zvMstTextLocalizationData;

    // 0 when the table was read; 1 (the table unchanged) when the file is missing, does not
    // decipher or is empty.
    int load() override;

    // Makes the master-data manager use this loader for its table row.
    static void registerLoader();
};

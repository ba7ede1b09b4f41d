#pragma once
// The loader of one localised text table ("F_TEXT_" plus a name): its load hands the table's
// deciphered file to the text manager, which keeps the current language's column. The file is
// not read record by record. The decode key is named by its row in the key table (role
// "file"); its value never leaves the cipher.

#include "Classes/data/MstDataLoader.h"

#include <string>

class zvMstTextLocalizationData : public MstDataLoader {
public:
    zvMstTextLocalizationData(std::string mstKey, std::string fileName, std::string decodeKey);
    ~zvMstTextLocalizationData() override;

    // 1 when the table's file was missing, did not decipher or deciphered to an empty text
    // (the whole master-data cache is then reset, so that everything is downloaded again);
    // 0 when the texts were loaded.
    int load() override;
    const char* getMstKey() override { return m_mstKey.c_str(); }
    const char* getFileName() override { return m_fileName.c_str(); }
    const char* getDecodeKey() override { return m_decodeKey.c_str(); }
    void readRecord(const picojson::object& row) override;
    bool isLocalizedText() override { return true; }

private:
    std::string m_mstKey;
    std::string m_fileName;
    std::string m_decodeKey;
};

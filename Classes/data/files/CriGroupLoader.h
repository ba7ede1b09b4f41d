#pragma once
// A loader that reads a whole file group of a bound archive into memory at once and then
// answers loads of those files from memory; other files load as with CriFileLoader.

#include "Classes/data/files/CriFileLoader.h"

#include <vector>

class CriGroupLoader : public CriFileLoader {
public:
    CriGroupLoader() = default;
    ~CriGroupLoader() override;

    // Also releases the loaded group.
    void unbindAll() override;
    unsigned char* loadFile(const std::string& path, std::size_t* size) override;
    char* loadText(const std::string& path, std::size_t* size) override;
    std::int64_t getFileSize(const std::string& path) override;

    // Reads the files of `group` (with `attribute`, when not empty) of the archive bound under
    // `binderName` (a path bound through this loader). False when the archive is not bound or
    // the group cannot be read.
    bool loadGroup(const std::string& binderName, const std::string& group, const std::string& attribute);
    void releaseGroup();
    bool hasGroup() const { return m_groupLoader != 0; }

private:
    const crifs::GroupFileInfo* findInGroup(const std::string& path) const;

    crifs::GroupLoaderHn m_groupLoader = 0;
    std::vector<crifs::GroupFileInfo> m_files;
    std::vector<unsigned char> m_data;
};

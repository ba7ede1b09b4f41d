#pragma once
// A loader that reads a whole file group of a bound archive into memory at once and then
// answers loads of those files from memory; other files load as with CriFileLoader. Files from
// the group take the same path as files from the kit (unscrambling, the "_HD" text rewrite).

#include "Classes/data/files/CriFileLoader.h"

#include <vector>

class CriGroupLoader : public CriFileLoader {
public:
    CriGroupLoader() = default;
    ~CriGroupLoader() override;

    // Also releases the loaded group.
    void unbindAll() override;

    // Reads the files of `group` (with `attribute`, when not empty) of the archive bound under
    // `binderName` (a path bound through this loader). False when the archive is not bound or
    // the group cannot be read, or when the group claims more bytes than its archive holds.
    bool loadGroup(const std::string& binderName, const std::string& group, const std::string& attribute);
    void releaseGroup();
    bool hasGroup() const { return m_groupLoader != 0; }

protected:
    const crifs::GroupFileInfo* findInMemory(const std::string& path) const override;

private:
    crifs::GroupLoaderHn m_groupLoader = 0;
    std::vector<crifs::GroupFileInfo> m_files;
    std::vector<unsigned char> m_data;
};

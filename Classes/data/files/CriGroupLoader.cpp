#include "Classes/data/files/CriGroupLoader.h"

#include "Classes/data/files/CriFsBind.h"

#include <cstring>

CriGroupLoader::~CriGroupLoader() { releaseGroup(); }

void CriGroupLoader::unbindAll()
{
    releaseGroup();
    CriFileLoader::unbindAll();
}

const crifs::GroupFileInfo* CriGroupLoader::findInGroup(const std::string& path) const
{
    if (m_groupLoader == 0) return nullptr;
    for (const crifs::GroupFileInfo& file : m_files)
        if (file.path == path) return &file;
    return nullptr;
}

bool CriGroupLoader::loadGroup(const std::string& binderName, const std::string& group, const std::string& attribute)
{
    releaseGroup();
    const auto bind = m_binds.find(binderName);
    if (bind == m_binds.end() || !waitForBind(bind->second)) return false;
    m_groupLoader = crifs::createGroupLoader(bind->second, group, attribute);
    if (m_groupLoader == 0) return false;
    m_files.resize(static_cast<std::size_t>(crifs::getGroupFileCount(m_groupLoader)));
    // Rounded up to a multiple of 32 bytes, the kit's alignment of group data.
    const std::uint64_t size = (crifs::getTotalGroupDataSize(m_groupLoader) + 31) / 32 * 32;
    m_data.assign(static_cast<std::size_t>(size), 0);
    bool ok = crifs::loadGroup(m_groupLoader, m_data.data(), m_data.size(), m_files.data(),
                               static_cast<int>(m_files.size()));
    while (ok && crifs::getGroupLoaderStatus(m_groupLoader) == crifs::LoaderStatus::Loading) executeFileSystem();
    ok = ok && crifs::getGroupLoaderStatus(m_groupLoader) == crifs::LoaderStatus::Complete;
    if (!ok) releaseGroup();
    return ok;
}

void CriGroupLoader::releaseGroup()
{
    if (m_groupLoader != 0) {
        while (crifs::getGroupLoaderStatus(m_groupLoader) == crifs::LoaderStatus::Loading) executeFileSystem();
        crifs::destroyGroupLoader(m_groupLoader);
    }
    m_groupLoader = 0;
    m_files.clear();
    m_data.clear();
    m_data.shrink_to_fit();
}

unsigned char* CriGroupLoader::loadFile(const std::string& path, std::size_t* size)
{
    const crifs::GroupFileInfo* file = findInGroup(path);
    if (file == nullptr) return CriFileLoader::loadFile(path, size);
    auto* bytes = new unsigned char[file->size]();
    if (file->size != 0) std::memcpy(bytes, file->data, file->size);
    if (size != nullptr) *size = static_cast<std::size_t>(file->size);
    return bytes;
}

char* CriGroupLoader::loadText(const std::string& path, std::size_t* size)
{
    std::size_t length = 0;
    unsigned char* bytes = loadFile(path, &length);
    if (bytes == nullptr) return nullptr;
    auto* text = new unsigned char[length + 1]();
    if (length != 0) std::memcpy(text, bytes, length);
    freeBuffer(bytes);
    if (size != nullptr) *size = length;
    return reinterpret_cast<char*>(text);
}

std::int64_t CriGroupLoader::getFileSize(const std::string& path)
{
    const crifs::GroupFileInfo* file = findInGroup(path);
    return file != nullptr ? static_cast<std::int64_t>(file->size) : CriFileLoader::getFileSize(path);
}

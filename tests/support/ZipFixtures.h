#pragma once
// Zip archives written with minizip's own writer, for the readers of zip entries.

#include <string>
#include <vector>

#include <zip.h>

namespace testsupport {

struct ZipEntry {
    std::string name;
    std::string bytes;
    int method;  // Z_DEFLATED or 0 (stored)
};

inline bool writeZip(const std::string& path, const std::vector<ZipEntry>& entries)
{
    zipFile zf = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    if (zf == nullptr) return false;
    bool ok = true;
    for (const ZipEntry& e : entries) {
        zip_fileinfo info {};
        ok = ok && zipOpenNewFileInZip(zf, e.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, e.method,
                                       Z_DEFAULT_COMPRESSION) == ZIP_OK;
        ok = ok && zipWriteInFileInZip(zf, e.bytes.data(), static_cast<unsigned>(e.bytes.size())) == ZIP_OK;
        ok = ok && zipCloseFileInZip(zf) == ZIP_OK;
    }
    return zipClose(zf, nullptr) == ZIP_OK && ok;
}

}  // namespace testsupport

#include "Classes/data/SeekableMstDataList.h"

#include <sys/stat.h>

std::FILE* openMstRecordFile(const std::string& path)
{
    if (path.empty()) return nullptr;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    // Rows are read whole at known offsets: no stream buffer to fill and copy from.
    if (file != nullptr) std::setvbuf(file, nullptr, _IONBF, 0);
    return file;
}

bool readMstRecordAt(std::FILE* file, std::uint32_t offset, std::uint32_t length, std::string& out)
{
    out.clear();
    if (file == nullptr || length == 0 || length > kSeekableMstMaxRowBytes) return false;
    struct stat info;
    if (::fstat(::fileno(file), &info) != 0 || info.st_size < 0) return false;
    const std::uint64_t end = static_cast<std::uint64_t>(offset) + length;
    if (end > static_cast<std::uint64_t>(info.st_size)) return false;
    if (std::fseek(file, static_cast<long>(offset), SEEK_SET) != 0) return false;
    out.resize(length);
    if (std::fread(&out[0], 1, length, file) != length || out.find('\n') != std::string::npos) {
        out.clear();
        return false;
    }
    return true;
}

// A packed archive of the file-system kit. The table of contents is read from memory first: an
// archive it accepts must keep every entry inside the file with a relative name, name no path
// twice and give no byte to two entries. Then the same bytes are bound as a file: the bind must
// fail exactly when the table was refused, every entry of a bound archive must load the very
// bytes the table points at, and every group of it must load through the client's group loader
// within the file's size and answer each of its files with the bytes the kit loads.

#include "fuzz/FuzzSupport.h"

#include "Classes/data/files/CriFsBind.h"
#include "Classes/data/files/CriGroupLoader.h"
#include "platform/cri_fs/CriFs.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

[[noreturn]] void archiveFuzzFail(const char* why)
{
    std::fprintf(stderr, "archive: %s\n", why);
    std::abort();
}

void archiveFuzzCheckTable(const std::vector<crifs::ArchiveEntry>& entries, std::size_t size)
{
    std::set<std::string> names;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> ranges;
    for (const crifs::ArchiveEntry& e : entries) {
        if (e.offset > size || e.size > size - e.offset) archiveFuzzFail("an accepted entry lies outside the file");
        if (e.path.empty() || e.path[0] == '/' || e.path.find("..") != std::string::npos)
            archiveFuzzFail("an accepted entry has a name outside the archive");
        if (!names.insert(e.path).second) archiveFuzzFail("an accepted table names a path twice");
        if (e.size != 0) ranges.emplace_back(e.offset, e.offset + e.size);
    }
    std::sort(ranges.begin(), ranges.end());
    for (std::size_t i = 1; i < ranges.size(); ++i)
        if (ranges[i].first < ranges[i - 1].second) archiveFuzzFail("accepted entries share bytes");
}

// Loads each group of the bound archive through the client's group loader; each file must come
// back as the kit's plain load of it (a scrambled one may fail to unscramble in both).
void archiveFuzzCheckGroups(const std::string& path, const std::vector<crifs::ArchiveEntry>& entries,
                            const unsigned char* data)
{
    std::set<std::pair<std::string, std::string>> groups;
    for (const crifs::ArchiveEntry& e : entries) {
        groups.emplace(e.group, std::string());
        groups.emplace(e.group, e.attribute);
    }
    CriGroupLoader loader;
    crifs::BindId id = 0;
    if (!bindAndWait(loader.getBinder(), 0, path, nullptr, 0, &id, crifs::kBindArchive, 0))
        archiveFuzzFail("the group loader's bind failed");
    loader.setBindId(path, id);
    for (const auto& [group, attribute] : groups) {
        if (!loader.loadGroup(path, group, attribute)) archiveFuzzFail("a group of an accepted archive did not load");
        for (const crifs::ArchiveEntry& e : entries) {
            if (e.group != group || (!attribute.empty() && e.attribute != attribute)) continue;
            if (loader.getFileSize(e.path) != static_cast<std::int64_t>(e.size)) archiveFuzzFail("a group file's size");
            std::size_t length = 0;
            unsigned char* bytes = loader.loadFile(e.path, &length);
            if (bytes == nullptr) {
                if (e.userString.empty()) archiveFuzzFail("a plain group file did not load");
                continue;
            }
            if (length != e.size) archiveFuzzFail("a group file's length");
            if (e.userString.empty() && length != 0 && std::memcmp(bytes, data + e.offset, length) != 0)
                archiveFuzzFail("group bytes differ from the table's");
            CriFileLoader::freeBuffer(bytes);
        }
    }
    loader.releaseGroup();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::InputScope scope;
    std::vector<crifs::ArchiveEntry> entries;
    std::string error;
    const bool accepted = crifs::readTableOfContents(data, size, size, entries, error);
    if (accepted) archiveFuzzCheckTable(entries, size);

    if (!crifs::isInitialized()) crifs::initializeLibrary(crifs::CriFsConfig());
    const std::string path = fuzzsupport::writeScratchFile("fuzz.cpk", data, size);
    const crifs::BinderHn binder = crifs::createBinder();
    crifs::BindId id = 0;
    if (binder == 0 || !crifs::bind(binder, 0, path, crifs::kBindArchive, &id)) archiveFuzzFail("the bind was refused");
    while (crifs::getBindStatus(id) == crifs::BindStatus::Binding) crifs::executeMain();
    const bool bound = crifs::getBindStatus(id) == crifs::BindStatus::Complete;
    if (bound != accepted) archiveFuzzFail("binding disagrees with the table check");
    if (bound) {
        const crifs::LoaderHn loader = crifs::createLoader(binder);
        for (const crifs::ArchiveEntry& e : entries) {
            crifs::ContentsInfo info;
            if (!crifs::findFile(binder, e.path, &info)) archiveFuzzFail("an entry is not found");
            std::vector<unsigned char> out(info.size);
            if (!crifs::load(loader, e.path, 0, info.size, out.data())) archiveFuzzFail("an entry does not load");
            while (crifs::getLoaderStatus(loader) == crifs::LoaderStatus::Loading) crifs::executeMain();
            if (crifs::getLoaderStatus(loader) != crifs::LoaderStatus::Complete) archiveFuzzFail("a load failed");
            if (e.size != out.size() || (!out.empty() && std::memcmp(out.data(), data + e.offset, out.size()) != 0))
                archiveFuzzFail("loaded bytes differ from the table's");
        }
        crifs::destroyLoader(loader);
    }
    crifs::destroyBinder(binder);
    if (bound) archiveFuzzCheckGroups(path, entries, data);
    return 0;
}

// A packed archive of the file-system kit. The table of contents is read from memory first: an
// archive it accepts must keep every entry inside the file with a relative name. Then the same
// bytes are bound as a file: the bind must fail exactly when the table was refused, and every
// entry of a bound archive must load the very bytes the table points at.

#include "fuzz/FuzzSupport.h"

#include "platform/cri_fs/CriFs.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

[[noreturn]] void archiveFuzzFail(const char* why)
{
    std::fprintf(stderr, "archive: %s\n", why);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::InputScope scope;
    std::vector<crifs::ArchiveEntry> entries;
    std::string error;
    const bool accepted = crifs::readTableOfContents(data, size, size, entries, error);
    if (accepted) {
        for (const crifs::ArchiveEntry& e : entries) {
            if (e.offset > size || e.size > size - e.offset) archiveFuzzFail("an accepted entry lies outside the file");
            if (e.path.empty() || e.path[0] == '/' || e.path.find("..") != std::string::npos)
                archiveFuzzFail("an accepted entry has a name outside the archive");
        }
    }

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
            // The first entry of a name is the one found.
            for (const crifs::ArchiveEntry& first : entries) {
                if (first.path != e.path) continue;
                if (first.size != out.size() ||
                    (!out.empty() && std::memcmp(out.data(), data + first.offset, out.size()) != 0))
                    archiveFuzzFail("loaded bytes differ from the table's");
                break;
            }
        }
        crifs::destroyLoader(loader);
    }
    crifs::destroyBinder(binder);
    return 0;
}

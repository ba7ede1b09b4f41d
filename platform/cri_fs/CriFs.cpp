#include "platform/cri_fs/CriFs.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <system_error>
#include <utility>

namespace crifs {

namespace {

struct CriFsBind {
    BinderHn binder = 0;
    std::string path;
    int kind = kBindArchive;
    std::int32_t priority = 0;
    BindStatus status = BindStatus::Binding;
    int stepsLeft = 1;
    std::uint64_t fileSize = 0;
    std::vector<ArchiveEntry> entries;
    std::map<std::string, std::size_t> byPath;
};

struct CriFsLoad {
    BinderHn binder = 0;
    LoaderStatus status = LoaderStatus::Stop;
    int stepsLeft = 0;
    LoadCallback callback = nullptr;
    void* object = nullptr;
    std::string requested;
    std::string file;
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
    unsigned char* buffer = nullptr;
};

struct CriFsGroup {
    BindId bind = 0;
    std::vector<ArchiveEntry> files;
    LoaderStatus status = LoaderStatus::Stop;
    int stepsLeft = 0;
    unsigned char* buffer = nullptr;
    std::uint64_t bufferSize = 0;
    GroupFileInfo* infos = nullptr;
};

struct CriFsKit {
    bool initialized = false;
    CriFsConfig config;
    std::uint32_t nextId = 1;
    std::map<BinderHn, bool> binders;
    std::map<BindId, CriFsBind> binds;
    std::map<LoaderHn, CriFsLoad> loaders;
    std::map<GroupLoaderHn, CriFsGroup> groups;
};

CriFsKit& criFsKit()
{
    static CriFsKit kit;
    return kit;
}

std::uint64_t criFsNumber(const unsigned char* p, int width)
{
    std::uint64_t value = 0;
    for (int i = 0; i < width; ++i) value |= static_cast<std::uint64_t>(p[i]) << (8 * i);
    return value;
}

bool criFsSafeName(const std::string& path)
{
    if (path.empty() || path[0] == '/') return false;
    if (path.find("..") != std::string::npos) return false;
    return path.find('\0') == std::string::npos;
}

std::string criFsBaseName(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Reads `size` bytes at `offset` of a file into `out`; false on a short read.
bool criFsReadAt(const std::string& file, std::uint64_t offset, std::uint64_t size, unsigned char* out)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    in.seekg(static_cast<std::streamoff>(offset));
    if (!in) return false;
    if (size == 0) return true;
    in.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(size));
    return static_cast<std::uint64_t>(in.gcount()) == size;
}

void criFsCompleteBind(CriFsBind& b)
{
    const std::string& fail = testControl().failingBinds();
    if (!fail.empty() && b.path.find(fail) != std::string::npos) {
        b.status = BindStatus::Error;
        return;
    }
    std::error_code ec;
    if (b.kind == kBindDirectory) {
        b.status = std::filesystem::is_directory(b.path, ec) ? BindStatus::Complete : BindStatus::Error;
        return;
    }
    if (!std::filesystem::is_regular_file(b.path, ec)) {
        b.status = BindStatus::Error;
        return;
    }
    const std::uint64_t fileSize = std::filesystem::file_size(b.path, ec);
    if (ec) {
        b.status = BindStatus::Error;
        return;
    }
    b.fileSize = fileSize;
    if (b.kind == kBindFile) {
        ArchiveEntry whole;
        whole.path = criFsBaseName(b.path);
        whole.size = fileSize;
        b.entries.push_back(whole);
        b.byPath[whole.path] = 0;
        b.status = BindStatus::Complete;
        return;
    }
    unsigned char header[kArchiveHeaderSize];
    if (fileSize < kArchiveHeaderSize || !criFsReadAt(b.path, 0, kArchiveHeaderSize, header)) {
        b.status = BindStatus::Error;
        return;
    }
    const std::uint64_t tableSize = criFsNumber(header + 12, 4);
    if (tableSize > fileSize - kArchiveHeaderSize) {
        b.status = BindStatus::Error;
        return;
    }
    std::vector<unsigned char> head(kArchiveHeaderSize + tableSize);
    std::string error;
    if (!criFsReadAt(b.path, 0, head.size(), head.data()) ||
        !readTableOfContents(head.data(), head.size(), fileSize, b.entries, error)) {
        b.entries.clear();
        b.status = BindStatus::Error;
        return;
    }
    for (std::size_t i = 0; i < b.entries.size(); ++i) b.byPath.emplace(b.entries[i].path, i);
    b.status = BindStatus::Complete;
}

// Finds `path` among the complete binds of the binder; the bind's file path and the entry.
bool criFsLocate(BinderHn binder, const std::string& path, std::string* file, ArchiveEntry* entry)
{
    CriFsKit& kit = criFsKit();
    std::vector<const CriFsBind*> order;
    for (const auto& [id, b] : kit.binds)
        if (b.binder == binder && b.status == BindStatus::Complete) order.push_back(&b);
    // The map walks ids in binding order; a stable sort keeps that order among equals.
    std::stable_sort(order.begin(), order.end(),
                     [](const CriFsBind* a, const CriFsBind* b) { return a->priority > b->priority; });
    for (const CriFsBind* b : order) {
        if (b->kind == kBindDirectory) {
            if (!criFsSafeName(path)) continue;
            const std::string candidate = b->path + (b->path.empty() || b->path.back() == '/' ? "" : "/") + path;
            std::error_code ec;
            if (!std::filesystem::is_regular_file(candidate, ec)) continue;
            if (entry != nullptr) {
                *entry = ArchiveEntry();
                entry->path = path;
                entry->size = std::filesystem::file_size(candidate, ec);
            }
            if (file != nullptr) *file = candidate;
            return true;
        }
        const auto it = b->byPath.find(path);
        if (it == b->byPath.end()) continue;
        if (entry != nullptr) *entry = b->entries[it->second];
        if (file != nullptr) *file = b->path;
        return true;
    }
    return false;
}

void criFsCompleteLoad(CriFsLoad& l)
{
    const std::string& fail = testControl().failingLoads();
    if ((!fail.empty() && l.requested.find(fail) != std::string::npos) ||
        !criFsReadAt(l.file, l.offset, l.size, l.buffer)) {
        l.status = LoaderStatus::Error;
        return;
    }
    if (l.callback != nullptr && l.callback(l.object, l.buffer, l.size) != 0) {
        l.status = LoaderStatus::Error;
        return;
    }
    l.status = LoaderStatus::Complete;
}

void criFsCompleteGroup(CriFsGroup& g)
{
    CriFsKit& kit = criFsKit();
    const auto bind = kit.binds.find(g.bind);
    if (bind == kit.binds.end() || bind->second.status != BindStatus::Complete) {
        g.status = LoaderStatus::Error;
        return;
    }
    std::uint64_t at = 0;
    for (std::size_t i = 0; i < g.files.size(); ++i) {
        const ArchiveEntry& e = g.files[i];
        if (at + e.size > g.bufferSize || !criFsReadAt(bind->second.path, e.offset, e.size, g.buffer + at)) {
            g.status = LoaderStatus::Error;
            return;
        }
        g.infos[i].path = e.path;
        g.infos[i].size = e.size;
        g.infos[i].userString = e.userString;
        g.infos[i].data = g.buffer + at;
        at += e.size;
    }
    g.status = LoaderStatus::Complete;
}

}  // namespace

bool initializeLibrary(const CriFsConfig& config)
{
    CriFsKit& kit = criFsKit();
    if (kit.initialized) return false;
    kit.config = config;
    kit.initialized = true;
    return true;
}

void finalizeLibrary()
{
    CriFsKit& kit = criFsKit();
    kit.binders.clear();
    kit.binds.clear();
    kit.loaders.clear();
    kit.groups.clear();
    kit.initialized = false;
}

bool isInitialized() { return criFsKit().initialized; }

BinderHn createBinder()
{
    CriFsKit& kit = criFsKit();
    if (!kit.initialized || static_cast<std::int64_t>(kit.binders.size()) >= kit.config.numBinders) return 0;
    const BinderHn id = kit.nextId++;
    kit.binders[id] = true;
    return id;
}

void destroyBinder(BinderHn binder)
{
    CriFsKit& kit = criFsKit();
    if (kit.binders.erase(binder) == 0) return;
    for (auto it = kit.binds.begin(); it != kit.binds.end();)
        it = it->second.binder == binder ? kit.binds.erase(it) : std::next(it);
}

bool bind(BinderHn binder, BinderHn source, const std::string& path, int kind, BindId* id)
{
    CriFsKit& kit = criFsKit();
    if (id != nullptr) *id = 0;
    if (kit.binders.count(binder) == 0 || source != 0 || path.empty() || kind < kBindDirectory || kind > kBindArchive)
        return false;
    if (static_cast<std::int64_t>(path.size()) >= kit.config.maxPath) return false;
    if (static_cast<std::int64_t>(kit.binds.size()) >= kit.config.maxBinds) return false;
    testControl().recordBind(path);
    CriFsBind b;
    b.binder = binder;
    b.path = path;
    b.kind = kind;
    b.stepsLeft = testControl().bindSteps();
    const BindId newId = kit.nextId++;
    kit.binds.emplace(newId, std::move(b));
    if (id != nullptr) *id = newId;
    return true;
}

bool setPriority(BindId id, std::int32_t priority)
{
    const auto it = criFsKit().binds.find(id);
    if (it == criFsKit().binds.end()) return false;
    it->second.priority = priority;
    return true;
}

BindStatus getBindStatus(BindId id)
{
    const auto it = criFsKit().binds.find(id);
    return it == criFsKit().binds.end() ? BindStatus::None : it->second.status;
}

bool unbind(BindId id)
{
    CriFsKit& kit = criFsKit();
    if (kit.binds.erase(id) == 0) return false;
    // A group read from the bind has nothing left to read from.
    for (auto& [handle, g] : kit.groups)
        if (g.bind == id && g.status == LoaderStatus::Loading) g.status = LoaderStatus::Error;
    return true;
}

bool findFile(BinderHn binder, const std::string& path, ContentsInfo* info)
{
    ArchiveEntry entry;
    if (!criFsLocate(binder, path, nullptr, &entry)) return false;
    if (info != nullptr) {
        info->path = entry.path;
        info->size = entry.size;
        info->userString = entry.userString;
        info->group = entry.group;
        info->attribute = entry.attribute;
    }
    return true;
}

bool getFileSize(BinderHn binder, const std::string& path, std::int64_t* size)
{
    ContentsInfo info;
    if (!findFile(binder, path, &info)) return false;
    if (size != nullptr) *size = static_cast<std::int64_t>(info.size);
    return true;
}

LoaderHn createLoader(BinderHn binder)
{
    CriFsKit& kit = criFsKit();
    if (!kit.initialized || kit.binders.count(binder) == 0 ||
        static_cast<std::int64_t>(kit.loaders.size()) >= kit.config.numLoaders)
        return 0;
    const LoaderHn id = kit.nextId++;
    kit.loaders[id].binder = binder;
    return id;
}

void destroyLoader(LoaderHn loader) { criFsKit().loaders.erase(loader); }

void setLoadCallback(LoaderHn loader, LoadCallback callback, void* object)
{
    const auto it = criFsKit().loaders.find(loader);
    if (it == criFsKit().loaders.end()) return;
    it->second.callback = callback;
    it->second.object = object;
}

bool load(LoaderHn loader, const std::string& path, std::uint64_t offset, std::uint64_t size, void* buffer)
{
    const auto it = criFsKit().loaders.find(loader);
    if (it == criFsKit().loaders.end() || it->second.status == LoaderStatus::Loading) return false;
    CriFsLoad& l = it->second;
    std::string file;
    ArchiveEntry entry;
    if (!criFsLocate(l.binder, path, &file, &entry)) return false;
    testControl().recordLoad(path);
    if (offset > entry.size) offset = entry.size;
    if (size > entry.size - offset) size = entry.size - offset;
    l.requested = path;
    l.file = file;
    l.offset = entry.offset + offset;
    l.size = size;
    l.buffer = static_cast<unsigned char*>(buffer);
    l.status = LoaderStatus::Loading;
    l.stepsLeft = testControl().loadSteps();
    return true;
}

LoaderStatus getLoaderStatus(LoaderHn loader)
{
    const auto it = criFsKit().loaders.find(loader);
    return it == criFsKit().loaders.end() ? LoaderStatus::Error : it->second.status;
}

GroupLoaderHn createGroupLoader(BindId bind, const std::string& group, const std::string& attribute)
{
    CriFsKit& kit = criFsKit();
    const auto b = kit.binds.find(bind);
    if (!kit.initialized || b == kit.binds.end() || b->second.kind != kBindArchive ||
        b->second.status != BindStatus::Complete ||
        static_cast<std::int64_t>(kit.groups.size()) >= kit.config.numGroupLoaders)
        return 0;
    CriFsGroup g;
    g.bind = bind;
    for (const ArchiveEntry& e : b->second.entries)
        if (e.group == group && (attribute.empty() || e.attribute == attribute)) g.files.push_back(e);
    const GroupLoaderHn id = kit.nextId++;
    kit.groups.emplace(id, std::move(g));
    return id;
}

std::uint64_t getArchiveSize(BindId bind)
{
    const auto it = criFsKit().binds.find(bind);
    return it == criFsKit().binds.end() || it->second.status != BindStatus::Complete ? 0 : it->second.fileSize;
}

void destroyGroupLoader(GroupLoaderHn loader) { criFsKit().groups.erase(loader); }

int getGroupFileCount(GroupLoaderHn loader)
{
    const auto it = criFsKit().groups.find(loader);
    return it == criFsKit().groups.end() ? 0 : static_cast<int>(it->second.files.size());
}

std::uint64_t getTotalGroupDataSize(GroupLoaderHn loader)
{
    const auto it = criFsKit().groups.find(loader);
    if (it == criFsKit().groups.end()) return 0;
    std::uint64_t total = 0;
    for (const ArchiveEntry& e : it->second.files) total += e.size;
    return total;
}

bool loadGroup(GroupLoaderHn loader, void* buffer, std::uint64_t bufferSize, GroupFileInfo* infos, int count)
{
    const auto it = criFsKit().groups.find(loader);
    if (it == criFsKit().groups.end() || it->second.status == LoaderStatus::Loading) return false;
    CriFsGroup& g = it->second;
    if (count < static_cast<int>(g.files.size()) || (infos == nullptr && !g.files.empty())) return false;
    g.buffer = static_cast<unsigned char*>(buffer);
    g.bufferSize = bufferSize;
    g.infos = infos;
    g.status = LoaderStatus::Loading;
    g.stepsLeft = testControl().loadSteps();
    return true;
}

LoaderStatus getGroupLoaderStatus(GroupLoaderHn loader)
{
    const auto it = criFsKit().groups.find(loader);
    return it == criFsKit().groups.end() ? LoaderStatus::Error : it->second.status;
}

void executeMain()
{
    CriFsKit& kit = criFsKit();
    testControl().recordStep();
    for (auto& [id, b] : kit.binds)
        if (b.status == BindStatus::Binding && --b.stepsLeft <= 0) criFsCompleteBind(b);
    for (auto& [id, l] : kit.loaders)
        if (l.status == LoaderStatus::Loading && --l.stepsLeft <= 0) criFsCompleteLoad(l);
    for (auto& [id, g] : kit.groups)
        if (g.status == LoaderStatus::Loading && --g.stepsLeft <= 0) criFsCompleteGroup(g);
}

bool readTableOfContents(const unsigned char* data, std::size_t length, std::uint64_t fileSize,
                         std::vector<ArchiveEntry>& entries, std::string& error)
{
    entries.clear();
    if (data == nullptr || length < kArchiveHeaderSize || fileSize < length) {
        error = "shorter than its header";
        return false;
    }
    if (std::memcmp(data, kArchiveMagic, 4) != 0 || criFsNumber(data + 4, 4) != kArchiveFormatVersion) {
        error = "not an archive of a known version";
        return false;
    }
    const std::uint64_t count = criFsNumber(data + 8, 4);
    const std::uint64_t tableSize = criFsNumber(data + 12, 4);
    if (tableSize > length - kArchiveHeaderSize) {
        error = "table of contents past the end";
        return false;
    }
    if (count > tableSize / kArchiveMinEntrySize) {
        error = "more entries than the table holds";
        return false;
    }
    const std::uint64_t dataStart = kArchiveHeaderSize + tableSize;
    const unsigned char* p = data + kArchiveHeaderSize;
    const unsigned char* end = p + tableSize;
    auto text = [&](std::string& out) {
        if (end - p < 2) return false;
        const std::size_t n = static_cast<std::size_t>(criFsNumber(p, 2));
        p += 2;
        if (static_cast<std::size_t>(end - p) < n) return false;
        out.assign(reinterpret_cast<const char*>(p), n);
        p += n;
        return true;
    };
    entries.reserve(static_cast<std::size_t>(count));
    for (std::uint64_t i = 0; i < count; ++i) {
        ArchiveEntry e;
        if (!text(e.path) || end - p < 16) {
            error = "entry " + std::to_string(i) + " cut short";
            entries.clear();
            return false;
        }
        e.offset = criFsNumber(p, 8);
        e.size = criFsNumber(p + 8, 8);
        p += 16;
        if (!text(e.userString) || !text(e.group) || !text(e.attribute)) {
            error = "entry " + std::to_string(i) + " cut short";
            entries.clear();
            return false;
        }
        if (!criFsSafeName(e.path)) {
            error = "entry " + std::to_string(i) + " has a name outside the archive";
            entries.clear();
            return false;
        }
        if (e.offset < dataStart || e.offset > fileSize || e.size > fileSize - e.offset) {
            error = "entry " + std::to_string(i) + " lies outside the file";
            entries.clear();
            return false;
        }
        entries.push_back(std::move(e));
    }
    if (p != end) {
        error = "table of contents longer than its entries";
        entries.clear();
        return false;
    }
    // A path named twice is ambiguous, and bytes claimed by two entries would let a small file
    // announce a group many times its size: both are refused.
    std::vector<const ArchiveEntry*> order;
    order.reserve(entries.size());
    for (const ArchiveEntry& e : entries) order.push_back(&e);
    std::sort(order.begin(), order.end(), [](const ArchiveEntry* a, const ArchiveEntry* b) { return a->path < b->path; });
    for (std::size_t i = 1; i < order.size(); ++i)
        if (order[i - 1]->path == order[i]->path) {
            error = "the path " + order[i]->path + " is named twice";
            entries.clear();
            return false;
        }
    order.erase(std::remove_if(order.begin(), order.end(), [](const ArchiveEntry* e) { return e->size == 0; }),
                order.end());
    std::sort(order.begin(), order.end(),
              [](const ArchiveEntry* a, const ArchiveEntry* b) { return a->offset < b->offset; });
    for (std::size_t i = 1; i < order.size(); ++i)
        if (order[i]->offset < order[i - 1]->offset + order[i - 1]->size) {
            error = "the bytes of " + order[i]->path + " overlap another entry's";
            entries.clear();
            return false;
        }
    return true;
}

void TestControl::reset() { *this = TestControl(); }

int TestControl::liveBinds() const { return static_cast<int>(criFsKit().binds.size()); }

TestControl& testControl()
{
    static TestControl control;
    return control;
}

}  // namespace crifs

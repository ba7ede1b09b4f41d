#include "Classes/data/files/CriFsBind.h"

#include "engine/CCArray.h"
#include "engine/CCString.h"

#include <algorithm>
#include <cstring>

bool bindWithPriority(crifs::BinderHn binder, crifs::BinderHn source, const std::string& path, void* work,
                      int workSize, crifs::BindId* id, int kind, int priority)
{
    (void)work;
    (void)workSize;
    crifs::BindId bound = 0;
    const bool ok = crifs::bind(binder, source, path, kind, &bound);
    if (ok) crifs::setPriority(bound, priority);
    if (id != nullptr) *id = bound;
    return ok;
}

bool waitForBind(crifs::BindId id)
{
    while (crifs::getBindStatus(id) == crifs::BindStatus::Binding) executeFileSystem();
    return crifs::getBindStatus(id) == crifs::BindStatus::Complete;
}

bool bindAndWait(crifs::BinderHn binder, crifs::BinderHn source, const std::string& path, void* work, int workSize,
                 crifs::BindId* id, int kind, int priority)
{
    crifs::BindId bound = 0;
    bindWithPriority(binder, source, path, work, workSize, &bound, kind, priority);
    if (id != nullptr) *id = bound;
    return waitForBind(bound);
}

void executeFileSystem() { crifs::executeMain(); }

bool waitForBinds(const std::map<std::string, crifs::BindId>& binds)
{
    for (;;) {
        bool binding = false;
        for (const auto& [path, id] : binds)
            if (crifs::getBindStatus(id) == crifs::BindStatus::Binding) binding = true;
        if (!binding) break;
        executeFileSystem();
    }
    for (const auto& [path, id] : binds)
        if (crifs::getBindStatus(id) != crifs::BindStatus::Complete) return false;
    return true;
}

engine::CCArray* splitLines(unsigned char* buffer, std::size_t length)
{
    if (buffer == nullptr || length == 0) {
        delete[] buffer;
        return engine::CCArray::create();
    }
    const char* const begin = reinterpret_cast<const char*>(buffer);
    const char* const end = begin + length;
    // Sized for rows of about forty bytes (a guess held small for text with few line feeds);
    // the array grows past that on its own.
    const std::size_t guess = std::min<std::size_t>(length / 40 + 1, 65536);
    engine::CCArray* lines = engine::CCArray::createWithCapacity(static_cast<unsigned int>(guess));
    // Straight from the buffer: one allocation per line (the string's own). The array holds
    // the only reference, so the lines never pass the autorelease pool.
    const char* p = begin;
    while (const char* lf = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)))) {
        const char* cr = static_cast<const char*>(std::memchr(p, '\r', static_cast<std::size_t>(lf - p)));
        auto* line = new engine::CCString();
        line->m_sString.assign(p, cr ? cr : lf);
        lines->addObject(line);
        line->release();
        p = lf + 1;
    }
    delete[] buffer;
    return lines;
}

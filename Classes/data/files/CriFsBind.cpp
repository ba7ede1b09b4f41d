#include "Classes/data/files/CriFsBind.h"

#include "engine/CCArray.h"
#include "engine/CCString.h"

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
    engine::CCArray* lines = engine::CCArray::create();
    if (buffer == nullptr || length == 0) {
        delete[] buffer;
        return lines;
    }
    const std::string text(reinterpret_cast<const char*>(buffer), length);
    delete[] buffer;
    std::size_t start = 0;
    for (std::size_t lf = text.find('\n'); lf != std::string::npos; lf = text.find('\n', start)) {
        std::string line = text.substr(start, lf - start);
        const std::size_t cr = line.find('\r');
        if (cr != std::string::npos) line.erase(cr);
        lines->addObject(engine::CCString::create(line));
        start = lf + 1;
    }
    return lines;
}

#pragma once
// The bind and wait primitives of the packed-archive loaders, over the file system kit, and
// the splitter of a loaded text into lines. Waiting runs the kit's server step on the calling
// (main) thread until the work has ended.

#include "platform/cri_fs/CriFs.h"

#include <cstddef>
#include <map>
#include <string>

namespace engine {
class CCArray;
}

// Binds `path` into `binder` as kind 2 (archive), 1 (single file) or 0 (folder) and gives the
// bind its priority. The source binder, work buffer and work size are passed as 0. False (id
// 0) when the kit refused the bind.
bool bindWithPriority(crifs::BinderHn binder, crifs::BinderHn source, const std::string& path, void* work,
                      int workSize, crifs::BindId* id, int kind, int priority);
// Runs the server step while the bind is binding; true when it ended complete.
bool waitForBind(crifs::BindId id);
bool bindAndWait(crifs::BinderHn binder, crifs::BinderHn source, const std::string& path, void* work, int workSize,
                 crifs::BindId* id, int kind, int priority);
// One step of the kit's server.
void executeFileSystem();
// Runs the server step until no bind of the map is binding; true when every one is complete.
bool waitForBinds(const std::map<std::string, crifs::BindId>& binds);

// The lines of a text, as an autoreleased array of autoreleased strings: each "\n" ends a
// line, a line is cut at its first "\r", and text after the last "\n" is not returned. A null
// buffer or a zero length gives an empty array. The buffer (from the loaders) is freed.
engine::CCArray* splitLines(unsigned char* buffer, std::size_t length);

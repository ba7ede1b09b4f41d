#pragma once
// A process-wide notification centre: observers register a callback for a notification name
// and are called, on the posting thread, whenever that name is posted.

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

class NotificationCenter {
public:
    static NotificationCenter& defaultCenter();

    // `observer` is only an identity used for removal; it is never dereferenced.
    void addObserver(const void* observer, const std::string& name, std::function<void()> callback);
    void removeObserver(const void* observer);
    void removeObserver(const void* observer, const std::string& name);

    // Calls every callback registered for the name, in registration order. Callbacks may add
    // or remove observers; such changes take effect from the next post.
    void postNotification(const std::string& name);

    // Number of registrations for a name (for checks in tests).
    size_t observerCount(const std::string& name) const;

private:
    struct Entry {
        const void* observer;
        std::string name;
        std::function<void()> callback;
    };
    mutable std::mutex m_mutex;
    std::vector<Entry> m_entries;
};

} // namespace platform

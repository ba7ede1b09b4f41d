#pragma once
// The keychain: small secret values by service and account, kept in one file per service in
// the folder "Keychain/" under the data root, each file with mode 0600 (the folder 0700) and
// written atomically. Accounts are listed in byte order of their names, whatever the order of
// writing. The accessibility class given with a write is stored with the value.
//
// Tests make reads fail a number of times, or make a write's read-back disagree, to play the
// failures the callers must handle. Main thread only.

#include <string>
#include <vector>

namespace platform {

class Keychain {
public:
    enum class Status {
        Ok,
        NotFound,      // no such service or account
        ReadFailed,    // the file could not be read or is damaged
        WriteFailed,   // the file could not be written
        VerifyFailed,  // written, but reading it back did not give the value
    };

    static constexpr const char* kAccessibleAfterFirstUnlock = "AfterFirstUnlock";
    // Readable after the first unlock and never restored onto another device.
    static constexpr const char* kAccessibleAfterFirstUnlockThisDeviceOnly = "AfterFirstUnlockThisDeviceOnly";

    static Keychain& shared();

    /// The folder the keychain folder lies in (the writable data root). Must be set before use.
    void setRootFolder(const std::string& folder) { m_root = folder; }
    const std::string& rootFolder() const { return m_root; }

    Status write(const std::string& service, const std::string& account, const std::string& value,
                 const std::string& accessibility = kAccessibleAfterFirstUnlock);
    Status read(const std::string& service, const std::string& account, std::string& value);
    Status remove(const std::string& service, const std::string& account);
    /// The accounts of the service in byte order of their names (empty when none or unreadable).
    std::vector<std::string> accounts(const std::string& service);
    /// The accessibility class stored with the value; empty when there is no such entry.
    std::string accessibility(const std::string& service, const std::string& account);

    /// The path of the file of a service.
    std::string filePath(const std::string& service) const;

    /// Test controls.
    void failNextReads(int count) { m_failReads = count; }
    void failNextWriteReadBack() { m_failReadBack = true; }
    /// While set, every removal fails (as a locked keychain refuses it).
    void failRemovals(bool fail) { m_failRemovals = fail; }
    /// Removals asked for, failed ones included.
    int removeCount() const { return m_removes; }
    int writeCount() const { return m_writes; }
    void reset();

private:
    struct Entry {
        std::string account;
        std::string accessibility;
        std::string value;
    };
    Status load(const std::string& service, std::vector<Entry>& entries);
    bool store(const std::string& service, const std::vector<Entry>& entries);

    std::string m_root;
    int m_failReads = 0;
    bool m_failReadBack = false;
    bool m_failRemovals = false;
    int m_writes = 0;
    int m_removes = 0;
};

}  // namespace platform

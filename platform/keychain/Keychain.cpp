#include "platform/keychain/Keychain.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>

namespace platform {

namespace {

constexpr char kKeychainMagic[] = "KCH1";

void keychainPutLength(std::string& out, std::size_t n)
{
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((n >> (8 * i)) & 0xFF));
}

bool keychainTakeField(const std::string& in, std::size_t& at, std::string& field)
{
    if (in.size() - at < 4) return false;
    std::uint32_t n = 0;
    for (int i = 0; i < 4; ++i) n |= static_cast<std::uint32_t>(static_cast<unsigned char>(in[at + i])) << (8 * i);
    at += 4;
    if (in.size() - at < n) return false;
    field.assign(in, at, n);
    at += n;
    return true;
}

bool keychainWriteAll(int fd, const std::string& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

Keychain& Keychain::shared()
{
    static Keychain keychain;
    return keychain;
}

std::string Keychain::filePath(const std::string& service) const
{
    // Service names may hold any bytes: the file name is their hex form.
    static const char kHex[] = "0123456789abcdef";
    std::string name;
    for (unsigned char c : service) {
        name.push_back(kHex[c >> 4]);
        name.push_back(kHex[c & 0xF]);
    }
    std::string folder = m_root;
    if (!folder.empty() && folder.back() != '/') folder.push_back('/');
    return folder + "Keychain/" + (name.empty() ? std::string("_") : name) + ".keychain";
}

Keychain::Status Keychain::load(const std::string& service, std::vector<Entry>& entries)
{
    entries.clear();
    if (m_failReads > 0) {
        --m_failReads;
        return Status::ReadFailed;
    }
    const std::string path = filePath(service);
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return errno == ENOENT ? Status::NotFound : Status::ReadFailed;
    std::ifstream in(path, std::ios::binary);
    if (!in) return Status::ReadFailed;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad() || bytes.compare(0, 4, kKeychainMagic) != 0) return Status::ReadFailed;
    std::size_t at = 4;
    while (at < bytes.size()) {
        Entry e;
        if (!keychainTakeField(bytes, at, e.account) || !keychainTakeField(bytes, at, e.accessibility) ||
            !keychainTakeField(bytes, at, e.value)) {
            entries.clear();
            return Status::ReadFailed;
        }
        entries.push_back(std::move(e));
    }
    return Status::Ok;
}

bool Keychain::store(const std::string& service, const std::vector<Entry>& entries)
{
    std::string folder = m_root;
    if (!folder.empty() && folder.back() != '/') folder.push_back('/');
    folder += "Keychain";
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return false;

    std::string bytes = kKeychainMagic;
    for (const Entry& e : entries) {
        keychainPutLength(bytes, e.account.size());
        bytes += e.account;
        keychainPutLength(bytes, e.accessibility.size());
        bytes += e.accessibility;
        keychainPutLength(bytes, e.value.size());
        bytes += e.value;
    }
    const std::string path = filePath(service);
    std::string temp = path + ".XXXXXX";
    // mkstemp creates the file with mode 0600, so the secret is never readable by others.
    const int fd = ::mkstemp(&temp[0]);
    if (fd < 0) return false;
    bool ok = ::fchmod(fd, 0600) == 0 && keychainWriteAll(fd, bytes) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (ok) ok = std::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    ++m_writes;
    return true;
}

Keychain::Status Keychain::write(const std::string& service, const std::string& account, const std::string& value,
                                 const std::string& accessibility)
{
    if (m_root.empty()) return Status::WriteFailed;
    std::vector<Entry> entries;
    const Status loaded = load(service, entries);
    if (loaded == Status::ReadFailed) return Status::ReadFailed;
    auto it = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.account == account; });
    if (it == entries.end()) {
        entries.push_back(Entry{account, accessibility, value});
    } else {
        it->accessibility = accessibility;
        it->value = value;
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.account < b.account; });
    if (!store(service, entries)) return Status::WriteFailed;

    std::string back;
    const Status readBack = read(service, account, back);
    if (m_failReadBack) {
        m_failReadBack = false;
        return Status::VerifyFailed;
    }
    return readBack == Status::Ok && back == value ? Status::Ok : Status::VerifyFailed;
}

Keychain::Status Keychain::read(const std::string& service, const std::string& account, std::string& value)
{
    std::vector<Entry> entries;
    const Status loaded = load(service, entries);
    if (loaded != Status::Ok) return loaded;
    for (const Entry& e : entries) {
        if (e.account == account) {
            value = e.value;
            return Status::Ok;
        }
    }
    return Status::NotFound;
}

Keychain::Status Keychain::remove(const std::string& service, const std::string& account)
{
    ++m_removes;
    if (m_failRemovals) return Status::WriteFailed;
    std::vector<Entry> entries;
    const Status loaded = load(service, entries);
    if (loaded != Status::Ok) return loaded;
    auto it = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.account == account; });
    if (it == entries.end()) return Status::NotFound;
    entries.erase(it);
    return store(service, entries) ? Status::Ok : Status::WriteFailed;
}

std::vector<std::string> Keychain::accounts(const std::string& service)
{
    std::vector<Entry> entries;
    std::vector<std::string> names;
    if (load(service, entries) != Status::Ok) return names;
    for (const Entry& e : entries) names.push_back(e.account);
    return names;
}

std::string Keychain::accessibility(const std::string& service, const std::string& account)
{
    std::vector<Entry> entries;
    if (load(service, entries) != Status::Ok) return std::string();
    for (const Entry& e : entries)
        if (e.account == account) return e.accessibility;
    return std::string();
}

void Keychain::reset()
{
    m_root.clear();
    m_failReads = 0;
    m_failReadBack = false;
    m_failRemovals = false;
    m_writes = 0;
    m_removes = 0;
}

}  // namespace platform

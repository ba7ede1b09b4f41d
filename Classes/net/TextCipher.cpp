#include "Classes/net/TextCipher.h"

#include "Classes/net/Base64.h"
#include "Classes/util/LogSink.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <cstring>
#include <memory>

namespace {

constexpr std::size_t kKeyBufferBytes = kCipherKeyMaxBytes + 1;
constexpr std::size_t kAesKeyBytes = 16;
constexpr std::size_t kBlockBytes = 16;

// The 33-byte key buffer, wiped when it goes out of scope.
class KeyBuffer {
public:
    // False (and an all-zero buffer) for a null key or one longer than 32 bytes.
    bool set(const char* key)
    {
        if (key == nullptr) return false;
        const std::size_t n = std::strlen(key);
        if (n > kCipherKeyMaxBytes) return false;
        std::memcpy(m_bytes, key, n);
        return true;
    }
    const unsigned char* aesKey() const { return m_bytes; }
    ~KeyBuffer() { OPENSSL_cleanse(m_bytes, sizeof m_bytes); }

private:
    unsigned char m_bytes[kKeyBufferBytes] = {};
};

struct CtxFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CtxPtr = std::unique_ptr<EVP_CIPHER_CTX, CtxFree>;

// One whole-buffer AES-128-ECB run with PKCS#7 padding.
bool runCipher(bool encrypt, const unsigned char* bytes, std::size_t length, const char* key,
               std::vector<unsigned char>& out)
{
    out.clear();
    KeyBuffer keyBuffer;
    if (!keyBuffer.set(key)) return false;
    if (bytes == nullptr && length != 0) return false;
    if (!encrypt && (length == 0 || length % kBlockBytes != 0)) return false;
    if (length > static_cast<std::size_t>(0x7FFFFFFF) - kBlockBytes) return false;
    static_assert(kAesKeyBytes <= kKeyBufferBytes, "AES key lies inside the key buffer");

    // One context per thread, reset before each use, and the cipher fetched once: master files
    // decrypt tens of thousands of lines in a row, and a fresh context with an implicit fetch
    // per line costs more than the decryption itself.
    thread_local CtxPtr ctx(EVP_CIPHER_CTX_new());
    if (!ctx || EVP_CIPHER_CTX_reset(ctx.get()) != 1) return false;
    static EVP_CIPHER* const fetched = EVP_CIPHER_fetch(nullptr, "AES-128-ECB", nullptr);
    const EVP_CIPHER* cipher = fetched != nullptr ? fetched : EVP_aes_128_ecb();
    if (EVP_CipherInit_ex(ctx.get(), cipher, nullptr, keyBuffer.aesKey(), nullptr, encrypt ? 1 : 0) != 1)
        return false;
    std::vector<unsigned char> buffer(length + kBlockBytes);
    int produced = 0;
    int last = 0;
    static const unsigned char kNothing = 0;
    const bool ok =
        EVP_CipherUpdate(ctx.get(), buffer.data(), &produced, length ? bytes : &kNothing,
                         static_cast<int>(length)) == 1 &&
        EVP_CipherFinal_ex(ctx.get(), buffer.data() + produced, &last) == 1;
    if (!ok) {
        OPENSSL_cleanse(buffer.data(), buffer.size());
        return false;
    }
    buffer.resize(static_cast<std::size_t>(produced + last));
    out.swap(buffer);
    return true;
}

bool keyAccepted(const char* key)
{
    return key != nullptr && std::strlen(key) <= kCipherKeyMaxBytes;
}

void logFailure(const char* step, std::size_t cipherChars, std::size_t cipherBytes)
{
    // Lengths only: never the key, the cipher text or any plain text.
    LogSink::write(std::string("decryptBase64Aes256: ") + step + " (" + std::to_string(cipherChars) +
                   " Base64 characters, " + std::to_string(cipherBytes) + " cipher bytes)");
}

}  // namespace

bool isValidUtf8(const unsigned char* s, std::size_t n)
{
    std::size_t i = 0;
    while (i < n) {
        const unsigned char c = s[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t extra;
        unsigned lowest;
        unsigned cp;
        if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
            lowest = 0x80;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            lowest = 0x800;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            lowest = 0x10000;
            cp = c & 0x07;
        } else {
            return false;
        }
        if (n - i <= extra) return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            const unsigned char t = s[i + k];
            if ((t & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (t & 0x3F);
        }
        if (cp < lowest || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

bool AES256EncryptWithKey(const unsigned char* bytes, std::size_t length, const char* key,
                          std::vector<unsigned char>& out)
{
    return runCipher(true, bytes, length, key, out);
}

bool AES256DecryptWithKey(const unsigned char* bytes, std::size_t length, const char* key,
                          std::vector<unsigned char>& out)
{
    return runCipher(false, bytes, length, key, out);
}

void encryptAes256Base64(const char* plain, const char* key, std::string& out)
{
    out.clear();
    if (!keyAccepted(key)) {
        LogSink::write("encryptAes256Base64: key refused (missing or longer than 32 bytes)");
        return;
    }
    if (plain == nullptr) return;
    const std::size_t n = std::strlen(plain);
    const auto* bytes = reinterpret_cast<const unsigned char*>(plain);
    if (!isValidUtf8(bytes, n)) {
        LogSink::write("encryptAes256Base64: plain text is not UTF-8 (" + std::to_string(n) + " bytes)");
        return;
    }
    std::vector<unsigned char> cipher;
    if (!AES256EncryptWithKey(bytes, n, key, cipher)) {
        LogSink::write("encryptAes256Base64: encryption failed");
        return;
    }
    out += base64::encode(cipher.data(), cipher.size());
}

bool decryptBase64Aes256(const char* cipherText, const char* key, std::string& out)
{
    out.clear();
    if (cipherText == nullptr) return false;
    const std::size_t chars = std::strlen(cipherText);
    if (!keyAccepted(key)) {
        logFailure("key refused (missing or longer than 32 bytes)", chars, 0);
        return false;
    }
    const std::vector<unsigned char> cipher = base64::decode(cipherText, chars);
    std::vector<unsigned char> plain;
    if (!AES256DecryptWithKey(cipher.data(), cipher.size(), key, plain)) {
        logFailure("no plain text (wrong key, bad padding or bad length)", chars, cipher.size());
        return false;
    }
    const bool usable = !plain.empty() && std::memchr(plain.data(), 0, plain.size()) == nullptr &&
                        isValidUtf8(plain.data(), plain.size());
    if (!usable) {
        OPENSSL_cleanse(plain.data(), plain.size());
        logFailure(plain.empty() ? "empty plain text" : "plain text is not UTF-8", chars, cipher.size());
        return false;
    }
    out.reserve(plain.size());
    out.append(reinterpret_cast<const char*>(plain.data()), plain.size());
    OPENSSL_cleanse(plain.data(), plain.size());
    return true;
}

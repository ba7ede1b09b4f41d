#include "server/ServerCipher.h"

#include <mbedtls/aes.h>
#include <mbedtls/base64.h>
#include <mbedtls/platform_util.h>

#include <cstring>

namespace server {
namespace {

constexpr std::size_t kServerCipherKeyMax = 32;
constexpr std::size_t kServerCipherBlock = 16;

// An AES context set up from a key text, wiped with its key buffer on destruction.
class ServerCipherContext {
public:
    ServerCipherContext() { mbedtls_aes_init(&m_aes); }
    ~ServerCipherContext()
    {
        mbedtls_aes_free(&m_aes);
        mbedtls_platform_zeroize(m_key, sizeof m_key);
    }
    ServerCipherContext(const ServerCipherContext&) = delete;
    ServerCipherContext& operator=(const ServerCipherContext&) = delete;

    bool setKey(const std::string& key, bool encrypt)
    {
        if (key.size() > kServerCipherKeyMax) return false;
        std::memcpy(m_key, key.data(), key.size());
        return (encrypt ? mbedtls_aes_setkey_enc(&m_aes, m_key, 128)
                        : mbedtls_aes_setkey_dec(&m_aes, m_key, 128)) == 0;
    }
    bool run(int mode, std::string& bytes)
    {
        auto* p = reinterpret_cast<unsigned char*>(bytes.data());
        for (std::size_t at = 0; at < bytes.size(); at += kServerCipherBlock)
            if (mbedtls_aes_crypt_ecb(&m_aes, mode, p + at, p + at) != 0) return false;
        return true;
    }

private:
    mbedtls_aes_context m_aes;
    unsigned char m_key[kServerCipherKeyMax + 1] = {};
};

}  // namespace

std::string serverBase64Encode(const std::string& bytes)
{
    std::size_t needed = 0;
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    mbedtls_base64_encode(nullptr, 0, &needed, in, bytes.size());
    std::string out(needed, '\0');
    std::size_t written = 0;
    if (mbedtls_base64_encode(reinterpret_cast<unsigned char*>(out.data()), out.size(), &written, in,
                              bytes.size()) != 0)
        return std::string();
    out.resize(written);
    return out;
}

bool serverBase64Decode(const std::string& text, std::string& bytes)
{
    bytes.clear();
    std::size_t needed = 0;
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    if (mbedtls_base64_decode(nullptr, 0, &needed, in, text.size()) ==
        MBEDTLS_ERR_BASE64_INVALID_CHARACTER)
        return false;
    std::string out(needed, '\0');
    std::size_t written = 0;
    if (mbedtls_base64_decode(reinterpret_cast<unsigned char*>(out.data()), out.size(), &written, in,
                              text.size()) != 0)
        return false;
    out.resize(written);
    bytes = std::move(out);
    return true;
}

bool serverEncryptText(const std::string& plain, const std::string& key, std::string& out)
{
    out.clear();
    ServerCipherContext context;
    if (!context.setKey(key, true)) return false;
    const std::size_t pad = kServerCipherBlock - plain.size() % kServerCipherBlock;
    std::string bytes = plain + std::string(pad, static_cast<char>(pad));
    if (!context.run(MBEDTLS_AES_ENCRYPT, bytes)) return false;
    out = serverBase64Encode(bytes);
    return true;
}

bool serverDecryptText(const std::string& cipherText, const std::string& key, std::string& out)
{
    out.clear();
    std::string bytes;
    if (!serverBase64Decode(cipherText, bytes) || bytes.empty() || bytes.size() % kServerCipherBlock != 0)
        return false;
    ServerCipherContext context;
    if (!context.setKey(key, false) || !context.run(MBEDTLS_AES_DECRYPT, bytes)) return false;
    const auto pad = static_cast<unsigned char>(bytes.back());
    if (pad == 0 || pad > kServerCipherBlock) return false;
    for (std::size_t i = bytes.size() - pad; i < bytes.size(); ++i)
        if (static_cast<unsigned char>(bytes[i]) != pad) return false;
    bytes.resize(bytes.size() - pad);
    out = std::move(bytes);
    return true;
}

}  // namespace server

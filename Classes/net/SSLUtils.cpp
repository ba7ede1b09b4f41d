#include "Classes/net/SSLUtils.h"

#include "Classes/util/FileAccess.h"
#include "engine/CCFileUtils.h"
#include "engine/platform/FileBytes.h"

#include <mbedtls/base64.h>
#include <mbedtls/md.h>
#include <mbedtls/pk.h>
#include <mbedtls/rsa.h>
#include <openssl/evp.h>

#include <vector>

namespace {
constexpr size_t kSSLUtilsMinimumKeyBits = 2048;
// The key file in the application's resources.
constexpr const char* kSSLUtilsKeyFile = "rsa/public_key.txt";
}  // namespace

struct SSLUtils::Key {
    mbedtls_pk_context pk;
    Key() { mbedtls_pk_init(&pk); }
    ~Key() { mbedtls_pk_free(&pk); }
};

SSLUtils* SSLUtils::shared()
{
    static SSLUtils* s_shared = [] {
        auto* utils = new SSLUtils();
        // Without the key every answer that carries a body is refused.
        utils->loadPublicKey(getFullPath(kSSLUtilsKeyFile));
        return utils;
    }();
    return s_shared;
}

SSLUtils::SSLUtils() = default;
SSLUtils::~SSLUtils() = default;

bool SSLUtils::hasKey() const
{
    return m_key != nullptr;
}

bool SSLUtils::loadPublicKey(const std::string& path)
{
    std::vector<unsigned char> bytes;
    if (engine::CCFileUtils::sharedFileUtils()->readFileData(path.c_str(), bytes) != engine::platform::ReadStatus::Ok) {
        m_key.reset();
        return false;
    }
    return loadPublicKeyText(std::string(bytes.begin(), bytes.end()));
}

bool SSLUtils::loadPublicKeyText(const std::string& text)
{
    m_key.reset();
    // A PEM text is parsed with its terminating zero counted.
    std::vector<unsigned char> bytes(text.begin(), text.end());
    bytes.push_back(0);
    auto key = std::make_unique<Key>();
    int rc = mbedtls_pk_parse_public_key(&key->pk, bytes.data(), bytes.size());
    if (rc != 0)  // DER: without the zero
        rc = mbedtls_pk_parse_public_key(&key->pk, bytes.data(), bytes.size() - 1);
    if (rc != 0 || mbedtls_pk_get_type(&key->pk) != MBEDTLS_PK_RSA ||
        mbedtls_pk_get_bitlen(&key->pk) < kSSLUtilsMinimumKeyBits)
        return false;
    // Set once here: verify runs on the main thread and the parse worker and writes nothing.
    mbedtls_rsa_set_padding(mbedtls_pk_rsa(key->pk), MBEDTLS_RSA_PKCS_V15, MBEDTLS_MD_NONE);
    m_key = std::move(key);
    return true;
}

bool SSLUtils::verify(const std::string& data, const std::string& signature) const
{
    if (!m_key || signature.empty())
        return false;
    std::vector<unsigned char> raw(signature.size());
    size_t rawLength = 0;
    if (mbedtls_base64_decode(raw.data(), raw.size(), &rawLength,
                              reinterpret_cast<const unsigned char*>(signature.data()), signature.size()) != 0 ||
        rawLength == 0)
        return false;
    // The digest of a large body is most of the check's cost: OpenSSL's uses the processor's
    // SHA instructions where there are any. mbedTLS then checks the signature over it.
    unsigned char digest[32];
    unsigned int digestLength = 0;
    if (EVP_Digest(data.data(), data.size(), digest, &digestLength, EVP_sha256(), nullptr) != 1 ||
        digestLength != sizeof digest)
        return false;
    return mbedtls_pk_verify(&m_key->pk, MBEDTLS_MD_SHA256, digest, sizeof digest, raw.data(), rawLength) == 0;
}

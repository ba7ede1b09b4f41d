#include "server/AnswerSigner.h"

#include "server/ServerCipher.h"

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <cstdio>

namespace server {

struct AnswerSigner::Key {
    EVP_PKEY* pkey = nullptr;
    ~Key() { EVP_PKEY_free(pkey); }
};

AnswerSigner::AnswerSigner() : m_key(std::make_unique<Key>()) {}
AnswerSigner::~AnswerSigner() = default;

bool AnswerSigner::loadPrivateKey(const std::string& path)
{
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return false;
    EVP_PKEY* pkey = PEM_read_PrivateKey(file, nullptr, nullptr, nullptr);
    std::fclose(file);
    if (pkey == nullptr || EVP_PKEY_get_base_id(pkey) != EVP_PKEY_RSA) {
        EVP_PKEY_free(pkey);
        return false;
    }
    EVP_PKEY_free(m_key->pkey);
    m_key->pkey = pkey;
    return true;
}

bool AnswerSigner::loaded() const { return m_key->pkey != nullptr; }

std::string AnswerSigner::sign(const std::string& data) const
{
    if (m_key->pkey == nullptr) return std::string();
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    std::string signature;
    std::size_t length = 0;
    EVP_PKEY_CTX* pctx = nullptr;
    if (ctx != nullptr && EVP_DigestSignInit(ctx, &pctx, EVP_sha256(), nullptr, m_key->pkey) == 1 &&
        EVP_PKEY_CTX_set_rsa_padding(pctx, RSA_PKCS1_PADDING) == 1 &&
        EVP_DigestSign(ctx, nullptr, &length, reinterpret_cast<const unsigned char*>(data.data()), data.size()) == 1) {
        signature.resize(length);
        if (EVP_DigestSign(ctx, reinterpret_cast<unsigned char*>(signature.data()), &length,
                           reinterpret_cast<const unsigned char*>(data.data()), data.size()) == 1)
            signature.resize(length);
        else
            signature.clear();
    }
    EVP_MD_CTX_free(ctx);
    return signature.empty() ? std::string() : serverBase64Encode(signature);
}

}  // namespace server

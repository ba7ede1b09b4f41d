#include "Classes/net/SSLUtils.h"

#include "server/AnswerSigner.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string signingKey(const char* name)
{
    return std::string(TEST_CERT_DIR) + "/" + name;
}

TEST(SSLUtilsTest, VerifiesTheServersSignatureOverTheExactBytes)
{
    server::AnswerSigner signer;
    ASSERT_TRUE(signer.loadPrivateKey(signingKey("answer_signing_private.pem")));
    SSLUtils utils;
    ASSERT_TRUE(utils.loadPublicKey(signingKey("resources/rsa/public_key.txt")));

    const std::string body = "QmFzZTY0Q2lwaGVyVGV4dA==";
    const std::string signature = signer.sign(body);
    ASSERT_FALSE(signature.empty());
    EXPECT_TRUE(utils.verify(body, signature));

    std::string flipped = signature;
    flipped[10] = flipped[10] == 'A' ? 'B' : 'A';
    struct Case {
        const char* label;
        std::string data;
        std::string signature;
    };
    const Case refused[] = {
        {"other data", body + "x", signature},
        {"changed signature", body, flipped},
        {"empty signature", body, ""},
        {"not Base64", body, "***"},
        {"truncated", body, signature.substr(0, 40)},
    };
    for (const Case& c : refused)
        EXPECT_FALSE(utils.verify(c.data, c.signature)) << c.label;
}

TEST(SSLUtilsTest, WithoutAKeyNothingVerifies)
{
    server::AnswerSigner signer;
    ASSERT_TRUE(signer.loadPrivateKey(signingKey("answer_signing_private.pem")));
    const std::string signature = signer.sign("data");

    SSLUtils utils;
    EXPECT_FALSE(utils.verify("data", signature));
    EXPECT_FALSE(utils.loadPublicKey(signingKey("no-such-key.txt")));
    EXPECT_FALSE(utils.loadPublicKeyText("-----BEGIN PUBLIC KEY-----\nnonsense\n-----END PUBLIC KEY-----\n"));
    EXPECT_FALSE(utils.hasKey());
    EXPECT_FALSE(utils.verify("data", signature));
}

}  // namespace

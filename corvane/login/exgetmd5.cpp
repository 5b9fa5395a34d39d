/*
 * Hashes the joined texts with OpenSSL's EVP interface, block by block, and spells the digest in
 * hexadecimal. If an OpenSSL call fails, the result is an empty string instead of 32 digits.
 */
#include "corvane/login/exgetmd5.h"

#include "tessel/core/seams.h"

#include <memory>
#include <openssl/evp.h>

namespace corvane {
namespace {

constexpr std::size_t kBlock = 64;

struct MdCtxFree
{
    // Lets the unique_ptr release the context on the early returns too.
    void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};

} // namespace

std::string ExGetMd5(const std::string& a, const std::string& b, const std::string& c)
{
    const std::string text = a + b + c;
    std::unique_ptr<EVP_MD_CTX, MdCtxFree> ctx(EVP_MD_CTX_new());
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr) != 1) {
        return {};
    }
    // 65 bytes go in as 64 and 1; an empty text skips the loop and is still finalised.
    for (std::size_t at = 0; at < text.size(); at += kBlock) {
        tessel::PumpEvents();
        const std::size_t size = std::min(kBlock, text.size() - at);
        if (EVP_DigestUpdate(ctx.get(), text.data() + at, size) != 1) {
            return {};
        }
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(ctx.get(), digest, &length) != 1) {
        return {};
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(2 * length);
    for (unsigned int i = 0; i < length; ++i) {
        // High half first: 0xd4 becomes "d4".
        hex.push_back(kHex[digest[i] >> 4]);
        hex.push_back(kHex[digest[i] & 0x0f]);
    }
    return hex;
}

} // namespace corvane

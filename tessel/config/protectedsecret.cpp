/*
 * Encrypts secrets with AES-256-GCM under a random key kept in a file of the user's configuration
 * folder. The stored form is kProtectedTag followed by the Base64 of nonce, cipher text and
 * authentication tag, in that order. ProtectSecret creates the key file when it is missing;
 * RevealSecret only reads it, since a new key could not open old text. Both must agree on the
 * layout and on kContext: changing either, or losing the key file, makes stored secrets
 * unreadable.
 */
#include "tessel/config/protectedsecret.h"

#include "tessel/config/private/makefolders.h"
#include "tessel/core/uniquefd.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace tessel {
namespace {

constexpr std::size_t kKeySize = 32;
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;
// Binds the cipher text to its use, so it cannot be passed off as another
// kind of secret later.
constexpr std::string_view kContext = "halyard secret v1";

// Wipes the key from memory when it leaves scope.
struct Key
{
    std::array<unsigned char, kKeySize> bytes{};
    ~Key() { OPENSSL_cleanse(bytes.data(), bytes.size()); }
};

struct CipherCtxFree
{
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree>;

using Fd = UniqueFd;

std::string configFolder()
{
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg != nullptr && xdg[0] == '/') {
        return std::string(xdg) + "/halyard";
    }
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] == '\0') {
        return {};
    }
    return std::string(home) + "/.config/halyard";
}

// Missing is kept apart from Bad because only a missing key may be created; a bad one makes the
// call fail and stays in place.
enum class KeyRead
{
    Ok,
    Missing,
    Bad
};

KeyRead readKey(const std::string& path, Key& key)
{
    // With O_NOFOLLOW a symbolic link at the key's path fails to open, and as the error is not
    // ENOENT it counts as Bad.
    Fd fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (fd.get() < 0) {
        return errno == ENOENT ? KeyRead::Missing : KeyRead::Bad;
    }
    struct stat st
    {};
    // The checks use the open descriptor, so they hold for the very file that is read below, even
    // if the path is changed meanwhile.
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() ||
        st.st_size != static_cast<off_t>(kKeySize)) {
        return KeyRead::Bad;
    }
    if ((st.st_mode & 077) != 0) {
        ::fchmod(fd.get(), 0600); // someone loosened it: keep it the user's alone
    }
    std::size_t got = 0;
    // read may deliver fewer bytes than asked, so the loop collects them; an early end of file is
    // Bad.
    while (got < kKeySize) {
        const ssize_t n = ::read(fd.get(), key.bytes.data() + got, kKeySize - got);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return KeyRead::Bad;
        }
        got += static_cast<std::size_t>(n);
    }
    return KeyRead::Ok;
}

// Makes the key file; when another process wins the race, its key is used.
bool createKey(const std::string& path, Key& key)
{
    const auto slash = path.rfind('/');
    detail::MakeFolders(path.substr(0, slash), 0700);
    if (RAND_bytes(key.bytes.data(), static_cast<int>(kKeySize)) != 1) {
        return false;
    }
    // The key is written in full under a name of this process and only then linked to its real
    // path, so other processes find either no key or a complete one.
    const std::string temp = path + ".new" + std::to_string(::getpid());
    ::unlink(temp.c_str());
    {
        Fd fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (fd.get() < 0) {
            return false;
        }
        // A short write counts as a failure. The fsync comes before the link so that the final
        // name does not appear ahead of its data.
        if (::write(fd.get(), key.bytes.data(), kKeySize) != static_cast<ssize_t>(kKeySize) ||
            ::fsync(fd.get()) != 0) {
            ::unlink(temp.c_str());
            return false;
        }
    }
    // link() never replaces an existing key, unlike rename().
    const int linked = ::link(temp.c_str(), path.c_str());
    // Saved at once, because the unlink below may overwrite errno.
    const int linkError = errno;
    ::unlink(temp.c_str());
    if (linked == 0) {
        return true;
    }
    // On a lost race the winner's key replaces the random bytes in key; using our own would seal a
    // secret that nobody could open later.
    return linkError == EEXIST && readKey(path, key) == KeyRead::Ok;
}

std::string toBase64(const std::string& bytes)
{
    // Four characters for each started group of three bytes, plus one for the NUL that
    // EVP_EncodeBlock appends but does not count. 28 bytes need 40 + 1.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(bytes.data()),
                                  static_cast<int>(bytes.size()));
    out.resize(static_cast<std::size_t>(n));
    return out;
}

bool fromBase64(std::string_view text, std::string& bytes)
{
    if (text.empty() || text.size() % 4 != 0) {
        return false;
    }
    std::string out(text.size() / 4 * 3, '\0');
    const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(text.data()),
                                  static_cast<int>(text.size()));
    if (n < 0) {
        return false;
    }
    // EVP_DecodeBlock counts padding as zero bytes, so they are taken off here: 40 characters
    // ending in "==" decode to 30 bytes, of which 28 are real.
    std::size_t padding = 0;
    if (text.back() == '=') {
        padding = text[text.size() - 2] == '=' ? 2 : 1;
    }
    out.resize(static_cast<std::size_t>(n) - padding);
    bytes = std::move(out);
    return true;
}

} // namespace

std::string SecretKeyFilePath()
{
    const std::string folder = configFolder();
    return folder.empty() ? std::string() : folder + "/secret.key";
}

bool IsProtectedSecret(const std::string& stored)
{
    return stored.rfind(kProtectedTag, 0) == 0;
}

bool ProtectSecret(const std::string& plain, std::string& stored)
{
    // Cleared first, so a failure leaves stored empty. For the same reason plain and stored must
    // be different strings.
    stored.clear();
    const std::string path = SecretKeyFilePath();
    if (path.empty()) {
        return false;
    }
    Key key;
    const KeyRead read = readKey(path, key);
    if (read == KeyRead::Bad || (read == KeyRead::Missing && !createKey(path, key))) {
        return false;
    }

    // Nonce, cipher text and tag share one buffer; GCM adds no padding, so a 5-byte secret takes
    // 12 + 5 + 16 = 33 bytes.
    std::string sealed(kNonceSize + plain.size() + kTagSize, '\0');
    auto* out = reinterpret_cast<unsigned char*>(sealed.data());
    // Each call needs a fresh nonce, since GCM loses its protection when one repeats under the
    // same key. Equal secrets therefore get different stored forms.
    if (RAND_bytes(out, static_cast<int>(kNonceSize)) != 1) {
        return false;
    }
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    int len = 0;
    int tail = 0;
    // The order is fixed: the context goes in first, with a null output because it is
    // authenticated but not encrypted, then the text, and the tag can be fetched only after the
    // final step. The second update overwrites len, which then holds the text's length alone.
    if (!ctx ||
        EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key.bytes.data(), out) != 1 ||
        EVP_EncryptUpdate(ctx.get(), nullptr, &len,
                          reinterpret_cast<const unsigned char*>(kContext.data()),
                          static_cast<int>(kContext.size())) != 1 ||
        EVP_EncryptUpdate(ctx.get(), out + kNonceSize, &len,
                          reinterpret_cast<const unsigned char*>(plain.data()),
                          static_cast<int>(plain.size())) != 1 ||
        EVP_EncryptFinal_ex(ctx.get(), out + kNonceSize + len, &tail) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagSize),
                            out + kNonceSize + plain.size()) != 1) {
        return false;
    }
    stored = kProtectedTag + toBase64(sealed);
    return true;
}

bool RevealSecret(const std::string& stored, std::string& plain)
{
    plain.clear();
    if (!IsProtectedSecret(stored)) {
        // A value without the tag is taken as plain text and returned unchanged, with no key
        // needed.
        plain = stored;
        return true;
    }
    std::string sealed;
    // The shortest valid form is 28 bytes, an empty secret; the check also keeps the subtraction
    // for textSize from wrapping.
    if (!fromBase64(std::string_view(stored).substr(std::strlen(kProtectedTag)), sealed) ||
        sealed.size() < kNonceSize + kTagSize) {
        return false;
    }
    const std::string path = SecretKeyFilePath();
    Key key;
    if (path.empty() || readKey(path, key) != KeyRead::Ok) {
        return false;
    }
    auto* in = reinterpret_cast<unsigned char*>(sealed.data());
    const std::size_t textSize = sealed.size() - kNonceSize - kTagSize;
    std::string out(textSize, '\0');
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    int len = 0;
    int tail = 0;
    // Mirrors the sealing steps. The expected tag must be set before the final call, which does
    // the verification; until that succeeds the bytes in out are unproven.
    if (!ctx ||
        EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key.bytes.data(), in) != 1 ||
        EVP_DecryptUpdate(ctx.get(), nullptr, &len,
                          reinterpret_cast<const unsigned char*>(kContext.data()),
                          static_cast<int>(kContext.size())) != 1 ||
        EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &len,
                          in + kNonceSize, static_cast<int>(textSize)) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagSize),
                            in + kNonceSize + textSize) != 1 ||
        EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(out.data()) + len, &tail) !=
            1) {
        // A failed check may leave decrypted bytes behind, so they are wiped and plain stays
        // empty.
        OPENSSL_cleanse(out.data(), out.size());
        return false;
    }
    plain = std::move(out);
    return true;
}

} // namespace tessel

#pragma once

#include "tessel/tessel_export.h"

#include <string>

// Secrets kept in configuration files in a protected form.
//
// The stored form is "enc1:" followed by the base64 of a 12-byte nonce, the
// AES-256-GCM cipher text and its 16-byte tag. The key is 32 random bytes in
// a file only the user may read (0600), $XDG_CONFIG_HOME/halyard/secret.key
// or ~/.config/halyard/secret.key, made on the first ProtectSecret; it never
// lives in a workspace, so a copied workspace or console folder does not
// carry readable secrets with it.
//
// A stored value without the tag is a plain value an older installation
// left; RevealSecret accepts it as it is.

namespace tessel {

inline constexpr const char* kProtectedTag = "enc1:";

// The key file's path (not created); empty when neither XDG_CONFIG_HOME nor
// HOME is known.
TESSEL_API std::string SecretKeyFilePath();

TESSEL_API bool IsProtectedSecret(const std::string& stored);

// stored = the protected form of plain. False (stored emptied) when no key
// file can be read or made; the secret must then not be stored at all.
TESSEL_API bool ProtectSecret(const std::string& plain, std::string& stored);

// plain = the secret of stored. A plain stored value comes back unchanged.
// False (plain emptied) when a protected value cannot be opened: no key
// file, another user's key, or a value that was altered.
TESSEL_API bool RevealSecret(const std::string& stored, std::string& plain);

} // namespace tessel

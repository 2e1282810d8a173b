// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace hexoria {

// The proxy user name and password are kept in "pos.ini" in a form that only this program reads
// back: RSA with a key pair built into the program, then Base64. This hides the values from a
// casual look at the file; it is no protection against someone who has the program.

// Encrypts `bytes` block by block (see the source for the block format).
std::string EncryptCredentialBytes(std::string_view bytes);
// The bytes back, or nothing when `cipher` is not a sequence of blocks this program wrote.
std::optional<std::string> DecryptCredentialBytes(std::string_view cipher);

// The stored form of a credential: the encrypted bytes of `text` as one row of Base64.
std::string StoreCredential(std::string_view text);
// The text of a stored credential; empty when the value is not valid Base64 or does not decrypt.
std::string ReadCredential(std::string_view stored);

}  // namespace hexoria

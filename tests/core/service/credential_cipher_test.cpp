// SPDX-License-Identifier: GPL-3.0-or-later
#include "service/credential_cipher.h"

#include <gtest/gtest.h>

#include "service/orma_base64.h"

namespace hexoria {
namespace {

TEST(CredentialCipher, RoundTrip) {
  const std::string cases[] = {
      "a",
      "user",
      "Пароль с пробелом",
      std::string("\0\0zero first", 12),
      std::string(27, 'x'),  // one full block
      std::string(28, 'y'),  // one byte into a second block
      std::string(200, '\xff'),
  };
  for (const std::string& text : cases) {
    const std::string stored = StoreCredential(text);
    EXPECT_TRUE(TOrmaBase64::IsStrict(stored)) << stored;
    TOrmaBase64 plain;
    EXPECT_NE(stored, plain.EncodeText(text)) << "the text shows through";
    EXPECT_EQ(ReadCredential(stored), text) << text.size() << " bytes";
  }
  EXPECT_EQ(StoreCredential(""), "");
  EXPECT_EQ(ReadCredential(""), "");
  // two blocks of 29 bytes: 58 bytes of cipher, 80 characters of Base64
  EXPECT_EQ(StoreCredential(std::string(28, 'y')).size(), 80u);
}

TEST(CredentialCipher, RefusesWhatItDidNotWrite) {
  TOrmaBase64 base64;
  const std::string good = StoreCredential("secret");
  std::string flipped = base64.DecodeText(good);
  flipped[5] = static_cast<char>(flipped[5] ^ 0x40);
  std::string counting;
  for (int i = 1; i <= 29; ++i) counting += static_cast<char>(i);
  const std::string cases[] = {
      "not Base64!",
      good.substr(0, good.size() - 4),             // a block cut short
      good + " ",                                  // stray blank
      base64.EncodeText("abc"),                    // valid Base64, not a block
      base64.EncodeText(std::string(29, '\xff')),  // a number above the modulus
      base64.EncodeText(std::string(29, '\0')),    // zero
      base64.EncodeText(counting),                 // decrypts to no marked chunk
      base64.EncodeText(flipped),                  // one bit changed
      StoreCredential(std::string(27, 'x')).substr(0, 36) + StoreCredential("b"),
  };
  for (const std::string& stored : cases) EXPECT_EQ(ReadCredential(stored), "") << stored;
}

TEST(CredentialCipher, ShortBlockBeforeTheLastIsRefused) {
  const std::string a = StoreCredential("short");
  const std::string b = StoreCredential("tail");
  TOrmaBase64 base64;
  const std::string joined = base64.EncodeText(base64.DecodeText(a) + base64.DecodeText(b));
  EXPECT_EQ(ReadCredential(joined), "");
  const std::string full = StoreCredential(std::string(27, 'x'));
  EXPECT_EQ(ReadCredential(base64.EncodeText(base64.DecodeText(full) + base64.DecodeText(b))),
            std::string(27, 'x') + "tail");
}

}  // namespace
}  // namespace hexoria

// SPDX-License-Identifier: GPL-3.0-or-later
#include "service/credential_cipher.h"

#include <gmp.h>

#include <vector>

#include "service/orma_base64.h"

namespace hexoria {
namespace {

// The key pair. It was made once with a seeded script: two random primes of 34 digits whose product
// has 68 digits, a random prime of 16 digits as the public exponent (coprime to (p-1)(q-1)), and the
// private exponent as its inverse modulo (p-1)(q-1), 68 digits as well. The primes were thrown away.
constexpr const char* kPublicExponent = "8631721687357861";
constexpr const char* kModulus = "61170597787084836253923675447122732071520322447175422620462858606711";
constexpr const char* kPrivateExponent = "33238875090493458745623338595909617461212909645504837922398979657309";

// Block format. The text is cut into chunks of at most 27 bytes. Each chunk, preceded by the marker
// byte 0x01 (so that leading zero bytes survive), is read as a big-endian number m < 2^224, which is
// below the modulus (a 226-bit number). The block is m^e mod n written big-endian in exactly 29 bytes.
// The encrypted text is the blocks one after another; an empty text has no block.
constexpr size_t kChunk = 27;
constexpr size_t kBlock = 29;
constexpr unsigned char kMarker = 0x01;

class Mpz {
 public:
  Mpz() { mpz_init(v_); }
  explicit Mpz(const char* decimal) { mpz_init_set_str(v_, decimal, 10); }
  ~Mpz() { mpz_clear(v_); }
  Mpz(const Mpz&) = delete;
  Mpz& operator=(const Mpz&) = delete;
  mpz_ptr get() { return v_; }
  mpz_srcptr get() const { return v_; }

 private:
  mpz_t v_;
};

struct Key {
  Mpz e{kPublicExponent};
  Mpz d{kPrivateExponent};
  Mpz n{kModulus};
};

const Key& TheKey() {
  static const Key key;
  return key;
}

void Import(Mpz& to, const unsigned char* bytes, size_t size) { mpz_import(to.get(), size, 1, 1, 1, 0, bytes); }

// The big-endian bytes of `value`, no leading zeros (nothing for zero).
std::vector<unsigned char> Export(const Mpz& value) {
  std::vector<unsigned char> bytes((mpz_sizeinbase(value.get(), 2) + 7) / 8);
  size_t written = 0;
  mpz_export(bytes.data(), &written, 1, 1, 1, 0, value.get());
  bytes.resize(written);
  return bytes;
}

}  // namespace

std::string EncryptCredentialBytes(std::string_view bytes) {
  const Key& key = TheKey();
  std::string out;
  for (size_t start = 0; start < bytes.size(); start += kChunk) {
    const std::string_view chunk = bytes.substr(start, kChunk);
    std::vector<unsigned char> plain;
    plain.reserve(chunk.size() + 1);
    plain.push_back(kMarker);
    plain.insert(plain.end(), chunk.begin(), chunk.end());
    Mpz m, c;
    Import(m, plain.data(), plain.size());
    mpz_powm(c.get(), m.get(), key.e.get(), key.n.get());
    const std::vector<unsigned char> block = Export(c);
    out.append(kBlock - block.size(), '\0');
    out.append(block.begin(), block.end());
  }
  return out;
}

std::optional<std::string> DecryptCredentialBytes(std::string_view cipher) {
  if (cipher.size() % kBlock != 0) return std::nullopt;
  const Key& key = TheKey();
  std::string out;
  for (size_t start = 0; start < cipher.size(); start += kBlock) {
    Mpz c, m;
    Import(c, reinterpret_cast<const unsigned char*>(cipher.data() + start), kBlock);
    if (mpz_cmp(c.get(), key.n.get()) >= 0) return std::nullopt;
    mpz_powm(m.get(), c.get(), key.d.get(), key.n.get());
    const std::vector<unsigned char> plain = Export(m);
    if (plain.size() < 2 || plain.size() > kChunk + 1 || plain[0] != kMarker) return std::nullopt;
    // every block but the last one is full
    if (start + kBlock < cipher.size() && plain.size() != kChunk + 1) return std::nullopt;
    out.append(plain.begin() + 1, plain.end());
  }
  return out;
}

std::string StoreCredential(std::string_view text) {
  TOrmaBase64 base64;
  base64.CharInRow = 0;
  const std::string cipher = EncryptCredentialBytes(text);
  return cipher.empty() ? std::string() : base64.EncodeText(cipher);
}

std::string ReadCredential(std::string_view stored) {
  if (stored.empty() || !TOrmaBase64::IsStrict(stored)) return {};
  TOrmaBase64 base64;
  const std::optional<std::string> plain = DecryptCredentialBytes(base64.DecodeText(stored));
  return plain ? *plain : std::string();
}

}  // namespace hexoria

#pragma once

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <string>

namespace backend {

// A self-signed certificate made at start for "localhost", "*.LIVE.localhost",
// "*.PREVIEW.localhost" and 127.0.0.1; it is its own authority, so a client that trusts its
// PEM verifies the backend like any other server.
struct Certificate {
  Certificate();
  ~Certificate();
  Certificate(const Certificate&) = delete;
  Certificate& operator=(const Certificate&) = delete;

  std::string pem() const;

  EVP_PKEY* key = nullptr;
  X509* cert = nullptr;
};

}  // namespace backend

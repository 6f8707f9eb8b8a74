/*
 * Builds a P-256 key and a self-signed certificate in memory and exports the certificate as PEM
 * text. The constructor fills in the fields and signs last; the object owns both OpenSSL handles
 * until its destructor frees them.
 */
#include "tools/backend/lib/Certificate.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace backend {

namespace {

void addExtension(X509* cert, int nid, const char* value) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  // The certificate is both issuer and subject here, as it signs itself.
  X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
  if (X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value)) {
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
  }
}

}  // namespace

Certificate::Certificate() {
  key = EVP_EC_gen("P-256");
  cert = X509_new();
  // Versions count from zero, so 2 means X.509 v3, which extensions require.
  X509_set_version(cert, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
  // Starting a minute in the past tolerates a slightly slow clock.
  X509_gmtime_adj(X509_getm_notBefore(cert), -60);
  X509_gmtime_adj(X509_getm_notAfter(cert), 7 * 24 * 3600);
  X509_set_pubkey(cert, key);
  X509_NAME* name = X509_get_subject_name(cert);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("local backend"), -1, -1, 0);
  X509_set_issuer_name(cert, name);
  addExtension(cert, NID_basic_constraints, "critical,CA:TRUE");
  addExtension(cert, NID_subject_alt_name,
               "DNS:localhost,DNS:*.LIVE.localhost,DNS:*.PREVIEW.localhost,IP:127.0.0.1");
  // The signature covers all fields above, so a later change would invalidate it.
  X509_sign(cert, key, EVP_sha256());
}

Certificate::~Certificate() {
  X509_free(cert);
  EVP_PKEY_free(key);
}

std::string Certificate::pem() const {
  BIO* bio = BIO_new(BIO_s_mem());
  PEM_write_bio_X509(bio, cert);
  char* data = nullptr;
  const long length = BIO_get_mem_data(bio, &data);
  // `data` points into the BIO's own buffer, so copy before freeing.
  std::string out(data, static_cast<size_t>(length));
  BIO_free(bio);
  return out;
}

}  // namespace backend

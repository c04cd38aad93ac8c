/*
 * Makes and reads the X.509 identity that the server shows under TLS. On first use a new P-256 key
 * signs a certificate for itself, and both pass through a memory buffer into one PEM file; on
 * later starts that file is kept, and only its permissions are set again. The digest is taken from
 * whatever certificate file is named, so it serves an operator's own as well.
 */
#include "backend/server/certificate.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include "platform/engine/files.h"

namespace backend {
namespace {

constexpr long kLifeInSeconds = 20L * 365 * 24 * 60 * 60;

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;
using Bio = std::unique_ptr<BIO, decltype(&BIO_free)>;

void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("cannot make a certificate");
}

Certificate SelfSign(const Key& key) {
    Certificate certificate(X509_new(), X509_free);
    X509* x = certificate.get();
    Require(x && key);
    X509_NAME* name = X509_get_subject_name(x);
    const auto* commonName = reinterpret_cast<const unsigned char*>("romp-cloud");
    // The signature covers the other fields, so X509_sign comes last. Subject and issuer are the
    // same name, and the key signs its own certificate: that makes it self-signed.
    Require(X509_set_version(x, X509_VERSION_3) && ASN1_INTEGER_set(X509_get_serialNumber(x), 1) &&
            X509_gmtime_adj(X509_getm_notBefore(x), 0) && X509_gmtime_adj(X509_getm_notAfter(x), kLifeInSeconds) &&
            X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, commonName, -1, -1, 0) &&
            X509_set_issuer_name(x, name) && X509_set_pubkey(x, key.get()) && X509_sign(x, key.get(), EVP_sha256()));
    return certificate;
}

}  // namespace

TlsFiles OwnCertificate(const std::filesystem::path& folder) {
    // One file for both, so that a crash cannot leave one without the other.
    const std::filesystem::path file = folder / "identity.pem";
    if (!std::filesystem::exists(file)) {
        const Key key(EVP_EC_gen("P-256"), EVP_PKEY_free);
        const Certificate certificate = SelfSign(key);
        const Bio pem(BIO_new(BIO_s_mem()), BIO_free);
        Require(pem && PEM_write_bio_X509(pem.get(), certificate.get()) &&
                PEM_write_bio_PrivateKey(pem.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr));
        char* text = nullptr;
        // The text stays in the buffer's own memory with no terminating zero, so it needs `size`
        // and must be used while `pem` lives.
        const long size = BIO_get_mem_data(pem.get(), &text);
        platform::WriteFileAtomically(file, std::string_view(text, size));
    } else {
        // It holds the key: it may have been copied in with a mode that shows it to everybody.
        std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    }
    return {file, file};
}

std::string Fingerprint(const std::filesystem::path& certificate) {
    const Bio file(BIO_new_file(certificate.c_str(), "r"), BIO_free);
    // A file that cannot be opened and one without a certificate both end as null here, and give
    // the same error.
    const Certificate first(file ? PEM_read_bio_X509(file.get(), nullptr, nullptr, nullptr) : nullptr, X509_free);
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
    if (!first || X509_digest(first.get(), EVP_sha256(), digest.data(), nullptr) != 1) {
        throw std::runtime_error("cannot read a certificate from " + certificate.string());
    }
    // Two digits for each byte, so 10 becomes "0a" and the 32 bytes make 64 characters.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace backend

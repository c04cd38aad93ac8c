// The server's TLS identity.
#pragma once

#include <string>

#include "backend/server/web_server.h"

namespace backend {

// Makes a self-signed certificate in `folder` on the first call, and finds it there on later ones.
TlsFiles OwnCertificate(const std::filesystem::path& folder);

// What a client pins: the SHA-256 of the file's first certificate, in hex. Throws when there is none.
std::string Fingerprint(const std::filesystem::path& certificate);

}  // namespace backend

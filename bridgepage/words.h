// The bridge page's words, each phrase whole in Polish and English.
#pragma once

#include "language/language.h"

namespace bridgepage::words {

// The pages that refuse a request.
extern const language::Phrase refusedTitle;   // %1 the status, %2 its reason
extern const language::Phrase needToken;      // how to get in with the token
extern const language::Phrase notServed;      // 421: the address typed is not this computer's
extern const language::Phrase notHere;        // 404
extern const language::Phrase cannotRead;     // other refusals

// The address to listen on ("--web", the settings file).
extern const language::Phrase listenForm;
extern const language::Phrase badPort;        // %1 the text
extern const language::Phrase badAddress;     // %1 the text

// Serving the page.
extern const language::Phrase cannotListen;  // %1 the address, %2 why (the system's words)
extern const language::Phrase noModule;      // %1 why (the system's words)
extern const language::Phrase halfCertificate;     // a certificate without its key, or a key alone
extern const language::Phrase cannotReadFile;      // %1 the file, %2 why (the system's words)
extern const language::Phrase notCertificate;      // %1 the file
extern const language::Phrase notKey;              // %1 the file
extern const language::Phrase keyNotCertificates;  // %1 the key's file, %2 the certificate's
extern const language::Phrase noTls;               // this build has no TLS

} // namespace bridgepage::words

/*
 * Holds the texts with which the bridge page turns a request away, rejects a listening address or
 * says why it cannot be served. Each phrase gives the Polish text first and the English second,
 * and both carry the same %1 and %2 slots. Including words.h matters for linking too: a const
 * object at namespace scope is private to its source file unless an extern declaration comes
 * first.
 */
#include "bridgepage/words.h"

namespace bridgepage::words {

const language::Phrase refusedTitle{"Strona dla mostka: %1 %2", "Bridge page: %1 %2"};
// Quotes the name of the program's own window, as the next phrase does, so a new name for that
// window has to be carried into both phrases, in both languages.
const language::Phrase needToken{
    "Ta strona wymaga kodu dostępu. Otwórz w programie INMARSAT B okno „Strona dla mostka…” i wpisz na tym "
    "urządzeniu pokazany tam adres z kodem (…/?token=…); przeglądarka zapamięta go.",
    "This page needs an access code. In the INMARSAT B program open the “Bridge page…” window and type on this "
    "device the address with the code that it shows (…/?token=…); the browser will remember it."};
const language::Phrase notServed{
    "Ten adres nie należy do komputera z programem. Wpisz adres pokazany w oknie „Strona dla mostka…”.",
    "This address is not the program's computer. Type the address shown in the “Bridge page…” window."};
const language::Phrase notHere{"Nie ma tu takiej strony. Strona dla mostka jest pod adresem „/”.",
                               "There is no such page here. The bridge page is at “/”."};
const language::Phrase cannotRead{"Program przyjmuje tylko proste żądania GET i HEAD.",
                                  "The program accepts only plain GET and HEAD requests."};

// A fragment without a full stop, fit to stand inside a sentence such as the “possible form: %2”
// of the two phrases below.
const language::Phrase listenForm{"[ADRES:]PORT, np. 8080 albo 0.0.0.0:8080",
                                  "[ADDRESS:]PORT, e.g. 8080 or 0.0.0.0:8080"};
// Port 0 is outside the stated range: to the system it means any free port, not a fixed one.
const language::Phrase badPort{"„%1” nie jest numerem portu (1–65535); możliwa postać: %2.",
                               "“%1” is not a port number (1–65535); possible form: %2."};
const language::Phrase badAddress{"„%1” nie jest adresem IPv4 tego komputera (np. 127.0.0.1 albo 0.0.0.0); możliwa postać: %2.",
                                  "“%1” is not an IPv4 address of this computer (e.g. 127.0.0.1 or 0.0.0.0); possible form: %2."};

const language::Phrase cannotListen{"Strona dla mostka nie może słuchać na %1: %2",
                                    "The bridge page cannot listen on %1: %2"};
const language::Phrase noModule{"nie można wczytać modułu strony dla mostka (%1)",
                                "the bridge page's module cannot be loaded (%1)"};
// Has no slots: the setting names certificate= and key= are written out, so they must stay the
// same as in the settings file.
const language::Phrase halfCertificate{
    "Strona dla mostka przez HTTPS potrzebuje i certyfikatu, i jego klucza prywatnego (certificate= i key= w "
    "pliku ustawień)",
    "The bridge page over HTTPS needs both the certificate and its private key (certificate= and key= in the "
    "settings file)"};
const language::Phrase cannotReadFile{"Nie można odczytać pliku „%1”: %2", "Cannot read the file “%1”: %2"};
const language::Phrase notCertificate{"W pliku „%1” nie ma certyfikatu w formacie PEM",
                                      "The file “%1” holds no certificate in PEM form"};
const language::Phrase notKey{"W pliku „%1” nie ma klucza prywatnego RSA ani EC w formacie PEM bez hasła",
                              "The file “%1” holds no RSA or EC private key in PEM form without a passphrase"};
// The key's file comes first in both languages; swapped arguments would name the wrong file as the
// key.
const language::Phrase keyNotCertificates{"Klucz z pliku „%1” nie pasuje do certyfikatu z pliku „%2”",
                                          "The key in “%1” does not belong to the certificate in “%2”"};
const language::Phrase noTls{"Ta wersja programu nie ma TLS: strona dla mostka działa tylko przez HTTP",
                             "This build of the program has no TLS: the bridge page is served over HTTP only"};

} // namespace bridgepage::words

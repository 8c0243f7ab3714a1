/*
 * Holds the messages as constants, each a pair of texts with the Polish first and the English
 * second. A message is built in two layers: a phrase saying what is wrong becomes the last
 * argument of a phrase saying where. Both texts of a pair use the same placeholders in the same
 * meaning, so one argument list serves either language. The extern declarations in the header give
 * these constants external linkage; without that include, const alone would keep them private to
 * this source. propagationError picks its phrase by error code.
 */
#include "orbit/words.h"

namespace orbit::words {

const Phrase inFile{"%1: %2", "%1: %2"};
const Phrase atLine{"%1, wiersz %2: %3", "%1, line %2: %3"};
const Phrase atRecord{"%1, komunikat OMM nr %2: %3", "%1, OMM message %2: %3"};
const Phrase atRecordLine{"%1, komunikat OMM nr %2 (wiersz %3): %4", "%1, OMM message %2 (line %3): %4"};

const Phrase cannotOpen{"nie można otworzyć pliku", "the file cannot be opened"};
const Phrase cannotRead{"nie można przeczytać pliku", "the file cannot be read"};
const Phrase emptyFile{"plik jest pusty", "the file is empty"};
const Phrase noSets{"w pliku nie ma żadnego zestawu elementów", "the file holds no element set"};
const Phrase notElements{"to nie są elementy orbitalne (ani TLE, ani OMM w XML, CSV lub JSON)",
                         "these are not orbital elements (neither TLE nor OMM in XML, CSV or JSON)"};
// The limit is an argument here and in tooManySets, so these texts need no edit when a limit
// changes.
const Phrase tooLarge{"plik jest większy niż %1 MiB", "the file is larger than %1 MiB"};
const Phrase tooManySets{"plik ma więcej niż %1 zestawów elementów", "the file holds more than %1 element sets"};
const Phrase notUtf8{"tekst nie jest w UTF-8", "the text is not UTF-8"};

// Here 69, the length of a TLE line, is part of both texts; only the length found is passed in.
const Phrase lineLength{"wiersz ma %1 znaków, a powinien mieć 69", "the line has %1 characters, should have 69"};
const Phrase lineNumber{"zły numer wiersza elementów (jest „%1”, powinien być „%2”)",
                        "wrong element line number (“%1”, should be “%2”)"};
const Phrase missingLine2{"po wierszu 1 elementów brak wiersza 2", "line 2 of the elements is missing after line 1"};
const Phrase missingLine1{"wiersz 2 elementów bez wiersza 1 przed nim", "line 2 of the elements without line 1 before it"};
const Phrase nameWithoutSet{"po nazwie „%1” brak wiersza 1 elementów",
                            "line 1 of the elements is missing after the name “%1”"};
const Phrase badChecksum{"zła suma kontrolna (jest %1, powinna być %2)", "bad checksum (%1, should be %2)"};
const Phrase notBlank{"w kolumnie %1 powinna być spacja, a jest „%2”", "column %1 should be blank, holds “%2”"};
// The name goes in quotation marks, so the Polish one can stay in its basic form. An example:
// field “eccentricity” (columns 27–33) is malformed: “00x6703”.
const Phrase badField{"pole „%1” (kolumny %2–%3) ma złą postać: „%4”",
                      "field “%1” (columns %2–%3) is malformed: “%4”"};
const Phrase catalogueMismatch{"numer katalogowy %1 nie zgadza się z numerem %2 z wiersza 1",
                               "catalogue number %1 differs from %2 on line 1"};
// The day is counted from the start of the year, so the year must be named with it: day 366 exists
// in 2024 but not in 2023.
const Phrase noSuchDay{"epoka: nie ma dnia %1 w roku %2", "epoch: there is no day %1 in %2"};

// Gives the column alone; the line number has its place in atLine or atRecordLine around it.
const Phrase xmlBroken{"plik XML jest uszkodzony (kolumna %1)", "the XML is broken (column %1)"};
const Phrase xmlDoctype{"plik XML z deklaracją DOCTYPE nie jest czytany",
                        "an XML file with a DOCTYPE declaration is not read"};
const Phrase xmlTooDeep{"elementy XML zagnieżdżone zbyt głęboko", "XML elements nested too deeply"};
const Phrase notOmmXml{"to nie jest OMM (element główny „%1”, powinien być „ndm” lub „omm”)",
                       "this is no OMM (root element “%1”, should be “ndm” or “omm”)"};
const Phrase missingField{"brak pola %1", "field %1 is missing"};
const Phrase notNumber{"pole %1 nie jest liczbą: „%2”", "field %1 is not a number: “%2”"};
// Kept apart from notNumber because 12.5 is a number and still wrong where a whole one is needed.
const Phrase notInteger{"pole %1 nie jest liczbą całkowitą: „%2”", "field %1 is not a whole number: “%2”"};
const Phrase badEpoch{"pole %1 nie jest czasem w postaci 2020-06-24T11:44:37.123456: „%2”",
                      "field %1 is not a time of the form 2020-06-24T11:44:37.123456: “%2”"};
const Phrase unsupportedValue{"pole %1 ma wartość „%2”, a czytane jest tylko „%3”",
                              "field %1 is “%2”; only “%3” is read"};
// The range is a single argument, brackets included, such as “[0, 180]”, so the caller decides how
// open and closed ends are shown.
const Phrase outOfRange{"pole %1 ma wartość %2 spoza przedziału %3", "field %1 is %2, outside %3"};
const Phrase csvFieldCount{"wiersz ma %1 pól, a nagłówek %2", "the row has %1 fields, the header %2"};
const Phrase csvQuote{"cudzysłów nie jest zamknięty", "a quotation mark is not closed"};
const Phrase csvNoColumn{"nagłówek nie ma kolumny %1", "the header has no column %1"};
const Phrase jsonSyntax{"zła składnia JSON (kolumna %1)", "JSON syntax error (column %1)"};
const Phrase jsonNotArray{"JSON powinien być tablicą obiektów OMM", "the JSON should be an array of OMM objects"};
const Phrase jsonNotObject{"element tablicy JSON nie jest obiektem", "an element of the JSON array is not an object"};
// For the other JSON values: true, false, null, an array or an object.
const Phrase jsonBadValue{"pole %1 nie jest liczbą ani tekstem", "field %1 is neither a number nor a text"};

// Zero, a circular orbit, is inside the range; 1, a parabola, is outside. The bounds are written
// into both texts, so a change of the accepted range must be made in each.
const Phrase badEccentricity{"mimośród %1 spoza przedziału [0, 1)", "eccentricity %1 outside [0, 1)"};
// Both ends are excluded. 100 revolutions a day would mean one every 14.4 minutes, far quicker
// than any orbit above the earth's surface.
const Phrase badMeanMotion{"ruch średni %1 obr./dobę spoza przedziału (0, 100)", "mean motion %1 rev/day outside (0, 100)"};

namespace field {
// These names are fragments to be placed inside other phrases, hence lower case and no full stop.
const Phrase catalogueNumber{"numer katalogowy", "catalogue number"};
const Phrase classification{"klasyfikacja", "classification"};
const Phrase designator{"oznaczenie międzynarodowe", "international designator"};
const Phrase epoch{"epoka", "epoch"};
const Phrase meanMotionDot{"pierwsza pochodna ruchu średniego", "first derivative of the mean motion"};
const Phrase meanMotionDdot{"druga pochodna ruchu średniego", "second derivative of the mean motion"};
const Phrase bstar{"współczynnik oporu BSTAR", "drag term BSTAR"};
const Phrase ephemerisType{"typ efemerydy", "ephemeris type"};
const Phrase elementSetNumber{"numer zestawu elementów", "element set number"};
const Phrase inclination{"nachylenie", "inclination"};
const Phrase raan{"rektascensja węzła wstępującego", "right ascension of the ascending node"};
const Phrase eccentricity{"mimośród", "eccentricity"};
const Phrase argumentOfPerigee{"argument perygeum", "argument of perigee"};
const Phrase meanAnomaly{"anomalia średnia", "mean anomaly"};
const Phrase meanMotion{"ruch średni", "mean motion"};
const Phrase revolutionNumber{"numer obiegu", "revolution number"};
} // namespace field

// Returns a reference to a static phrase, which outlives the call, so the caller has nothing to
// free.
const Phrase &propagationError(PropagationError error)
{
    static const Phrase none{"bez błędu", "no error"};
    // Unlike badEccentricity, which judges the value given in the element set, this is about a
    // value reached during propagation.
    static const Phrase meanEccentricity{"mimośród średni wyszedł poza przedział [0, 1)",
                                         "the mean eccentricity left [0, 1)"};
    // A whole message, distinct from field::meanMotion, which is only the field's name.
    static const Phrase meanMotion{"ruch średni spadł do zera lub poniżej", "the mean motion fell to zero or below"};
    // This interval is closed at 1, while the one for the mean eccentricity is open there.
    static const Phrase perturbedEccentricity{"mimośród zaburzony wyszedł poza przedział [0, 1]",
                                              "the perturbed eccentricity left [0, 1]"};
    static const Phrase semiLatusRectum{"parametr orbity (semi-latus rectum) spadł poniżej zera",
                                        "the semi-latus rectum fell below zero"};
    static const Phrase decayed{"satelita spadł na Ziemię (jego orbita schodzi poniżej powierzchni Ziemi)",
                                "the satellite has decayed (its orbit goes below the earth's surface)"};
    static const Phrase notFinite{"obliczenia wyszły poza zakres liczb (elementy nie opisują żadnej orbity)",
                                  "the figures grew beyond any number (the elements describe no orbit)"};
    // There is no default case, which lets compilers warn when an enumerator has none of its own.
    switch (error) {
    case PropagationError::None: return none;
    case PropagationError::MeanEccentricity: return meanEccentricity;
    case PropagationError::MeanMotion: return meanMotion;
    case PropagationError::PerturbedEccentricity: return perturbedEccentricity;
    case PropagationError::SemiLatusRectum: return semiLatusRectum;
    case PropagationError::Decayed: return decayed;
    case PropagationError::NotFinite: return notFinite;
    }
    // Reached only by a value that matches no case. A new enumerator needs its own case, or it
    // would read as “no error”.
    return none;
}

} // namespace orbit::words

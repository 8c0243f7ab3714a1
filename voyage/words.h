// Every word the voyage libraries give the user, in Polish and in English:
// what is wrong with a route file and where, why a route cannot be timed,
// why a plan could not be worked out, and the column names of the samples'
// CSV. A phrase is a whole clause; %1.. stand for the names and figures (a
// file, a line, a waypoint, a time, a number as the file wrote it).
#pragma once

#include "language/language.h"

#include <string>

namespace voyage::words {

using language::Phrase;

// ---- A route error as the user reads it: where, then what (a clause of
// those below).
inline constexpr Phrase errorInFile{"Plik trasy %1: %2.", "Route file %1: %2."};
inline constexpr Phrase errorOnLine{"Plik trasy %1, wiersz %2: %3.", "Route file %1, line %2: %3."};

// ---- The file itself
inline constexpr Phrase cannotOpen{"nie można go otworzyć", "it cannot be opened"};
inline constexpr Phrase cannotRead{"nie można go przeczytać", "it cannot be read"};
inline constexpr Phrase tooLarge{"plik jest większy niż %1 MiB", "the file is larger than %1 MiB"};

// ---- XML
inline constexpr Phrase noMemory{"brak pamięci do odczytania pliku", "not enough memory to read the file"};
inline constexpr Phrase syntaxError{"to nie jest poprawny XML (błąd składni)", "not valid XML (syntax error)"};
inline constexpr Phrase noElement{"plik nie zawiera żadnego elementu XML", "the file holds no XML element"};
inline constexpr Phrase invalidCharacter{"to nie jest poprawny XML (niedozwolony znak)",
                                         "not valid XML (character not allowed)"};
inline constexpr Phrase unfinishedTag{"to nie jest poprawny XML (niedokończony znacznik)",
                                      "not valid XML (unfinished tag)"};
inline constexpr Phrase partialCharacter{"to nie jest poprawny XML (niepełny znak)",
                                         "not valid XML (incomplete character)"};
inline constexpr Phrase tagMismatch{"to nie jest poprawny XML (znacznik zamykający nie pasuje do otwierającego)",
                                    "not valid XML (closing tag does not match the opening one)"};
inline constexpr Phrase duplicateAttribute{"atrybut powtórzony w jednym elemencie",
                                           "attribute repeated in one element"};
inline constexpr Phrase contentAfterRoot{"treść po zamknięciu głównego elementu",
                                         "content after the root element is closed"};
inline constexpr Phrase unknownEntity{"nieznana encja", "unknown entity"};
inline constexpr Phrase recursiveEntity{"encja odwołuje się do samej siebie", "entity refers to itself"};
inline constexpr Phrase badCharacterReference{"odwołanie do niedozwolonego znaku",
                                              "reference to a character not allowed"};
inline constexpr Phrase misplacedDeclaration{"deklaracja XML nie na początku pliku",
                                             "XML declaration not at the start of the file"};
inline constexpr Phrase unknownEncoding{
    "nieobsługiwane kodowanie znaków (czytane są UTF-8, UTF-16, ISO-8859-1 i US-ASCII)",
    "unsupported character encoding (UTF-8, UTF-16, ISO-8859-1 and US-ASCII are read)"};
inline constexpr Phrase wrongEncoding{"treść niezgodna z zadeklarowanym kodowaniem znaków",
                                      "content does not match the declared character encoding"};
inline constexpr Phrase unclosedCdata{"niezamknięta sekcja CDATA", "unclosed CDATA section"};
inline constexpr Phrase unboundPrefix{"przedrostek przestrzeni nazw bez deklaracji",
                                      "namespace prefix without a declaration"};
inline constexpr Phrase badDeclaration{"niepoprawna deklaracja XML", "invalid XML declaration"};
inline constexpr Phrase entitiesTooLong{"encje rozwijają się w zbyt wiele tekstu",
                                        "entities expand into too much text"};
// %1: the XML reader's own words for the fault (in English).
inline constexpr Phrase otherXmlError{"to nie jest poprawny XML (%1)", "not valid XML (%1)"};
inline constexpr Phrase nestedTooDeep{"elementy zagnieżdżone głębiej niż %1 poziomów",
                                      "elements nested deeper than %1 levels"};
inline constexpr Phrase doctype{"deklaracja DOCTYPE, której plik trasy nie może mieć",
                                "a DOCTYPE declaration, which a route file may not have"};

// ---- What the file holds
inline constexpr Phrase notARoute{"to nie jest trasa RTZ ani GPX (główny element „%1”)",
                                  "not an RTZ or GPX route (root element “%1”)"};
inline constexpr Phrase noWaypointsElement{"trasa RTZ bez elementu „waypoints”",
                                           "RTZ route without a “waypoints” element"};
inline constexpr Phrase noRouteInGpx{"plik GPX nie zawiera trasy (rte) ani śladu (trk)",
                                     "the GPX file holds no route (rte) or track (trk)"};
inline constexpr Phrase noWaypoint{"trasa nie ma żadnego punktu", "the route has no waypoints"};
inline constexpr Phrase oneWaypoint{"trasa ma tylko jeden punkt, a potrzeba co najmniej dwóch",
                                    "the route has only one waypoint; at least two are needed"};
inline constexpr Phrase noPosition{"punkt trasy bez pozycji (elementu „position”)",
                                   "waypoint without a position (a “position” element)"};
// %1: the waypoint's id, %2: the line it was first given on.
inline constexpr Phrase repeatedId{"identyfikator punktu „%1” powtarza się (pierwszy raz w wierszu %2)",
                                   "waypoint id “%1” repeated (first on line %2)"};
// %1: the attribute, %2: the element.
inline constexpr Phrase missingAttribute{"brak atrybutu „%1” w elemencie „%2”", "no attribute “%1” in element “%2”"};
// %1: the text, %2: the attribute.
inline constexpr Phrase notANumber{"„%1” w atrybucie „%2” nie jest liczbą", "“%1” in attribute “%2” is not a number"};
// %1: the number as the file writes it.
inline constexpr Phrase latitudeOutOfRange{"szerokość geograficzna %1 poza zakresem od -90 do 90",
                                           "latitude %1 outside the range -90 to 90"};
inline constexpr Phrase longitudeOutOfRange{"długość geograficzna %1 poza zakresem od -180 do 180",
                                            "longitude %1 outside the range -180 to 180"};
inline constexpr Phrase unknownGeometry{"nieznany rodzaj odcinka „%1” (dozwolone: Loxodrome, Orthodrome)",
                                        "unknown leg type “%1” (allowed: Loxodrome, Orthodrome)"};
// %1: the time as the file writes it, %2: the attribute or the element.
inline constexpr Phrase badTimeInAttribute{
    "„%1” w atrybucie „%2” nie jest poprawnym czasem (oczekiwany na przykład 2027-01-05T10:00:00Z)",
    "“%1” in attribute “%2” is not a valid time (expected e.g. 2027-01-05T10:00:00Z)"};
inline constexpr Phrase badTimeInElement{
    "„%1” w elemencie „%2” nie jest poprawnym czasem (oczekiwany na przykład 2027-01-05T10:00:00Z)",
    "“%1” in element “%2” is not a valid time (expected e.g. 2027-01-05T10:00:00Z)"};
// %1: the speed as the file writes it.
inline constexpr Phrase speedNotAboveZero{"prędkość %1 w. nie jest większa od zera", "speed %1 kn is not above zero"};
// %1: the waypoint's id as the schedule writes it; %2: the line of the first.
inline constexpr Phrase scheduleUnknownWaypoint{"harmonogram wskazuje punkt „%1”, którego trasa nie ma",
                                                "the schedule names waypoint “%1”, which is not on the route"};
inline constexpr Phrase scheduleTwice{"drugi element harmonogramu dla punktu „%1” (pierwszy w wierszu %2)",
                                      "second schedule element for waypoint “%1” (the first on line %2)"};
// A time earlier than the one before it: %1 the time, %2 the one before,
// %3 the line of the one before (where it is another line).
inline constexpr Phrase arrivalEarlier{"czas przybycia (eta) %1 jest wcześniejszy niż czas przed nim na trasie, %2",
                                       "arrival time (eta) %1 is earlier than the time before it on the route, %2"};
inline constexpr Phrase arrivalEarlierOnLine{
    "czas przybycia (eta) %1 jest wcześniejszy niż czas przed nim na trasie, %2 (wiersz %3)",
    "arrival time (eta) %1 is earlier than the time before it on the route, %2 (line %3)"};
inline constexpr Phrase departureEarlier{"czas wyjścia (etd) %1 jest wcześniejszy niż czas przed nim na trasie, %2",
                                         "departure time (etd) %1 is earlier than the time before it on the route, %2"};
inline constexpr Phrase departureEarlierOnLine{
    "czas wyjścia (etd) %1 jest wcześniejszy niż czas przed nim na trasie, %2 (wiersz %3)",
    "departure time (etd) %1 is earlier than the time before it on the route, %2 (line %3)"};

// ---- Timing the route
inline constexpr Phrase speedMustBeAboveZero{"prędkość musi być większa od zera", "the speed must be above zero"};
inline constexpr Phrase noTimes{"trasa nie ma czasów przejścia; podaj czas wyjścia i prędkość",
                                "the route has no passage times; give the departure and speed"};
// %1: the waypoint's name (its id where it has none).
inline constexpr Phrase noDepartureTime{
    "harmonogram nie podaje czasu wyjścia z pierwszego punktu „%1”; podaj czas wyjścia i prędkość",
    "the schedule gives no departure from the first waypoint “%1”; give the departure and speed"};
inline constexpr Phrase noArrivalTime{
    "harmonogram nie podaje czasu przybycia do ostatniego punktu „%1”; podaj czas wyjścia i prędkość",
    "the schedule gives no arrival at the last waypoint “%1”; give the departure and speed"};
// %1: the waypoint, %2: when the ship would be there, %3: when it would
// leave the one before.
inline constexpr Phrase speedsDisagree{
    "czasy harmonogramu nie zgadzają się z jego prędkościami: statek byłby przy punkcie „%1” o %2, a przy "
    "poprzednim o %3",
    "the schedule's times disagree with its speeds: the ship would be at waypoint “%1” at %2, and at the one "
    "before at %3"};

// ---- Working out a plan
inline constexpr Phrase noRouteChosen{"nie wybrano pliku trasy", "no route file chosen"};
// %1: the step in minutes, %2: the samples it makes, %3: the most there may
// be, %4: the shortest step that keeps within them.
inline constexpr Phrase tooManySamples{
    "przy kroku %1 min podróż ma %2 próbek, a może ich mieć najwyżej %3; wybierz krok co najmniej %4 min",
    "at a step of %1 min the voyage has %2 samples, and it may have %3 at most; choose a step of %4 min or more"};
inline constexpr Phrase noMemoryForPlan{"za mało pamięci na obliczenie planu; wybierz dłuższy krok",
                                        "not enough memory to work out the plan; choose a longer step"};
// %1: what failed, in the words of the part that failed.
inline constexpr Phrase planFailed{"nie udało się obliczyć planu (%1)", "the plan could not be worked out (%1)"};

// ---- The samples' CSV: the columns, %1 the satellite's name.
inline constexpr Phrase csvTime{"czas UTC", "UTC time"};
inline constexpr Phrase csvLatitude{"szerokość", "latitude"};
inline constexpr Phrase csvLongitude{"długość", "longitude"};
inline constexpr Phrase csvCourse{"kurs nad dnem", "course over ground"};
inline constexpr Phrase csvElevation{"%1 elewacja", "%1 elevation"};
inline constexpr Phrase csvAzimuth{"%1 azymut", "%1 azimuth"};
inline constexpr Phrase csvFromBow{"%1 od dziobu", "%1 from the bow"};
inline constexpr Phrase csvState{"%1 stan", "%1 state"};
inline constexpr Phrase csvZone{"%1 strefa", "%1 zone"};
inline constexpr Phrase csvCalculatorElevation{"%1 kalkulator elewacja", "%1 calculator elevation"};
inline constexpr Phrase csvCalculatorAzimuth{"%1 kalkulator azymut", "%1 calculator azimuth"};
inline constexpr Phrase csvToUse{"satelita do użycia", "satellite to use"};

// Every phrase above, for the checks over the whole table.
inline constexpr const Phrase *all[] = {
    &errorInFile, &errorOnLine, &cannotOpen, &cannotRead, &tooLarge, &noMemory, &syntaxError, &noElement,
    &invalidCharacter, &unfinishedTag, &partialCharacter, &tagMismatch, &duplicateAttribute, &contentAfterRoot,
    &unknownEntity, &recursiveEntity, &badCharacterReference, &misplacedDeclaration, &unknownEncoding,
    &wrongEncoding, &unclosedCdata, &unboundPrefix, &badDeclaration, &entitiesTooLong, &otherXmlError,
    &nestedTooDeep, &doctype, &notARoute, &noWaypointsElement, &noRouteInGpx, &noWaypoint, &oneWaypoint,
    &noPosition, &repeatedId, &missingAttribute, &notANumber, &latitudeOutOfRange, &longitudeOutOfRange,
    &unknownGeometry, &badTimeInAttribute, &badTimeInElement, &speedNotAboveZero, &scheduleUnknownWaypoint,
    &scheduleTwice, &arrivalEarlier, &arrivalEarlierOnLine, &departureEarlier, &departureEarlierOnLine,
    &speedMustBeAboveZero, &noTimes, &noDepartureTime, &noArrivalTime, &speedsDisagree, &noRouteChosen,
    &tooManySamples, &noMemoryForPlan, &planFailed, &csvTime, &csvLatitude,
    &csvLongitude, &csvCourse, &csvElevation, &csvAzimuth, &csvFromBow, &csvState, &csvZone,
    &csvCalculatorElevation, &csvCalculatorAzimuth, &csvToUse,
};

// The phrase filled in once in each language, for a text kept until it is
// shown (a route error).
template <typename... Arguments>
language::Both both(const Phrase &phrase, const Arguments &...arguments)
{
    return language::both([&](language::Language l) { return language::fillIn(phrase, l, arguments...); });
}

} // namespace voyage::words

// Every word that pointing_core gives the user, in Polish and in English:
// the problems of the satellites, the zones and the mask, the verdicts on
// the satellites and the satellite to use, the sky in words, and the
// problems of the rows typed into the dialog. %1 to %9 are the names and
// the figures (see language/language.h); a name given by the user comes
// quoted in the language's own marks (texts::quoted).
#pragma once

#include "language/language.h"

namespace pointing::words {

using language::Phrase;

// ------------------------------------------------------------ the user's text

inline constexpr Phrase unprintableText{"(tekst z niedozwolonymi znakami)", "(text with forbidden characters)"};

// A satellite's name, a zone's name, a satellite's note. %1: the text,
// quoted; %2: the most characters it may have; %3: the satellite's name,
// quoted (of a note).
inline constexpr Phrase satelliteNameEmpty{"Nazwa satelity jest pusta.", "The satellite name is empty."};
inline constexpr Phrase satelliteNameNotUtf8{"Nazwa satelity nie jest poprawnym tekstem UTF-8.",
                                             "The satellite name is not valid UTF-8 text."};
inline constexpr Phrase satelliteNameControl{"Nazwa satelity zawiera znaki sterujące (tabulator, koniec wiersza itp.).",
                                             "The satellite name holds control characters (tab, line end etc.)."};
inline constexpr Phrase satelliteNameByteOrderMark{"Nazwa satelity zawiera niewidoczny znak U+FEFF.",
                                                   "The satellite name has an invisible U+FEFF."};
inline constexpr Phrase satelliteNameBlankAtEnd{"Nazwa satelity %1 zaczyna się albo kończy spacją.",
                                                "The satellite name %1 starts or ends with a space."};
inline constexpr Phrase satelliteNameTooLong{"Nazwa satelity ma za dużo znaków: najwyżej %2.",
                                             "The satellite name is longer than %2 characters."};
inline constexpr Phrase satelliteNameComment{
    "Nazwa satelity nie może zaczynać się od „#”: tak zaczyna się komentarz na liście satelitów.",
    "A satellite name cannot start with “#”: that starts a comment in a satellite list."};
// %1: the name, %2: the word, both quoted.
inline constexpr Phrase satelliteNameNumber{
    "W nazwie satelity %1 słowo %2 jest liczbą, a na liście satelitów liczba po nazwie to długość geograficzna; "
    "połącz je z sąsiednim słowem, np. „I-4 F1”.",
    "In the satellite name %1 the word %2 is a number, and in a satellite list the number after the name is the "
    "longitude; join it to the next word, e.g. “I-4 F1”."};

inline constexpr Phrase noteNotUtf8{"Opis satelity %3 nie jest poprawnym tekstem UTF-8.",
                                    "The note of %3 is not valid UTF-8 text."};
inline constexpr Phrase noteControl{"Opis satelity %3 zawiera znaki sterujące (tabulator, koniec wiersza itp.).",
                                    "The note of %3 holds control characters (tab, line end etc.)."};
inline constexpr Phrase noteByteOrderMark{"Opis satelity %3 zawiera niewidoczny znak U+FEFF.",
                                          "The note of %3 has an invisible U+FEFF."};
inline constexpr Phrase noteBlankAtEnd{"Opis satelity %3 %1 zaczyna się albo kończy spacją.",
                                       "The note %1 of %3 starts or ends with a space."};
inline constexpr Phrase noteTooLong{"Opis satelity %3 ma za dużo znaków: najwyżej %2.",
                                    "The note of %3 is longer than %2 characters."};

inline constexpr Phrase zoneNameEmpty{"Nazwa strefy jest pusta.", "The zone name is empty."};
inline constexpr Phrase zoneNameNotUtf8{"Nazwa strefy nie jest poprawnym tekstem UTF-8.",
                                        "The zone name is not valid UTF-8 text."};
inline constexpr Phrase zoneNameControl{"Nazwa strefy zawiera znaki sterujące (tabulator, koniec wiersza itp.).",
                                        "The zone name holds control characters (tab, line end etc.)."};
inline constexpr Phrase zoneNameByteOrderMark{"Nazwa strefy zawiera niewidoczny znak U+FEFF.",
                                              "The zone name has an invisible U+FEFF."};
inline constexpr Phrase zoneNameBlankAtEnd{"Nazwa strefy %1 zaczyna się albo kończy spacją.",
                                           "The zone name %1 starts or ends with a space."};
inline constexpr Phrase zoneNameTooLong{"Nazwa strefy ma za dużo znaków: najwyżej %2.",
                                        "The zone name is longer than %2 characters."};

// ----------------------------------------------------------------- satellites

// %1: the satellite's name, quoted; %2: the longitude.
inline constexpr Phrase longitudeNotNumber{"Długość geograficzna satelity %1 nie jest liczbą.",
                                           "The longitude of satellite %1 is not a number."};
inline constexpr Phrase longitudeOutOfRange{
    "Długość geograficzna satelity %1 (%2) leży poza zakresem od -180 do 180 stopni (na wschód dodatnia, na "
    "zachód ujemna).",
    "The longitude of satellite %1 (%2) is outside the range -180 to 180 degrees (east positive, west negative)."};
// %1: the most satellites.
inline constexpr Phrase tooManySatellites{"Na liście może być najwyżej %1 satelitów.",
                                          "A list may hold at most %1 satellites."};
// %1: the name, quoted.
inline constexpr Phrase satelliteTwice{"Satelita %1 jest już na liście.", "Satellite %1 is already on the list."};
inline constexpr Phrase satelliteListEmpty{"Lista satelitów jest pusta.", "The satellite list is empty."};

// A line of a satellite list, said after its number.
inline constexpr Phrase listLineStartsWithNumber{
    "Wiersz zaczyna się od liczby: przed długością geograficzną brak nazwy satelity.",
    "The line starts with a number: no satellite name before the longitude."};
inline constexpr Phrase listLineWithoutLongitude{
    "Po nazwie satelity brak długości geograficznej (stopnie na wschód, na zachód ujemne, z kropką przed "
    "ułamkiem, np. 64.5 albo -54).",
    "No longitude after the satellite name (degrees east, west negative, with a full stop, e.g. 64.5 or -54)."};
inline constexpr Phrase listWithoutSatellite{"Na liście nie ma żadnego satelity.",
                                             "There is no satellite in the list."};

// The notes of defaultSatellites().
inline constexpr Phrase noteAorE{"Ocean Atlantycki, region wschodni", "Atlantic Ocean, east region"};
inline constexpr Phrase noteAorW{"Ocean Atlantycki, region zachodni", "Atlantic Ocean, west region"};
inline constexpr Phrase noteIor{"Ocean Indyjski", "Indian Ocean"};
inline constexpr Phrase notePor{"Ocean Spokojny", "Pacific Ocean"};

// ---------------------------------------------------------------------- zones

// %1: the zone (its name quoted, or its row and name: "2 („Maszt”)"); %2:
// the figure.
inline constexpr Phrase sectorStartNotNumber{"Strefa %1: początek sektora nie jest liczbą.",
                                             "Zone %1: the sector start is not a number."};
inline constexpr Phrase sectorEndNotNumber{"Strefa %1: koniec sektora nie jest liczbą.",
                                           "Zone %1: the sector end is not a number."};
inline constexpr Phrase sectorStartOutOfRange{
    "Strefa %1: początek sektora (%2) leży poza zakresem: namiar od dziobu to od 0 do mniej niż 360 stopni (360 "
    "to 0).",
    "Zone %1: the sector start (%2) is out of range: a bearing from the bow is 0 to less than 360 degrees (360 "
    "is 0)."};
inline constexpr Phrase sectorEndOutOfRange{
    "Strefa %1: koniec sektora (%2) leży poza zakresem: namiar od dziobu to od 0 do mniej niż 360 stopni (360 "
    "to 0).",
    "Zone %1: the sector end (%2) is out of range: a bearing from the bow is 0 to less than 360 degrees (360 "
    "is 0)."};
inline constexpr Phrase sectorEmpty{
    "Strefa %1: początek i koniec sektora są równe (%2), a sektor nie może być pusty; cały widnokrąg to 0-359.9.",
    "Zone %1: the sector start and end are equal (%2), and a sector cannot be empty; all round is 0-359.9."};
inline constexpr Phrase zoneElevationNotNumber{"Strefa %1: elewacja nie jest liczbą.",
                                               "Zone %1: the elevation is not a number."};
inline constexpr Phrase zoneElevationOutOfRange{"Strefa %1: elewacja %2 leży poza zakresem od 0 do 90 stopni.",
                                                "Zone %1: the elevation %2 is outside the range 0 to 90 degrees."};
// %1: the most zones.
inline constexpr Phrase tooManyZones{"Stref blokady może być najwyżej %1.", "There may be at most %1 blockage zones."};

// A zone as a text (parseZone). %1: the text, quoted.
inline constexpr Phrase noZone{"Nie podano strefy: OD-DO[@ELEWACJA][:NAZWA], np. 350-10@25:Maszt.",
                               "No zone given: FROM-TO[@ELEVATION][:NAME], e.g. 350-10@25:Maszt."};
inline constexpr Phrase zoneWithoutName{"Strefa %1: po „:” brak nazwy strefy.", "Zone %1: no zone name after “:”."};
inline constexpr Phrase zoneWithoutSector{
    "Strefa %1: brak sektora OD-DO (namiary od dziobu w stopniach); strefę zapisuje się "
    "OD-DO[@ELEWACJA][:NAZWA], np. 350-10@25:Maszt.",
    "Zone %1: no FROM-TO sector (bearings from the bow in degrees); a zone is written "
    "FROM-TO[@ELEVATION][:NAME], e.g. 350-10@25:Maszt."};
inline constexpr Phrase zoneWithoutStart{"Strefa %1: brak początku sektora.", "Zone %1: no sector start."};
inline constexpr Phrase zoneWithoutEnd{"Strefa %1: brak końca sektora.", "Zone %1: no sector end."};
inline constexpr Phrase zoneWithoutElevation{"Strefa %1: brak elewacji po „@”.", "Zone %1: no elevation after “@”."};
// The name of a zone written without one. %1: its place in its list.
inline constexpr Phrase zoneNumbered{"strefa %1", "zone %1"};

// A figure that is not a number of degrees. %1: the zone (as above) or the
// text typed for the mask, quoted; %2: the text typed for the figure,
// quoted; %3: numberForm or example.
inline constexpr Phrase sectorStartNotDegrees{"Strefa %1: początek sektora %2 nie jest liczbą stopni (%3).",
                                              "Zone %1: the sector start %2 is not a number of degrees (%3)."};
inline constexpr Phrase sectorEndNotDegrees{"Strefa %1: koniec sektora %2 nie jest liczbą stopni (%3).",
                                            "Zone %1: the sector end %2 is not a number of degrees (%3)."};
inline constexpr Phrase zoneElevationNotDegrees{"Strefa %1: elewacja %2 nie jest liczbą stopni (%3).",
                                                "Zone %1: the elevation %2 is not a number of degrees (%3)."};
inline constexpr Phrase maskNotDegrees{"Maska elewacji %1 nie jest liczbą stopni (%2).",
                                       "The elevation mask %1 is not a number of degrees (%2)."};
// How a number is written in a file or on a command line, and an example
// (%1) of one typed with the regional separator.
inline constexpr Phrase numberForm{"z kropką przed ułamkiem, np. 12.5", "with a full stop, e.g. 12.5"};
inline constexpr Phrase example{"np. %1", "e.g. %1"};

// ----------------------------------------------------------------------- mask

// %1 and %2: the lowest and the highest mask; %3: the mask given.
inline constexpr Phrase maskOutOfRange{"Maska elewacji musi leżeć w zakresie od %1 do %2 stopni, a nie %3.",
                                       "The elevation mask must be from %1 to %2 degrees, not %3."};
inline constexpr Phrase maskNotNumber{"Maska elewacji musi leżeć w zakresie od %1 do %2 stopni.",
                                      "The elevation mask must be from %1 to %2 degrees."};
inline constexpr Phrase noMask{"Nie podano maski elewacji (stopnie od %1 do %2).",
                               "No elevation mask given (degrees from %1 to %2)."};

// ------------------------------------------------------------------ verdicts

// After a satellite's name, or alone in its column. %1: the mask with its
// unit ("5°", "5,0 st."), or the zone's name, quoted.
inline constexpr Phrase usable{"do użycia", "usable"};
inline constexpr Phrase belowHorizon{"pod horyzontem", "below the horizon"};
inline constexpr Phrase belowMask{"poniżej maski %1", "below the %1 mask"};
inline constexpr Phrase inZone{"w strefie %1", "in zone %1"};

// One satellite in the reason why none is usable. %1: the satellite's name;
// %2: the mask or the zone, as above.
inline constexpr Phrase satelliteUsable{"%1 do użycia", "%1 usable"};
inline constexpr Phrase satelliteBelowHorizon{"%1 pod horyzontem", "%1 below the horizon"};
inline constexpr Phrase satelliteBelowMask{"%1 poniżej maski %2", "%1 below the %2 mask"};
inline constexpr Phrase satelliteInZone{"%1 w strefie %2", "%1 in zone %2"};

// ------------------------------------------------------ the satellite to use

inline constexpr Phrase zonesNotJudged{"bez kursu statku strefy blokady nie są oceniane",
                                       "no heading, so the blockage zones are not judged"};
// %1: why each satellite cannot be used; %2: zonesNotJudged.
inline constexpr Phrase reasonWithoutZones{"%1; %2", "%1; %2"};
inline constexpr Phrase reasonListEmpty{"Lista satelitów jest pusta", "The satellite list is empty"};
// %1: zonesNotJudged.
inline constexpr Phrase reasonElevationOnly{"Tylko według elewacji: %1", "By elevation only: %1"};
// %1: the satellite's name; %2: zonesNotJudged.
inline constexpr Phrase satelliteToUse{"Satelita do użycia: %1", "Satellite to use: %1"};
inline constexpr Phrase satelliteToUseElevationOnly{"Satelita do użycia: %1 (tylko według elewacji: %2)",
                                                    "Satellite to use: %1 (by elevation only: %2)"};
// %1: the reason.
inline constexpr Phrase noSatelliteToUse{"Brak satelity do użycia: %1", "No satellite to use: %1"};
inline constexpr Phrase noSatelliteListEmpty{"Brak satelity do użycia: lista satelitów jest pusta",
                                             "No satellite to use: the satellite list is empty"};

// -------------------------------------------------------------- the sky view

// %1: degrees to a tenth, with the regional separator.
inline constexpr Phrase skyDegrees{"%1 st.", "%1°"};
// %1: the satellite's name; %2, %3, %4: its elevation, azimuth and bearing
// from the bow, as skyDegrees.
inline constexpr Phrase skySatellite{"%1: elewacja %2, azymut %3", "%1: elevation %2, azimuth %3"};
inline constexpr Phrase skySatelliteFromBow{"%1: elewacja %2, azymut %3, od dziobu %4",
                                            "%1: elevation %2, azimuth %3, %4 from the bow"};
// %1: the heading.
inline constexpr Phrase skyBowUpHeading{"Widok nieba: dziób u góry, kurs %1.", "Sky view: bow up, heading %1."};
inline constexpr Phrase skyBowUp{"Widok nieba: dziób u góry.", "Sky view: bow up."};
inline constexpr Phrase skyNorthUp{"Widok nieba: północ u góry, brak kursu: strefy zasłonięte nie są pokazywane.",
                                   "Sky view: north up, no heading: blockage zones not shown."};
// %1: the mask.
inline constexpr Phrase skyMask{"Maska elewacji %1.", "Elevation mask %1."};
inline constexpr Phrase skyNoZones{"Brak stref zasłoniętych.", "No blockage zones."};
// %1: the zone's name, quoted; %2 to %3: its sector; %4: its elevation.
inline constexpr Phrase skyZoneWhole{"Strefa %1 od %2 do %3 od dziobu, cała.",
                                     "Zone %1 from %2 to %3 from the bow, whole sector."};
inline constexpr Phrase skyZoneBelow{"Strefa %1 od %2 do %3 od dziobu, poniżej elewacji %4.",
                                     "Zone %1 from %2 to %3 from the bow, below elevation %4."};
// %1: the satellite (skySatellite); %2: its verdict.
inline constexpr Phrase skySatelliteState{"%1; %2.", "%1; %2."};
inline constexpr Phrase skySatelliteToUse{"%1; %2; satelita do użycia.", "%1; %2; satellite to use."};
// After the rest, when the picture is too crowded to name every dot. %1:
// the satellites' names, with ", " between them.
inline constexpr Phrase skyUnlabelled{"Bez podpisu na rysunku (zabrakło miejsca): %1.",
                                      "Not labelled in the picture (no room): %1."};

// ----------------------------------------------------- the rows of the dialog

// %1: the row, from 1; %2: a problem of the row's zone or satellite, its
// first letter lowered.
inline constexpr Phrase zoneRow{"Strefa %1: %2", "Zone %1: %2"};
inline constexpr Phrase satelliteRow{"Satelita %1: %2", "Satellite %1: %2"};
// %1: the row, from 1.
inline constexpr Phrase rowWithoutStart{"Strefa %1: brak początku sektora (Od).", "Zone %1: no sector start (From)."};
inline constexpr Phrase rowWithoutEnd{"Strefa %1: brak końca sektora (Do).", "Zone %1: no sector end (To)."};
inline constexpr Phrase rowWithoutElevation{"Strefa %1: brak elewacji.", "Zone %1: no elevation."};
inline constexpr Phrase rowWithoutLongitude{
    "Satelita %1: brak długości geograficznej (stopnie na wschód, na zachód ujemne).",
    "Satellite %1: no longitude (degrees east, west negative)."};
// %1: the row; %2: the text typed, quoted; %3: example.
inline constexpr Phrase rowLongitudeNotDegrees{"Satelita %1: długość geograficzna %2 nie jest liczbą stopni (%3).",
                                               "Satellite %1: the longitude %2 is not a number of degrees (%3)."};

// ------------------------------------------------------- polarisation, elements

inline constexpr Phrase offsetNotDegrees{
    "Przesunięcie polaryzacji %1 po „linear:” nie jest liczbą stopni (z kropką przed ułamkiem, np. 3.5).",
    "The polarisation offset %1 after “linear:” is not a number of degrees (a full stop before any fraction, "
    "e.g. 3.5)."};
inline constexpr Phrase offsetOutOfRange{
    "Przesunięcie polaryzacji satelity %1 (%2) leży poza zakresem od -90 do 90 stopni albo satelita nie ma "
    "polaryzacji liniowej.",
    "The polarisation offset of satellite %1 (%2) lies outside -90 to 90 degrees, or the satellite has no linear "
    "polarisation."};
// The elements' age at the moment judged, and the mark of old ones.
inline constexpr Phrase elementsAge{"elementy sprzed %1 dni", "elements %1 days old"};
inline constexpr Phrase elementsAgeOne{"elementy sprzed 1 dnia", "elements 1 day old"};
inline constexpr Phrase elementsAhead{"elementy na %1 dni naprzód", "elements %1 days ahead"};
inline constexpr Phrase elementsAheadOne{"elementy na 1 dzień naprzód", "elements 1 day ahead"};
inline constexpr Phrase elementsFresh{"elementy z dzisiaj", "elements of today"};
inline constexpr Phrase elementsOld{"%1 (stare)", "%1 (old)"};
inline constexpr Phrase notGeostationary{
    "%1 nie jest satelitą geostacjonarnym (%2 obiegu na dobę): oceniany tam, gdzie jest teraz",
    "%1 is not a geostationary satellite (%2 revolutions a day): judged where it is now"};
inline constexpr Phrase noPosition{"%1: elementy nie dają pozycji (%2)", "%1: its elements give no position (%2)"};
// The point below a satellite from its elements. %1: the longitude, %2: the
// largest latitude over the day, both with their degree signs.
inline constexpr Phrase fromElements{"%1 (z elementów)", "%1 (from elements)"};
inline constexpr Phrase fromElementsSwinging{"%1, szer. ±%2 (z elementów)", "%1, lat. ±%2 (from elements)"};

// The typed polarisation: the words the dialog reads and writes.
inline constexpr Phrase circularWord{"kołowa", "circular"};
inline constexpr Phrase linearWord{"liniowa", "linear"};
// %1: the row; %2: the text typed, quoted; %3: an example.
inline constexpr Phrase rowPolarisationUnknown{
    "Satelita %1: polaryzacja %2 to ani kołowa, ani liniowa (np. %3).",
    "Satellite %1: the polarisation %2 is neither circular nor linear (e.g. %3)."};

// What an import of orbital elements did. %1: the file.
inline constexpr Phrase importFrom{"Z pliku %1: ", "From %1: "};
// %1: the satellite, %2: the catalogue number.
inline constexpr Phrase importJoined{"elementy NORAD %2 dla satelity %1", "elements NORAD %2 for satellite %1"};
inline constexpr Phrase importAdded{"nowy satelita %1 (NORAD %2)", "new satellite %1 (NORAD %2)"};
// %1: the names left out, %2: the most satellites a list holds.
inline constexpr Phrase importNoRoom{"; pominięto %1: lista ma już %2 satelitów",
                                     "; left out %1: the list holds %2 satellites already"};
inline constexpr Phrase importRefused{"Nie zaimportowano niczego: %1", "Nothing imported: %1"};
inline constexpr Phrase importCannotOpen{"Nie zaimportowano niczego: nie można otworzyć pliku %1 (%2).",
                                         "Nothing imported: cannot open the file %1 (%2)."};

// Every phrase above, for the checks that run over all of them.
// clang-format off
inline constexpr const Phrase *all[] = {
    &unprintableText,
    &satelliteNameEmpty, &satelliteNameNotUtf8, &satelliteNameControl, &satelliteNameByteOrderMark,
    &satelliteNameBlankAtEnd, &satelliteNameTooLong, &satelliteNameComment, &satelliteNameNumber,
    &noteNotUtf8, &noteControl, &noteByteOrderMark, &noteBlankAtEnd, &noteTooLong,
    &zoneNameEmpty, &zoneNameNotUtf8, &zoneNameControl, &zoneNameByteOrderMark, &zoneNameBlankAtEnd,
    &zoneNameTooLong,
    &longitudeNotNumber, &longitudeOutOfRange, &tooManySatellites, &satelliteTwice, &satelliteListEmpty,
    &listLineStartsWithNumber, &listLineWithoutLongitude, &listWithoutSatellite,
    &noteAorE, &noteAorW, &noteIor, &notePor,
    &sectorStartNotNumber, &sectorEndNotNumber, &sectorStartOutOfRange, &sectorEndOutOfRange, &sectorEmpty,
    &zoneElevationNotNumber, &zoneElevationOutOfRange, &tooManyZones,
    &noZone, &zoneWithoutName, &zoneWithoutSector, &zoneWithoutStart, &zoneWithoutEnd, &zoneWithoutElevation,
    &zoneNumbered,
    &sectorStartNotDegrees, &sectorEndNotDegrees, &zoneElevationNotDegrees, &maskNotDegrees, &numberForm, &example,
    &maskOutOfRange, &maskNotNumber, &noMask,
    &usable, &belowHorizon, &belowMask, &inZone,
    &satelliteUsable, &satelliteBelowHorizon, &satelliteBelowMask, &satelliteInZone,
    &zonesNotJudged, &reasonWithoutZones, &reasonListEmpty, &reasonElevationOnly, &satelliteToUse,
    &satelliteToUseElevationOnly, &noSatelliteToUse, &noSatelliteListEmpty,
    &skyDegrees, &skySatellite, &skySatelliteFromBow, &skyBowUpHeading, &skyBowUp, &skyNorthUp, &skyMask,
    &skyNoZones, &skyZoneWhole, &skyZoneBelow, &skySatelliteState, &skySatelliteToUse, &skyUnlabelled,
    &zoneRow, &satelliteRow, &rowWithoutStart, &rowWithoutEnd, &rowWithoutElevation, &rowWithoutLongitude,
    &rowLongitudeNotDegrees,
    &offsetNotDegrees, &offsetOutOfRange, &elementsAge, &elementsAgeOne, &elementsAhead, &elementsAheadOne,
    &elementsFresh, &elementsOld, &notGeostationary, &noPosition, &fromElements, &fromElementsSwinging,
    &circularWord, &linearWord,
    &rowPolarisationUnknown, &importFrom, &importJoined, &importAdded, &importNoRoom, &importRefused,
    &importCannotOpen,
};
// clang-format on

} // namespace pointing::words

/*
 * Holds the messages for a model that can't be read, and the field names set into them. The reader
 * fills the places by position, so both languages of a phrase must give a number the same meaning,
 * even where their word order differs.
 */
#include "magnetic/words.h"

namespace magnetic::words {

// Known only after the whole text has been read, so there is no line number to give.
const language::Phrase kNoModelLine{
    "%1: brak wiersza „model” z nazwą modelu, jego epoką i końcem ważności.",
    "%1: the “model” line with the model's name, epoch and end of validity is missing."};
const language::Phrase kModelLineExpected{
    "%1, wiersz %2: oczekiwano wiersza „model”, a jest „%3”.",
    "%1, line %2: a “model” line was expected, not “%3”."};
const language::Phrase kFieldMissing{
    "%1, wiersz %2: brak pola „%3”.",
    "%1, line %2: the field “%3” is missing."};
const language::Phrase kNotANumber{
    "%1, wiersz %2: pole „%3” nie jest liczbą: „%4”.",
    "%1, line %2: the field “%3” is not a number: “%4”."};
const language::Phrase kExtraField{
    "%1, wiersz %2: zbędne pole „%3” na końcu wiersza.",
    "%1, line %2: a field too many at the end of the line: “%3”."};
const language::Phrase kValidityBeforeEpoch{
    "%1, wiersz %2: koniec ważności %3 nie jest późniejszy niż epoka %4.",
    "%1, line %2: the end of validity %3 is not later than the epoch %4."};
// The limits 1 to 12 are written out in the text and do not follow Model::kDegree; a change of
// degree has to be made here too.
const language::Phrase kNotInTheModel{
    "%1, wiersz %2: stopnia %3 i rzędu %4 nie ma w modelu (stopień od 1 do 12, rząd od 0 do stopnia).",
    "%1, line %2: degree %3 and order %4 are not in the model (degree 1 to 12, order 0 to the degree)."};
const language::Phrase kGivenTwice{
    "%1, wiersz %2: współczynniki stopnia %3 i rzędu %4 są podane drugi raz.",
    "%1, line %2: the coefficients of degree %3 and order %4 are given a second time."};
const language::Phrase kNotZeroForOrderZero{
    "%1, wiersz %2: pole „%3” musi być zerem dla rzędu 0.",
    "%1, line %2: the field “%3” must be zero for order 0."};
// Here %2 is the degree and not a line, since a missing pair has no line of its own.
const language::Phrase kCoefficientsMissing{
    "%1: brak współczynników stopnia %2 i rzędu %3.",
    "%1: the coefficients of degree %2 and order %3 are missing."};

// These go into %3 of the messages on missing or unreadable fields. The coefficients' symbols are
// not among them, as the reader uses the same ones in both languages.
const language::Phrase kFieldName{"nazwa", "name"};
const language::Phrase kFieldEpoch{"epoka", "epoch"};
const language::Phrase kFieldValidUntil{"koniec ważności", "valid until"};
const language::Phrase kFieldDegree{"stopień", "degree"};
const language::Phrase kFieldOrder{"rząd", "order"};

} // namespace magnetic::words

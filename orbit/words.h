// Every word of the orbit library, in Polish and English: the places an
// error is found in, what is wrong there, the element sets' fields and the
// propagator's errors. Each phrase is a whole sentence or a whole name, with
// %1 to %9 for the names and figures.
#pragma once

#include "language/language.h"
#include "orbit/sgp4.h"

namespace orbit::words {

using language::Phrase;

// Where: the file (%1), the line (%2), the OMM record and its line, and what
// is wrong there (last).
extern const Phrase inFile;          // "%1: %2"
extern const Phrase atLine;          // "%1, wiersz %2: %3"
extern const Phrase atRecord;        // "%1, komunikat OMM nr %2: %3"
extern const Phrase atRecordLine;    // "%1, komunikat OMM nr %2 (wiersz %3): %4"

// The file as a whole.
extern const Phrase cannotOpen;
extern const Phrase cannotRead;
extern const Phrase emptyFile;
extern const Phrase noSets;
extern const Phrase notElements;
extern const Phrase tooLarge;        // %1 MiB
extern const Phrase tooManySets;     // %1 sets
extern const Phrase notUtf8;

// Two-line element sets.
extern const Phrase lineLength;      // %1 characters
extern const Phrase lineNumber;      // found %1, expected %2
extern const Phrase missingLine2;    // after line 1
extern const Phrase missingLine1;    // line 2 without line 1 before it
extern const Phrase nameWithoutSet;  // %1 the name
extern const Phrase badChecksum;     // found %1, should be %2
extern const Phrase notBlank;        // column %1 holds %2
extern const Phrase badField;        // field %1, columns %2–%3, text %4
extern const Phrase catalogueMismatch;  // %1 on this line, %2 on line 1
extern const Phrase noSuchDay;       // day %1 of %2

// OMM, in any of its encodings.
extern const Phrase xmlBroken;       // column %1
extern const Phrase xmlDoctype;
extern const Phrase xmlTooDeep;
extern const Phrase notOmmXml;       // root element %1
extern const Phrase missingField;    // %1
extern const Phrase notNumber;       // field %1, text %2
extern const Phrase notInteger;      // field %1, text %2
extern const Phrase badEpoch;        // field %1, text %2
extern const Phrase unsupportedValue;  // field %1, value %2, expected %3
extern const Phrase outOfRange;      // field %1, value %2, range %3
extern const Phrase csvFieldCount;   // %1 fields, header %2
extern const Phrase csvQuote;
extern const Phrase csvNoColumn;     // %1 the column
extern const Phrase jsonSyntax;      // column %1
extern const Phrase jsonNotArray;
extern const Phrase jsonNotObject;
extern const Phrase jsonBadValue;    // field %1

// Every element set: the values SGP4 can take.
extern const Phrase badEccentricity;  // %1
extern const Phrase badMeanMotion;    // %1

// The element sets' fields, by their name in words.
namespace field {
extern const Phrase catalogueNumber, classification, designator, epoch, meanMotionDot, meanMotionDdot, bstar,
    ephemerisType, elementSetNumber, inclination, raan, eccentricity, argumentOfPerigee, meanAnomaly, meanMotion,
    revolutionNumber;
} // namespace field

// The propagator's errors.
const Phrase &propagationError(PropagationError error);

} // namespace orbit::words

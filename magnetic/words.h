// The magnetic model's words, each phrase whole in Polish and English. %1 is
// always the name of the file the model is read from.
#pragma once

#include "language/language.h"

namespace magnetic::words {

// Reading a model: what is wrong, and where.
extern const language::Phrase kNoModelLine;        // %1
extern const language::Phrase kModelLineExpected;  // %1 file, %2 line, %3 what stands there
extern const language::Phrase kFieldMissing;       // %1 file, %2 line, %3 field
extern const language::Phrase kNotANumber;         // %1 file, %2 line, %3 field, %4 text
extern const language::Phrase kExtraField;         // %1 file, %2 line, %3 text
extern const language::Phrase kValidityBeforeEpoch;   // %1 file, %2 line, %3 end, %4 epoch
extern const language::Phrase kNotInTheModel;      // %1 file, %2 line, %3 degree, %4 order
extern const language::Phrase kGivenTwice;         // %1 file, %2 line, %3 degree, %4 order
extern const language::Phrase kNotZeroForOrderZero;  // %1 file, %2 line, %3 field
extern const language::Phrase kCoefficientsMissing;  // %1 file, %2 degree, %3 order

// The fields of the model's lines, as the messages name them.
extern const language::Phrase kFieldName;
extern const language::Phrase kFieldEpoch;
extern const language::Phrase kFieldValidUntil;
extern const language::Phrase kFieldDegree;
extern const language::Phrase kFieldOrder;

} // namespace magnetic::words

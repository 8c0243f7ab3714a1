// Every phrase the NMEA reader says to the user, in Polish and English: why
// sentences were dropped.
#pragma once

#include "language/language.h"

#include <array>

namespace nmea::words {

using language::Phrase;

inline constexpr Phrase badChecksum{"błędna suma kontrolna", "bad checksum"};
inline constexpr Phrase missingChecksum{"bez sumy kontrolnej", "without a checksum"};
inline constexpr Phrase malformed{"uszkodzone", "damaged"};
inline constexpr Phrase late{"spóźnione", "late"};

// Every phrase above, for the checks that go through them all.
inline constexpr std::array all{&badChecksum, &missingChecksum, &malformed, &late};

} // namespace nmea::words

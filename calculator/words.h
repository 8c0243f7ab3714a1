// The calculator's words for the user, in both languages. The calculator's
// logic writes them in Polish, as its window has always shown them; the
// window shows them in the language chosen (shown()).
#pragma once

#include "language/language.h"

#include <string>
#include <string_view>

namespace calc::words {

inline constexpr language::Phrase entryError{"Wystąpił błąd podczas wprowadzania pozycji !!!",
                                             "Error while entering the position !!!"};
inline constexpr language::Phrase lowElevation{"Za mały kąt elewacji. Proponuję wybrać innego satelitę !!!",
                                               "Elevation too low. Better choose another satellite !!!"};
// After a whole number of degrees: "21 st.", "21°".
inline constexpr language::Phrase degreesUnit{" st.", "°"};
// Between the degrees and the minutes of a position line: "54 st. 30,0 min. North".
inline constexpr language::Phrase positionDegrees{" st. ", "° "};

// A text that the calculator's logic gives its window (a message, a
// position line, a result) as it reads in `language`; any other text as it
// is.
std::string shown(std::string_view text, language::Language language);

} // namespace calc::words

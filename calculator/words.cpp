#include "calculator/words.h"

namespace calc::words {

std::string shown(std::string_view text, language::Language language)
{
    if (language == language::Language::Polish)
        return std::string(text);
    for (const language::Phrase &message : {entryError, lowElevation})
        if (text == message.polish)
            return std::string(message.english);
    // A result: "21 st.".
    if (text.ends_with(degreesUnit.polish) && text.find(positionDegrees.polish) == std::string_view::npos)
        return std::string(text.substr(0, text.size() - degreesUnit.polish.size())) + std::string(degreesUnit.english);
    // A position line: the degrees as typed (at most three characters, so
    // never holding the unit's five), the unit, the minutes and the rest.
    if (const auto unit = text.find(positionDegrees.polish); unit != std::string_view::npos && unit <= 3)
        return std::string(text.substr(0, unit)) + std::string(positionDegrees.english) +
               std::string(text.substr(unit + positionDegrees.polish.size()));
    return std::string(text);
}

} // namespace calc::words

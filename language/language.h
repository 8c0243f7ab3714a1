// The two languages the program speaks, and how its Qt-free libraries keep
// their words: each phrase whole in both languages, in one table per
// library, with %1 to %9 where the figures and names go, so that neither
// language's sentence is built from pieces of the other's grammar. The
// caller chooses the language; Polish, the language the program was made
// in, is the default.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace language {

enum class Language { Polish, English };

// "pl" and "en", as on the command line and in the settings file; nothing
// for any other text.
std::optional<Language> fromCode(std::string_view code);
std::string_view code(Language language);

// One phrase in both languages (UTF-8).
struct Phrase {
    std::string_view polish;
    std::string_view english;

    constexpr std::string_view in(Language language) const
    {
        return language == Language::English ? english : polish;
    }
};

// The pattern with %1 to %9 replaced by the arguments in one pass, so that
// a "%2" inside an argument stays as it is; "%%" is one "%", and a "%" that
// is followed by neither stays. A place without an argument is left empty.
std::string fillList(std::string_view pattern, std::initializer_list<std::string_view> arguments);

template <typename... Arguments>
std::string fillIn(std::string_view pattern, const Arguments &...arguments)
{
    return fillList(pattern, {std::string_view(arguments)...});
}

// The same with the phrase in the language.
template <typename... Arguments>
std::string fillIn(const Phrase &phrase, Language language, const Arguments &...arguments)
{
    return fillList(phrase.in(language), {std::string_view(arguments)...});
}

// A text made in both languages, for words that are kept and shown later,
// when the language may have been changed meanwhile (what a settings file
// held that could not be read, said when a dialog opens).
struct Both {
    std::string polish;
    std::string english;

    const std::string &in(Language language) const { return language == Language::English ? english : polish; }

    friend bool operator==(const Both &, const Both &) = default;
};

// `make(language)` for each language.
template <typename Make>
Both both(Make make)
{
    return {std::string(make(Language::Polish)), std::string(make(Language::English))};
}

} // namespace language

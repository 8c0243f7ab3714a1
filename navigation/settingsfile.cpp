#include "navigation/settingsfile.h"

#include "orbit/elementsfile.h"

#include "bridgepage/answer.h"
#include "navigation/words.h"

#include <algorithm>
#include <variant>

namespace navigation {

using language::Language;

namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

std::string_view trimmed(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string quoted(std::string_view text, Language language) { return language::fillIn(words::quoted, language, text); }

// A problem said in both languages, kept in Polish alone too.
template <typename Make>
void addProblem(SettingsReading &reading, Make make)
{
    language::Both problem = language::both(make);
    reading.problems.push_back(problem.polish);
    reading.problemsInBoth.push_back(std::move(problem));
}

// A value that an older version of the program wrote in double quotes, with
// \" and \\ inside, is read without them.
std::string unquoted(std::string_view value)
{
    if (value.size() < 2 || value.front() != '"' || value.back() != '"')
        return std::string(value);
    std::string text;
    for (std::size_t i = 1; i + 1 < value.size(); ++i) {
        if (value[i] == '\\' && i + 2 < value.size())
            ++i;
        text += value[i];
    }
    return text;
}

class Reader {
public:
    explicit Reader(SettingsReading &reading) : reading_(reading) {}

    void line(std::size_t number, std::string_view text)
    {
        number_ = number;
        text = trimmed(text);
        if (text.empty() || text.starts_with('#') || text.starts_with(';'))
            return;
        if (text.starts_with('[')) {
            section_ = text.ends_with(']') ? std::string(trimmed(text.substr(1, text.size() - 2))) : std::string();
            if (section_ != "program" && section_ != "nmea" && section_ != "pointing" && section_ != "bridge")
                problem(words::unknownSection, text);
            return;
        }
        const auto equals = text.find('=');
        if (equals == std::string_view::npos) {
            problem(words::unreadableLine, text);
            return;
        }
        const std::string_view key = trimmed(text.substr(0, equals));
        const std::string value = unquoted(trimmed(text.substr(equals + 1)));
        if (section_ == "program")
            program(key, value);
        else if (section_ == "nmea")
            nmea(key, value);
        else if (section_ == "pointing")
            pointing(key, value);
        else if (section_ == "bridge")
            bridge(key, value);
        else if (section_.empty())
            problem(words::outsideSections, text);
    }

    void finish()
    {
        if (reading_.settings.source)
            reading_.settings.source->acceptMissingChecksum = checksumOptional_;
        pointing::Installation &installation = reading_.settings.installation;
        if (!satellites_.empty())
            installation.satellites = satellites_;
        else if (satellitesGiven_)
            addProblem(reading_, [](Language language) { return words::noSatelliteRead.in(language); });
        // Each satellite's elements, once the list is known.
        for (const KeptElements &kept : elements_) {
            number_ = kept.line;
            auto named = std::ranges::find(installation.satellites, kept.name, &pointing::SatelliteEntry::name);
            if (named == installation.satellites.end())
                problem(words::elementsWithoutSatellite, kept.name);
            else
                named->elements = kept.elements;
        }
    }

private:
    // The phrase with the line's number and `quote` in quotation marks, and
    // `why` (in the language) after them.
    template <typename Why>
    void problem(const language::Phrase &phrase, std::string_view quote, Why why)
    {
        const std::string number = std::to_string(number_);
        addProblem(reading_, [&](Language language) {
            return language::fillIn(phrase, language, number, quoted(quote, language), why(language));
        });
    }
    void problem(const language::Phrase &phrase, std::string_view quote)
    {
        problem(phrase, quote, [](Language) { return std::string(); });
    }
    // The phrase with the line's number and `text` as it stands.
    void unquotedProblem(const language::Phrase &phrase, std::string_view text)
    {
        const std::string number = std::to_string(number_);
        addProblem(reading_, [&](Language language) { return language::fillIn(phrase, language, number, text); });
    }

    // A key that may stand once: the first is taken.
    bool once(std::string_view key)
    {
        const std::string name = section_ + "/" + std::string(key);
        for (const std::string &seen : seen_)
            if (seen == name) {
                unquotedProblem(words::givenTwice, key);
                return false;
            }
        seen_.push_back(name);
        return true;
    }

    void program(std::string_view key, const std::string &value)
    {
        if (key == "language") {
            if (!once(key))
                return;
            if (const std::optional<Language> chosen = language::fromCode(value))
                reading_.settings.language = chosen;
            else
                problem(words::badLanguage, value);
        } else {
            problem(words::unknownKey, key);
        }
    }

    void nmea(std::string_view key, const std::string &value)
    {
        if (key == "source") {
            if (!once(key))
                return;
            auto parsed = parseSource(value);
            if (std::holds_alternative<SourceError>(parsed)) {
                problem(words::badSource, value, [&](Language language) {
                    return std::get<SourceError>(parseSource(value, language)).message;
                });
                return;
            }
            reading_.settings.source = std::get<Source>(parsed);
        } else if (key == "checksum") {
            if (!once(key))
                return;
            if (value != "required" && value != "optional") {
                problem(words::badChecksumOption, value);
                return;
            }
            checksumOptional_ = value == "optional";
        } else {
            problem(words::unknownKey, key);
        }
    }

    void pointing(std::string_view key, const std::string &value)
    {
        pointing::Installation &installation = reading_.settings.installation;
        if (key == "mask") {
            if (!once(key))
                return;
            auto parsed = pointing::parseMask(value);
            if (std::holds_alternative<pointing::Error>(parsed))
                problem(words::badMask, value, [&](Language l) {
                    return std::get<pointing::Error>(pointing::parseMask(value, l)).message;
                });
            else
                installation.mask = std::get<double>(parsed);
        } else if (key == "zone") {
            if (installation.zones.size() >= pointing::maxZones) {
                unquotedProblem(words::tooManyZones, std::to_string(pointing::maxZones));
                return;
            }
            const std::size_t position = installation.zones.size() + 1;
            auto parsed = pointing::parseZone(value, position);
            if (std::holds_alternative<pointing::Error>(parsed))
                problem(words::badZone, value, [&](Language l) {
                    return std::get<pointing::Error>(pointing::parseZone(value, position, l)).message;
                });
            else
                installation.zones.push_back(std::get<pointing::Zone>(parsed));
        } else if (key == "elements") {
            // NAME|LINE 1|LINE 2: the lines hold no "|", the name may.
            const std::size_t second = value.rfind('|');
            const std::size_t first = second == std::string::npos || second == 0 ? std::string::npos
                                                                                : value.rfind('|', second - 1);
            if (first == std::string::npos) {
                problem(words::badElements, value, [](Language l) { return std::string(words::elementsForm.in(l)); });
                return;
            }
            const std::string name = value.substr(0, first);
            const auto read = orbit::parseTle(std::string_view(value).substr(first + 1, second - first - 1),
                                              std::string_view(value).substr(second + 1), name);
            if (!read) {
                problem(words::badElements, name, [&](Language l) { return read.error().text(l); });
                return;
            }
            elements_.push_back({number_, name, *read});
        } else if (key == "satellite") {
            satellitesGiven_ = true;
            auto parsed = pointing::parseSatelliteList(value);
            if (std::holds_alternative<pointing::ListError>(parsed)) {
                problem(words::badSatellite, value, [&](Language l) {
                    return std::get<pointing::ListError>(pointing::parseSatelliteList(value, l)).message;
                });
                return;
            }
            const pointing::SatelliteEntry &satellite = std::get<0>(parsed).front();
            std::vector<pointing::SatelliteEntry> longer = satellites_;
            longer.push_back(satellite);
            if (pointing::satelliteListProblem(longer))
                problem(words::badSatellite, value, [&](Language l) { return *pointing::satelliteListProblem(longer, l); });
            else
                satellites_ = std::move(longer);
        } else {
            problem(words::unknownKey, key);
        }
    }

    void bridge(std::string_view key, const std::string &value)
    {
        BridgePageSettings &page = reading_.settings.bridgePage;
        if (key == "page") {
            if (!once(key))
                return;
            if (value == "on" || value == "off")
                page.on = value == "on";
            else
                problem(words::badPageSwitch, value);
        } else if (key == "listen") {
            if (!once(key))
                return;
            const auto parsed = bridgepage::parseListen(value);
            if (const auto *address = std::get_if<bridgepage::ListenAddress>(&parsed))
                page.listen = *address;
            else
                problem(words::badListen, value,
                        [&](Language l) { return std::get<std::string>(bridgepage::parseListen(value, l)); });
        } else if (key == "token") {
            if (!once(key))
                return;
            if (bridgepage::isToken(value))
                page.token = value;
            else
                unquotedProblem(words::badToken, {});
        } else if (key == "certificate" || key == "key") {
            if (!once(key))
                return;
            (key == "key" ? page.key : page.certificate) = value;
        } else {
            problem(words::unknownKey, key);
        }
    }

    SettingsReading &reading_;
    std::size_t number_ = 0;
    std::string section_;
    std::vector<std::string> seen_;
    bool checksumOptional_ = false;
    bool satellitesGiven_ = false;
    struct KeptElements {
        std::size_t line;
        std::string name;
        orbit::Elements elements;
    };
    std::vector<KeptElements> elements_;
    std::vector<pointing::SatelliteEntry> satellites_;
};

} // namespace

SettingsReading readSettings(std::string_view text)
{
    SettingsReading reading;
    if (text.size() > largestSettingsFile) {
        const std::string kib = std::to_string(largestSettingsFile / 1024);
        addProblem(reading,
                   [&](Language language) { return language::fillIn(words::settingsTooLarge, language, kib); });
        return reading;
    }
    if (text.starts_with(byteOrderMark))
        text.remove_prefix(byteOrderMark.size());
    Reader reader(reading);
    for (std::size_t number = 1; !text.empty(); ++number) {
        const auto end = text.find('\n');
        reader.line(number, text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    }
    reader.finish();
    return reading;
}

std::string writeSettings(const Settings &settings)
{
    std::string text = std::string(words::settingsHeading.in(settings.language.value_or(Language::Polish))) + "\n";
    if (settings.language)
        text += "[program]\nlanguage=" + std::string(language::code(*settings.language)) + "\n";
    if (settings.source) {
        text += "[nmea]\nsource=" + sourceText(*settings.source) + "\n";
        if (settings.source->acceptMissingChecksum)
            text += "checksum=optional\n";
    }
    const pointing::Installation &installation = settings.installation;
    text += "[pointing]\nmask=" + pointing::degreesText(installation.mask) + "\n";
    for (const pointing::Zone &zone : installation.zones)
        text += "zone=" + pointing::zoneText(zone) + "\n";
    if (installation.satellites != pointing::defaultSatellites())
        for (const pointing::SatelliteEntry &satellite : installation.satellites)
            text += "satellite=" + pointing::satelliteText(satellite) + "\n";
    for (const pointing::SatelliteEntry &satellite : installation.satellites)
        if (satellite.elements)
            if (const auto lines = orbit::writeTle(*satellite.elements))
                text += "elements=" + satellite.name + "|" + (*lines)[0] + "|" + (*lines)[1] + "\n";
    const BridgePageSettings &page = settings.bridgePage;
    if (page != BridgePageSettings{}) {
        text += "[bridge]\npage=" + std::string(page.on ? "on" : "off") + "\nlisten=" + page.listen.text() + "\n";
        if (!page.token.empty())
            text += "token=" + page.token + "\n";
        if (!page.certificate.empty())
            text += "certificate=" + page.certificate + "\n";
        if (!page.key.empty())
            text += "key=" + page.key + "\n";
    }
    return text;
}

} // namespace navigation

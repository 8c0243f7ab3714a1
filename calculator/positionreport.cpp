#include "calculator/positionreport.h"

#include "calculator/memorywindow.h"
#include "calculator/utf8.h"

#include <charconv>

namespace calc {

namespace {

void checkWord(const std::string &word, Edit edit, const std::string &separator)
{
    if (utf16Length(word) > static_cast<std::size_t>(maxLength(edit)))
        throw BadPositionWord{word};
    try {
        (void)readReal(word, separator);
    } catch (const CalcError &) {
        throw BadPositionWord{word};
    }
}

void enter(MemoryWindow &window, const PositionWords &words)
{
    window.type(Edit::LatDegrees, words.latDegrees);
    window.type(Edit::LatMinutes, words.latMinutes);
    window.clickHemisphere(words.latHemisphere);
    window.type(Edit::LonDegrees, words.lonDegrees);
    window.type(Edit::LonMinutes, words.lonMinutes);
    window.clickHemisphere(words.lonHemisphere);
}

// "21 st." to 21; an empty label to nothing.
std::optional<int> labelNumber(const std::string &label)
{
    int value = 0;
    const auto [end, error] = std::from_chars(label.data(), label.data() + label.size(), value);
    if (error != std::errc() || end == label.data())
        return std::nullopt;
    return value;
}

} // namespace

PositionReport reportPosition(const PositionWords &words, const std::string &separator)
{
    checkWord(words.latDegrees, Edit::LatDegrees, separator);
    checkWord(words.latMinutes, Edit::LatMinutes, separator);
    checkWord(words.lonDegrees, Edit::LonDegrees, separator);
    checkWord(words.lonMinutes, Edit::LonMinutes, separator);

    CalculatorState state;
    MemoryWindow window(state, separator);
    enter(window, words);

    PositionReport report;
    report.latitude = {window.editText(Edit::LatDegrees), window.editText(Edit::LatMinutes),
                       window.positionLine(PositionLine::Latitude)};
    report.longitude = {window.editText(Edit::LonDegrees), window.editText(Edit::LonMinutes),
                        window.positionLine(PositionLine::Longitude)};

    report.satellites.reserve(allSatellites.size());
    for (Satellite satellite : allSatellites) {
        SatelliteShown shown;
        shown.satellite = satellite;
        shown.available = window.satelliteEnabled(satellite);
        if (shown.available) {
            // Each satellite on its own copy of the window, as the entry left it.
            CalculatorState own = state;
            MemoryWindow ownWindow(window, own);
            try {
                ownWindow.clickSatellite(satellite);
                shown.elevation = labelNumber(ownWindow.result(satellite, Result::Elevation));
                shown.azimuth = labelNumber(ownWindow.result(satellite, Result::Azimuth));
                for (const auto &message : ownWindow.messages())
                    shown.warning = shown.warning || message.kind == MessageKind::Warning;
            } catch (const CalcError &e) {
                shown.error = e.what();
            }
        }
        report.satellites.push_back(shown);
    }
    return report;
}

} // namespace calc

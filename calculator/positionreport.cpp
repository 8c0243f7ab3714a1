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
    return PositionReporter(separator).report(words);
}

PositionReporter::PositionReporter(std::string separator)
    : separator_(std::move(separator)),
      fresh_(freshState_, separator_),
      window_(state_, separator_),
      ownWindow_(ownState_, separator_)
{
}

PositionReport PositionReporter::report(const PositionWords &words)
{
    // The first word, in the order typed, that is longer than its edit
    // allows or does not read, is refused. The entry reads every word and
    // shows the entry error for one it cannot read; so the words are read
    // on their own only where a word is too long or the error shows.
    const std::pair<const std::string &, Edit> typed[] = {{words.latDegrees, Edit::LatDegrees},
                                                         {words.latMinutes, Edit::LatMinutes},
                                                         {words.lonDegrees, Edit::LonDegrees},
                                                         {words.lonMinutes, Edit::LonMinutes}};
    const auto refuse = [&] {
        for (const auto &[word, edit] : typed)
            checkWord(word, edit, separator_);
    };
    for (const auto &[word, edit] : typed)
        if (utf16Length(word) > static_cast<std::size_t>(maxLength(edit)))
            refuse();

    state_ = freshState_;
    window_.showAs(fresh_);
    try {
        enter(window_, words);
    } catch (const CalcError &) {
        refuse();
        throw;
    }
    for (const MemoryWindow::Message &message : window_.messages())
        if (message.kind == MessageKind::Error)
            refuse();

    PositionReport report;
    report.latitude = {window_.editText(Edit::LatDegrees), window_.editText(Edit::LatMinutes),
                       window_.positionLine(PositionLine::Latitude)};
    report.longitude = {window_.editText(Edit::LonDegrees), window_.editText(Edit::LonMinutes),
                        window_.positionLine(PositionLine::Longitude)};

    report.satellites.reserve(allSatellites.size());
    for (Satellite satellite : allSatellites) {
        SatelliteShown shown;
        shown.satellite = satellite;
        shown.available = window_.satelliteEnabled(satellite);
        if (shown.available) {
            // Each satellite on its own copy of the window, as the entry left it.
            ownState_ = state_;
            ownWindow_.showAs(window_);
            try {
                ownWindow_.clickSatellite(satellite);
                shown.elevation = labelNumber(ownWindow_.result(satellite, Result::Elevation));
                shown.azimuth = labelNumber(ownWindow_.result(satellite, Result::Azimuth));
                for (const auto &message : ownWindow_.messages())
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

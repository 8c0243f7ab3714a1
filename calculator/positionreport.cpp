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
    PositionReport report;
    this->report(words, report);
    return report;
}

void PositionReporter::report(const PositionWords &words, PositionReport &report)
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

    report.latitude.degrees = window_.editText(Edit::LatDegrees);
    report.latitude.minutes = window_.editText(Edit::LatMinutes);
    report.latitude.line = window_.positionLine(PositionLine::Latitude);
    report.longitude.degrees = window_.editText(Edit::LonDegrees);
    report.longitude.minutes = window_.editText(Edit::LonMinutes);
    report.longitude.line = window_.positionLine(PositionLine::Longitude);

    // Each satellite on a copy of the window as the entry left it. A click
    // on a box touches only that box, its labels, the messages and the
    // calculator state: so one copy serves every box, with the state and
    // the messages set back before each click.
    ownWindow_.showAs(window_);
    report.satellites.resize(allSatellites.size());
    for (std::size_t i = 0; i < allSatellites.size(); ++i) {
        const Satellite satellite = allSatellites[i];
        SatelliteShown &shown = report.satellites[i];
        shown = SatelliteShown{};
        shown.satellite = satellite;
        shown.available = window_.satelliteEnabled(satellite);
        if (!shown.available)
            continue;
        ownState_ = state_;
        ownWindow_.clearMessages();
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
}

} // namespace calc

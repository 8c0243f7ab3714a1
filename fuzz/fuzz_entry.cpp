// A whole position entry and look-angle computation through the in-memory
// calculator window: random texts in the four edits, hemisphere clicks,
// satellite ticks and "Nowa pozycja", in any order.
//
// An error that a handler lets out is caught here as the default error
// report catches it. After every step:
// - the calculator state is the one before, or it holds a complete new
//   coordinate read from the texts of this click (letter, degrees, minutes
//   and total together), never a mixture of old and new values;
// - every message is one of the program's own;
// - the window shows only what the program writes: at most one hemisphere
//   checked, a ticked box disabled, position lines and results of the
//   program's forms, the reset texts after a failed entry.
#include "calculator/memorywindow.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

using namespace calc;

namespace {

class Input {
public:
    Input(const std::uint8_t *data, std::size_t size) : data_(data), size_(size) {}
    bool empty() const { return pos_ >= size_; }
    std::uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    std::string_view bytes(std::size_t n)
    {
        n = std::min(n, size_ - pos_);
        std::string_view s(reinterpret_cast<const char *>(data_ + pos_), n);
        pos_ += n;
        return s;
    }

private:
    const std::uint8_t *data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

[[noreturn]] void fault(const std::string &what)
{
    std::fprintf(stderr, "%s\n", what.c_str());
    std::abort();
}

// Texts that reach the interesting corners quickly; the fuzzer adds the rest.
constexpr std::string_view kTexts[] = {
    "54", "30", "018", "40", "80", "81", "95", "60", "60,5", "60.5", "59,9", "59.9", "180", "181", "-5", "-9",
    "-9e9", "9e99", "1e2", "1e400", "0", "00", "00,0", "000", ",", "-,", "5e", "5x", "", " ", "9,5", "9.5",
    "64", "30,1", "104", "125", "150", "96", "15", "5", "178", "16", "1E-9", "ż", "\t5", "12e",
};

const Hemisphere kHemispheres[] = {Hemisphere::North, Hemisphere::South, Hemisphere::West, Hemisphere::East};
const Edit kEdits[] = {Edit::LatDegrees, Edit::LatMinutes, Edit::LonDegrees, Edit::LonMinutes};

bool isLatitude(Hemisphere h) { return h == Hemisphere::North || h == Hemisphere::South; }

struct Coordinate {
    char letter;
    CalcValue degrees, minutes, total;
    friend bool operator==(const Coordinate &, const Coordinate &) = default;
};

Coordinate latitudeOf(const CalculatorState &s) { return {s.nsLetter, s.latDeg, s.latMin, s.latTotal}; }
Coordinate longitudeOf(const CalculatorState &s) { return {s.ewLetter, s.lonDeg, s.lonMin, s.lonTotal}; }

// The coordinate that a click reads from these texts, or nothing when a
// text cannot be read.
std::optional<Coordinate> expectedCoordinate(Hemisphere h, const std::string &degreesText,
                                             const std::string &minutesText, const std::string &separator)
{
    CalcValue degrees, minutes;
    try {
        degrees = readReal(degreesText, separator);
        minutes = readReal(minutesText, separator);
    } catch (const CalcError &) {
        return std::nullopt;
    }
    const bool latitude = isLatitude(h);
    if (minutes.compare(CalcValue::makeInteger(60)) > 0)
        minutes = CalcValue::fixedFromCount(599000);
    const CalcValue limit = CalcValue::makeInteger(latitude ? 80 : 180);
    if (degrees.compare(limit) > 0)
        degrees = limit;
    CalcValue total = degrees;
    total *= CalcValue::makeInteger(60);
    total += minutes;
    if (latitude)
        total *= CalcValue::fixedFromCount(11000);
    const char letters[] = {'n', 's', 'w', 'e'};
    return Coordinate{letters[static_cast<int>(h)], degrees, minutes, total};
}

bool isOwnMessage(const MemoryWindow::Message &m)
{
    return (m.kind == MessageKind::Error && m.text == texts::entryError) ||
           (m.kind == MessageKind::Warning && m.text == texts::lowElevation);
}

bool isReportedError(std::string_view message)
{
    for (std::string_view own : {messages::invalidVariantOperation, messages::divisionByZero,
                                 messages::floatDivisionByZero, messages::floatOverflow,
                                 messages::invalidFloatOperation})
        if (message == own)
            return true;
    return false;
}

// "<whole number> st." within [low, high], or empty.
bool isResultText(const std::string &text, int low, int high)
{
    if (text.empty())
        return true;
    const std::string_view unit = texts::degreesUnit;
    if (text.size() <= unit.size() || !text.ends_with(unit))
        return false;
    const std::string number = text.substr(0, text.size() - unit.size());
    if (number.size() > 3 || number.find_first_not_of("0123456789") != std::string::npos ||
        (number.size() > 1 && number[0] == '0'))
        return false;
    const int value = std::stoi(number);
    return value >= low && value <= high;
}

bool isPositionLine(const std::string &line)
{
    if (line == texts::layoutPositionLine || line == texts::resetPositionLine)
        return true;
    for (const char *suffix : {" min. North", " min. South", " min. West", " min. East"})
        if (line.ends_with(suffix) && line.find(" st. ") != std::string::npos)
            return true;
    return false;
}

void checkWindow(const MemoryWindow &w)
{
    int checked = 0;
    for (Hemisphere h : kHemispheres)
        checked += w.hemisphereChecked(h) ? 1 : 0;
    if (checked > 1)
        fault("more than one hemisphere button is checked");
    for (PositionLine l : {PositionLine::Latitude, PositionLine::Longitude})
        if (!isPositionLine(w.positionLine(l)))
            fault("a position line the program does not write: " + w.positionLine(l));
    for (Satellite s : allSatellites) {
        if (!isResultText(w.result(s, Result::Elevation), 3, 90))
            fault("an elevation the program does not write: " + w.result(s, Result::Elevation));
        if (!isResultText(w.result(s, Result::Azimuth), 0, 360))
            fault("an azimuth the program does not write: " + w.result(s, Result::Azimuth));
    }
    for (Edit e : kEdits)
        if (w.editText(e).size() > 4 * static_cast<std::size_t>(maxLength(e)))
            fault("an edit holds more than its length");
}

void checkReset(MemoryWindow &w)
{
    for (Edit e : kEdits)
        if (w.editText(e) != w.logic().resetText(e))
            fault("the window is not reset: edit " + w.editText(e));
    for (Hemisphere h : kHemispheres)
        if (w.hemisphereChecked(h))
            fault("the window is not reset: a hemisphere stays checked");
    for (Satellite s : allSatellites)
        if (w.satelliteChecked(s) || w.satelliteEnabled(s) || !w.result(s, Result::Elevation).empty() ||
            !w.result(s, Result::Azimuth).empty())
            fault("the window is not reset: a satellite panel keeps its state");
    if (w.positionLine(PositionLine::Latitude) != texts::resetPositionLine ||
        w.positionLine(PositionLine::Longitude) != texts::resetPositionLine)
        fault("the window is not reset: position lines");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Input in(data, size);
    const std::string separator = (in.byte() & 1) ? "." : ",";
    CalculatorState state;
    MemoryWindow window(state, separator);
    checkWindow(window);

    for (int step = 0; !in.empty() && step < 200; ++step) {
        const CalculatorState before = state;
        const std::size_t messagesBefore = window.messages().size();
        const std::uint8_t action = in.byte();
        const std::uint8_t argument = in.byte();
        std::optional<Hemisphere> clicked;
        std::string degreesText, minutesText;
        std::optional<Satellite> ticked;

        try {
            switch (action % 8) {
            case 0:
            case 1:  // any bytes, cut to the edit's length
                window.type(kEdits[argument % 4], in.bytes(in.byte() % 16));
                break;
            case 2:
            case 3:
                window.type(kEdits[argument % 4], kTexts[in.byte() % std::size(kTexts)]);
                break;
            case 4:
            case 5: {
                const Hemisphere h = kHemispheres[argument % 4];
                const bool latitude = isLatitude(h);
                degreesText = window.editText(latitude ? Edit::LatDegrees : Edit::LonDegrees);
                minutesText = window.editText(latitude ? Edit::LatMinutes : Edit::LonMinutes);
                // Set first: the click may end in an error report.
                if (!window.hemisphereChecked(h))
                    clicked = h;
                if (window.clickHemisphere(h) != clicked.has_value())
                    fault("a hemisphere click was taken or refused wrongly");
                break;
            }
            case 6: {
                const Satellite s = allSatellites[argument % 4];
                if (window.satelliteEnabled(s))
                    ticked = s;
                if (window.clickSatellite(s) != ticked.has_value())
                    fault("a satellite click was taken or refused wrongly");
                break;
            }
            default: window.newPosition(); break;
            }
        } catch (const CalcError &e) {
            // The default error report: the handler ends, what it stored stays.
            if (!isReportedError(e.what()))
                fault(std::string("an error report the program does not make: ") + e.what());
        }

        for (std::size_t i = messagesBefore; i < window.messages().size(); ++i)
            if (!isOwnMessage(window.messages()[i]))
                fault("a message the program does not show: " + window.messages()[i].text);
        checkWindow(window);

        // Only a click on a hemisphere button stores a coordinate.
        const bool latitudeClick = clicked && isLatitude(*clicked);
        const bool longitudeClick = clicked && !isLatitude(*clicked);
        if (!latitudeClick && !(latitudeOf(state) == latitudeOf(before)))
            fault("the latitude changed without a latitude click");
        if (!longitudeClick && !(longitudeOf(state) == longitudeOf(before)))
            fault("the longitude changed without a longitude click");
        if (!ticked && !clicked && !(state == before))
            fault("the calculator state changed without a click that computes");

        if (clicked) {
            if (!(state.lonDiff == before.lonDiff && state.arcDistance == before.arcDistance &&
                  state.azimuthDeg == before.azimuthDeg && state.elevationDeg == before.elevationDeg))
                fault("a position click changed the results");
            const Coordinate now = latitudeClick ? latitudeOf(state) : longitudeOf(state);
            const Coordinate old = latitudeClick ? latitudeOf(before) : longitudeOf(before);
            const auto expected = expectedCoordinate(*clicked, degreesText, minutesText, separator);
            const bool errorShown = window.messages().size() == messagesBefore + 1 &&
                                    window.messages().back().text == texts::entryError;
            if (expected) {
                if (errorShown)
                    fault("a readable position was reported as an error: " + degreesText + " / " + minutesText);
                if (!(now == *expected))
                    fault("the stored coordinate is not the one typed: " + degreesText + " / " + minutesText);
            } else {
                if (!errorShown)
                    fault("an unreadable position was not reported: " + degreesText + " / " + minutesText);
                if (!(now == old))
                    fault("an unreadable position changed the state: " + degreesText + " / " + minutesText);
                checkReset(window);
            }
        }
        if (ticked && window.satelliteChecked(*ticked) && window.satelliteEnabled(*ticked))
            fault("a ticked satellite box stays enabled");
    }
    return 0;
}

/*
 * Turns the typed position into a stored one and computes a satellite's elevation and azimuth from
 * it. A hemisphere click reads, clamps and stores one coordinate; a longitude also decides which
 * satellite boxes can be used. Checking such a box picks the longitude windows that hold the
 * position and computes from the stored values, not from the edits. State and view are shared by
 * all the steps, and writing to the view can call back into the logic, so the order of view calls
 * matters.
 */
#include "calculator/calculatorlogic.h"

#include "calculator/utf8.h"

#include <array>
#include <cmath>

namespace calc {

namespace {

// 1/π rounded to the nearest extended value (significand A2F9836E4E44152A).
constexpr Extended kInversePi = 0xA2F9836E4E44152Ap-65L;

constexpr std::int32_t kMinutesPerDegree = 60;
constexpr std::int32_t kMinutesLimit = 60;
constexpr std::int32_t kLatitudeDegreesLimit = 80;
constexpr std::int32_t kLongitudeDegreesLimit = 180;
// Fixed values are given in ten-thousandths: 599000 / 10000 = 59.9, and likewise for the two
// counts below.
constexpr std::int64_t kClampedMinutesCount = 599000;  // 59.9
constexpr std::int64_t kLatitudeScaleCount = 11000;     // 1.1
constexpr std::int64_t kAzimuthDivisorCount = 12000;    // 1.2
constexpr std::int32_t kDateLineMinutes = 10800;        // 180°00′
constexpr std::int32_t kLowElevation = 10;

CalcValue integer(std::int32_t value) { return CalcValue::makeInteger(value); }

// The boxes and result labels are cleared in this order.
constexpr std::array kClearingOrder{Satellite::AorE, Satellite::AorW, Satellite::Por, Satellite::Ior};

bool isLatitude(Hemisphere h) { return h == Hemisphere::North || h == Hemisphere::South; }

// The same letters mark the longitude windows, which satelliteClicked() compares with the stored
// one.
char letterOf(Hemisphere h)
{
    switch (h) {
    case Hemisphere::North: return 'n';
    case Hemisphere::South: return 's';
    case Hemisphere::West: return 'w';
    case Hemisphere::East: return 'e';
    }
    return '\0';
}

// Starts with a space because it is joined straight onto the minutes text.
std::string_view lineSuffix(Hemisphere h)
{
    switch (h) {
    case Hemisphere::North: return " min. North";
    case Hemisphere::South: return " min. South";
    case Hemisphere::West: return " min. West";
    case Hemisphere::East: return " min. East";
    }
    return {};
}

std::string degreesText(Extended value, std::string_view separator)
{
    std::string text = numberToText(value, separator);
    text += texts::degreesUnit;
    return text;
}

} // namespace

// Four characters for minutes are two digits, the separator and one decimal, as in “59,9”. The
// degree lengths, 2 and 3, are also the lengths at which editChanged() moves the focus, so they
// must change together.
int maxLength(Edit edit)
{
    switch (edit) {
    case Edit::LatDegrees: return 2;
    case Edit::LatMinutes: return 4;
    case Edit::LonDegrees: return 3;
    case Edit::LonMinutes: return 4;
    }
    return 0;
}

std::string CalculatorLogic::resetText(Edit edit) const
{
    switch (edit) {
    case Edit::LatDegrees: return "00";
    case Edit::LonDegrees: return "000";
    case Edit::LatMinutes:
    case Edit::LonMinutes: return "00" + separator_ + "0";
    }
    return {};
}

std::string CalculatorLogic::clampedMinutesText() const { return "59" + separator_ + "9"; }

void CalculatorLogic::writeResetTexts()
{
    for (Edit edit : {Edit::LatDegrees, Edit::LatMinutes, Edit::LonDegrees, Edit::LonMinutes})
        view_.setEditText(edit, resetText(edit));
}

// Unchecking a box can bring a call of satelliteClicked(), which ignores unchecked boxes. The
// boxes stay disabled until a longitude is entered.
void CalculatorLogic::clearChoices()
{
    view_.uncheckHemispheres();
    for (Satellite s : kClearingOrder) {
        view_.setSatelliteChecked(s, false);
        view_.setSatelliteEnabled(s, false);
    }
}

void CalculatorLogic::clearResults()
{
    for (Result r : {Result::Elevation, Result::Azimuth})
        for (Satellite s : kClearingOrder)
            view_.setResult(s, r, "");
}

// Unlike reset(), leaves the focus and the two position lines alone.
void CalculatorLogic::initialise()
{
    writeResetTexts();
    clearChoices();
    clearResults();
}

void CalculatorLogic::reset()
{
    writeResetTexts();
    // Comes after the texts: writing “00” and “000” can trigger editChanged(), which moves the
    // focus to a minutes edit.
    view_.focusEdit(Edit::LatDegrees);
    clearChoices();
    view_.setPositionLine(PositionLine::Latitude, texts::resetPositionLine);
    view_.setPositionLine(PositionLine::Longitude, texts::resetPositionLine);
    clearResults();
}

void CalculatorLogic::editChanged(Edit edit)
{
    // Counts UTF-16 units rather than UTF-8 bytes, so one typed character outside ASCII does not
    // pass for several digits. Typing “5” keeps the focus; “52” moves it on to the minutes.
    if (edit == Edit::LatDegrees && utf16Length(view_.editText(edit)) == 2)
        view_.focusEdit(Edit::LatMinutes);
    else if (edit == Edit::LonDegrees && utf16Length(view_.editText(edit)) == 3)
        view_.focusEdit(Edit::LonMinutes);
}

void CalculatorLogic::hemisphereClicked(Hemisphere hemisphere)
{
    if (view_.hemisphereChecked(hemisphere))
        enterCoordinate(hemisphere);
}

// Reads both texts of the coordinate first; the hemisphere letter and the
// values are stored together, and only when both texts read, so that the
// state never holds half of a new position.
void CalculatorLogic::enterCoordinate(Hemisphere hemisphere)
{
    const bool latitude = isLatitude(hemisphere);
    const Edit degreesEdit = latitude ? Edit::LatDegrees : Edit::LonDegrees;
    const Edit minutesEdit = latitude ? Edit::LatMinutes : Edit::LonMinutes;

    CalcValue degrees;
    CalcValue minutes;
    // A failure in either text leaves the stored position as it was. The message box is closed
    // before reset() clears the entries.
    try {
        degrees = readReal(view_.editText(degreesEdit), separator_);
        minutes = readReal(view_.editText(minutesEdit), separator_);
    } catch (const CalcError &) {
        view_.showMessage(MessageKind::Error, texts::entryError);
        reset();
        return;
    }

    const CalcValue degreesLimit = integer(latitude ? kLatitudeDegreesLimit : kLongitudeDegreesLimit);
    // A value equal to its limit passes. Degrees and minutes are clamped separately: a latitude of
    // 85° 30′ becomes 80° 30′, and 50° 75′ becomes 50° 59.9′.
    const bool clampMinutes = minutes.compare(integer(kMinutesLimit)) > 0;
    const bool clampDegrees = degrees.compare(degreesLimit) > 0;
    if (clampMinutes)
        minutes = CalcValue::fixedFromCount(kClampedMinutesCount);
    if (clampDegrees)
        degrees = degreesLimit;

    // For 52° 30′ North: 52 × 60 + 30 = 3150, times 1.1 = 3465. A longitude keeps its plain
    // minutes: 21° 0′ gives 1260.
    CalcValue total = degrees;
    total *= integer(kMinutesPerDegree);
    total += minutes;
    if (latitude)
        total *= CalcValue::fixedFromCount(kLatitudeScaleCount);

    if (latitude) {
        state_.nsLetter = letterOf(hemisphere);
        state_.latDeg = degrees;
        state_.latMin = minutes;
        state_.latTotal = total;
    } else {
        state_.ewLetter = letterOf(hemisphere);
        state_.lonDeg = degrees;
        state_.lonMin = minutes;
        state_.lonTotal = total;
    }

    // The edits are corrected before the position line is built, because the line is read back
    // from them and must show the clamped values.
    if (clampMinutes)
        view_.setEditText(minutesEdit, clampedMinutesText());
    if (clampDegrees)
        view_.setEditText(degreesEdit, latitude ? "80" : "180");

    std::string line = view_.editText(degreesEdit);
    line += words::positionDegrees.polish;
    line += view_.editText(minutesEdit);
    line += lineSuffix(hemisphere);
    view_.setPositionLine(latitude ? PositionLine::Latitude : PositionLine::Longitude, line);

    // Setting a clamped “80” can move the focus to the latitude minutes, so the move to the
    // longitude comes afterwards. Satellites depend on the longitude alone and are left for that
    // step.
    if (latitude) {
        view_.focusEdit(Edit::LonDegrees);
        return;
    }
    // Compares the degrees without their minutes, both ends included.
    for (const AvailabilityRange &range : availabilityRanges(hemisphere)) {
        if (state_.lonDeg.compare(integer(range.lowerDegrees)) >= 0 &&
            state_.lonDeg.compare(integer(range.upperDegrees)) <= 0)
            view_.setSatelliteEnabled(range.satellite, true);
    }
    // Must follow the loop, which may just have enabled this box. Here the whole longitude counts,
    // minutes included.
    if (hemisphere == Hemisphere::East && state_.lonTotal.compare(integer(aorEEastCutOffMinutes)) > 0)
        view_.setSatelliteEnabled(Satellite::AorE, false);
}

// Each end says for itself whether it belongs to the window, so neighbouring windows can share a
// border value without both claiming it. With a lower end of 900 not included, 900 fails and 901
// passes.
bool CalculatorLogic::holds(const LongitudeWindow &window) const
{
    const auto lower = state_.lonTotal.compare(integer(window.lower));
    if (window.lowerIncluded ? lower < 0 : lower <= 0)
        return false;
    const auto upper = state_.lonTotal.compare(integer(window.upper));
    return window.upperIncluded ? upper <= 0 : upper < 0;
}

void CalculatorLogic::satelliteClicked(Satellite satellite)
{
    if (!view_.satelliteChecked(satellite))
        return;
    // Stays checked but cannot be clicked again until a longitude entry enables it.
    view_.setSatelliteEnabled(satellite, false);

    const SatelliteData &data = satelliteData(satellite);
    // Needed because elevationDeg keeps the previous satellite's value when no window matches;
    // that value must not decide about the warning.
    bool computed = false;
    for (const LongitudeWindow &window : data.windows) {
        if (state_.ewLetter == window.letter && holds(window)) {
            computeWindow(data, window);
            computed = true;
        }
    }
    // With no window for this longitude there is no elevation to trust.
    if (!computed || state_.elevationDeg < kLowElevation)
        view_.showMessage(MessageKind::Warning, texts::lowElevation);
}

// Elevation and azimuth on a plane in minutes of arc: the scaled latitude and
// the longitude distance are the legs of a right triangle.
void CalculatorLogic::computeWindow(const SatelliteData &data, const LongitudeWindow &window)
{
    CalcValue lonDiff;
    // The window chooses how the distance in longitude is formed: a difference on the same side of
    // the zero meridian, a sum when ship and satellite lie on opposite sides of it.
    switch (window.offset) {
    case Offset::TotalMinusReference:
        lonDiff = state_.lonTotal;
        lonDiff -= integer(data.referenceLongitudeMinutes);
        break;
    case Offset::ReferenceMinusTotal:
        lonDiff = integer(data.referenceLongitudeMinutes);
        lonDiff -= state_.lonTotal;
        break;
    case Offset::TotalPlusReference:
        lonDiff = state_.lonTotal;
        lonDiff += integer(data.referenceLongitudeMinutes);
        break;
    case Offset::FromDateLine:
        // Counts across the 180° meridian: a lonTotal of 10500 gives 10800 − 10500 + 60 = 360.
        lonDiff = integer(kDateLineMinutes);
        lonDiff -= state_.lonTotal;
        lonDiff += integer(60);
        break;
    }
    state_.lonDiff = lonDiff;

    const Extended x = state_.lonDiff.toReal();
    const Extended y = state_.latTotal.toReal();
    // With lonDiff 1200 and latTotal 3465 the distance is about 3666.9. Divided by 60 as whole
    // numbers that is 61, so the elevation is 90 − 61 = 29.
    state_.arcDistance = CalcValue::makeReal(std::sqrt(x * x + y * y));

    CalcValue arcDegrees = state_.arcDistance;
    arcDegrees.intDivide(integer(kMinutesPerDegree));
    CalcValue elevation = integer(90);
    elevation -= arcDegrees;
    state_.elevationDeg = elevation.toInteger();
    // Values of 2 and below, negative ones included, are replaced by 5. That is still under
    // kLowElevation, so satelliteClicked() warns after the result is shown.
    if (state_.elevationDeg <= 2)
        state_.elevationDeg = 5;
    view_.setResult(data.satellite, Result::Elevation, degreesText(state_.elevationDeg, separator_));

    // Without an accepted N or S the elevation is already shown, but there is no side to count the
    // azimuth from.
    if (state_.nsLetter != 'n' && state_.nsLetter != 's')
        return;

    // The azimuth works on the latitude divided by 1.2; the stored latitude
    // stays as entered, so every satellite sees the same position.
    CalcValue quotient = state_.latTotal;
    quotient /= CalcValue::fixedFromCount(kAzimuthDivisorCount);
    // Avoids a division by zero when the ship is on the satellite's meridian. The distance above
    // was computed with the true 0; with latTotal 3465 the quotient becomes 2887.5 and the angle
    // about 89.98°.
    if (state_.lonDiff.compare(integer(0)) == 0)
        state_.lonDiff += integer(1);
    quotient /= state_.lonDiff;

    // With 1 as the second argument this is a plain arctangent, between −90° and 90°. For latTotal
    // 3465 and lonDiff 1200 the quotient is 2.40625 and the angle about 67.4°.
    const Extended angle = std::atan2(quotient.toReal(), 1.0L) * 180 * kInversePi;
    state_.azimuthDeg = CalcValue::makeReal(angle);
    CalcValue azimuth = integer(window.azimuthBase);
    // The angle is added for North when northSign is positive and for South when it is not;
    // otherwise it is subtracted. With a base of 180, adding 67.4 gives 247.4.
    const bool add = (state_.nsLetter == 'n') == (window.northSign > 0);
    if (add)
        azimuth += state_.azimuthDeg;
    else
        azimuth -= state_.azimuthDeg;
    // Leaves whole degrees, 247 in that example. Only now does azimuthDeg change from the bare
    // angle to the final azimuth.
    azimuth.intDivide(integer(1));
    state_.azimuthDeg = azimuth;
    view_.setResult(data.satellite, Result::Azimuth, degreesText(state_.azimuthDeg.toInteger(), separator_));
}

} // namespace calc

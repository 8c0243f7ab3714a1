// The calculator window's behaviour without the window: position entry,
// look-angle computation, the creation state and the reset. The window
// hands every event over to CalculatorLogic, which answers through the
// narrow CalculatorView below.
#pragma once

#include "calculator/calcstate.h"
#include "calculator/satellites.h"
#include "calculator/words.h"

#include <string>
#include <string_view>

namespace calc {

enum class Edit { LatDegrees, LatMinutes, LonDegrees, LonMinutes };  // Edit1 .. Edit4
enum class PositionLine { Latitude, Longitude };                     // Label1, Label2
enum class Result { Elevation, Azimuth };
enum class MessageKind { Error, Warning };

namespace texts {
inline constexpr std::string_view entryError = words::entryError.polish;
inline constexpr std::string_view lowElevation = words::lowElevation.polish;
inline constexpr std::string_view layoutPositionLine = "----";
inline constexpr std::string_view resetPositionLine = "-----";
inline constexpr std::string_view degreesUnit = words::degreesUnit.polish;
} // namespace texts

// Longest text each edit takes, in characters.
int maxLength(Edit edit);

// What the logic needs of the calculator window.
class CalculatorView {
public:
    virtual ~CalculatorView() = default;

    virtual std::string editText(Edit edit) const = 0;  // UTF-8
    // Setting the text an edit already holds is no change.
    virtual void setEditText(Edit edit, std::string_view text) = 0;
    virtual void focusEdit(Edit edit) = 0;

    virtual bool hemisphereChecked(Hemisphere hemisphere) const = 0;
    // Leaves all four hemisphere buttons unchecked, raising no click event.
    virtual void uncheckHemispheres() = 0;

    virtual bool satelliteChecked(Satellite satellite) const = 0;
    virtual void setSatelliteChecked(Satellite satellite, bool checked) = 0;
    virtual void setSatelliteEnabled(Satellite satellite, bool enabled) = 0;

    virtual void setPositionLine(PositionLine line, std::string_view text) = 0;
    virtual void setResult(Satellite satellite, Result result, std::string_view text) = 0;

    // A modal message box with a single "OK"; returns when it is closed.
    virtual void showMessage(MessageKind kind, std::string_view text) = 0;
};

class CalculatorLogic {
public:
    CalculatorLogic(CalculatorState &state, CalculatorView &view) : state_(state), view_(view) {}

    // The regional decimal separator (one character, UTF-8), used to read the
    // typed numbers and to write the calculator's own number texts.
    void setDecimalSeparator(std::string separator) { separator_ = std::move(separator); }
    const std::string &decimalSeparator() const { return separator_; }

    // The window's state when it is created; the calculator state is not touched.
    void initialise();
    // "Nowa pozycja": fresh texts and boxes; the calculator state is kept.
    void reset();

    // A hemisphere button went from unchecked to checked.
    void hemisphereClicked(Hemisphere hemisphere);
    // The text of an edit changed: the degree edits hop on to the minutes
    // once they hold all their digits.
    void editChanged(Edit edit);
    // A satellite check box changed its checked state.
    void satelliteClicked(Satellite satellite);

    // The texts the calculator writes itself, with the regional separator.
    std::string resetText(Edit edit) const;
    std::string clampedMinutesText() const;

private:
    // The steps the creation state and the reset share, in their order.
    void writeResetTexts();
    void clearChoices();  // hemisphere buttons and satellite boxes
    void clearResults();

    void enterCoordinate(Hemisphere hemisphere);
    void computeWindow(const SatelliteData &data, const LongitudeWindow &window);
    bool holds(const LongitudeWindow &window) const;

    CalculatorState &state_;
    CalculatorView &view_;
    std::string separator_ = ",";
};

} // namespace calc

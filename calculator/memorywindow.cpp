#include "calculator/memorywindow.h"

#include "calculator/utf8.h"

namespace calc {

MemoryWindow::MemoryWindow(CalculatorState &state, std::string separator)
    : logic_(state, *this)
{
    logic_.setDecimalSeparator(std::move(separator));
    // The layout texts; the creation state rewrites the minutes with the
    // regional separator.
    edits_ = {"00", "00,0", "000", "00,0"};
    lines_.fill(std::string(texts::layoutPositionLine));
    logic_.initialise();
}

MemoryWindow::MemoryWindow(const MemoryWindow &other, CalculatorState &state)
    : logic_(state, *this),
      edits_(other.edits_),
      hemispheres_(other.hemispheres_),
      boxes_(other.boxes_),
      lines_(other.lines_),
      results_(other.results_),
      focus_(other.focus_),
      messages_(other.messages_)
{
    logic_.setDecimalSeparator(other.logic_.decimalSeparator());
}

void MemoryWindow::showAs(const MemoryWindow &other)
{
    edits_ = other.edits_;
    hemispheres_ = other.hemispheres_;
    boxes_ = other.boxes_;
    lines_ = other.lines_;
    results_ = other.results_;
    focus_ = other.focus_;
    messages_ = other.messages_;
}

void MemoryWindow::type(Edit edit, std::string_view text)
{
    setEditText(edit, firstUtf16Units(text, static_cast<std::size_t>(maxLength(edit))));
}

void MemoryWindow::setEditText(Edit edit, std::string_view text)
{
    std::string &current = edits_[index(edit)];
    if (current == text)
        return;
    current = text;
    logic_.editChanged(edit);
}

void MemoryWindow::focusEdit(Edit edit) { focus_ = edit; }

bool MemoryWindow::clickHemisphere(Hemisphere hemisphere)
{
    if (hemispheres_[index(hemisphere)])
        return false;
    hemispheres_.fill(false);
    hemispheres_[index(hemisphere)] = true;
    logic_.hemisphereClicked(hemisphere);
    return true;
}

bool MemoryWindow::clickSatellite(Satellite satellite)
{
    if (!boxes_[index(satellite)].enabled)
        return false;
    setSatelliteChecked(satellite, !boxes_[index(satellite)].checked);
    return true;
}

void MemoryWindow::setSatelliteChecked(Satellite satellite, bool checked)
{
    Box &box = boxes_[index(satellite)];
    if (box.checked == checked)
        return;
    box.checked = checked;
    logic_.satelliteClicked(satellite);
}

} // namespace calc

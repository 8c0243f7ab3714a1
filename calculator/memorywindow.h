// A calculator window without a screen: it keeps the controls' texts and
// flags in memory and behaves as the real window's controls do (length
// limits, change events, radio group, check box events, disabled boxes that
// cannot be ticked). The command-line companion, the tests and the fuzzers
// drive the same logic through it.
#pragma once

#include "calculator/calculatorlogic.h"

#include <array>
#include <string>
#include <vector>

namespace calc {

class MemoryWindow final : public CalculatorView {
public:
    struct Message {
        MessageKind kind;
        std::string text;
        friend bool operator==(const Message &, const Message &) = default;
    };

    explicit MemoryWindow(CalculatorState &state, std::string separator = ",");
    // A second window showing what `other` shows, on `state` (a copy of
    // other's state): what entering the same on a fresh window would give.
    MemoryWindow(const MemoryWindow &other, CalculatorState &state);
    MemoryWindow(const MemoryWindow &) = delete;
    MemoryWindow &operator=(const MemoryWindow &) = delete;
    // Shows what `other` shows (both with the same separator), raising no
    // event: this window's state must be made a copy of other's beside it.
    void showAs(const MemoryWindow &other);

    CalculatorLogic &logic() { return logic_; }

    // User actions.
    void type(Edit edit, std::string_view text);  // replaces the text, cut to the edit's length
    bool clickHemisphere(Hemisphere hemisphere);  // false when it was already checked
    bool clickSatellite(Satellite satellite);     // false when the box is disabled
    void newPosition() { logic_.reset(); }

    // What the window shows.
    std::string editText(Edit edit) const override { return edits_[index(edit)]; }
    bool hemisphereChecked(Hemisphere hemisphere) const override { return hemispheres_[index(hemisphere)]; }
    bool satelliteChecked(Satellite satellite) const override { return boxes_[index(satellite)].checked; }
    bool satelliteEnabled(Satellite satellite) const { return boxes_[index(satellite)].enabled; }
    const std::string &positionLine(PositionLine line) const { return lines_[index(line)]; }
    const std::string &result(Satellite satellite, Result result) const
    {
        return results_[index(satellite)][index(result)];
    }
    Edit focus() const { return focus_; }
    const std::vector<Message> &messages() const { return messages_; }
    void clearMessages() { messages_.clear(); }

    // The view, as the logic sees it.
    void setEditText(Edit edit, std::string_view text) override;
    void focusEdit(Edit edit) override;
    void uncheckHemispheres() override { hemispheres_.fill(false); }
    void setSatelliteChecked(Satellite satellite, bool checked) override;
    void setSatelliteEnabled(Satellite satellite, bool enabled) override { boxes_[index(satellite)].enabled = enabled; }
    void setPositionLine(PositionLine line, std::string_view text) override { lines_[index(line)] = text; }
    void setResult(Satellite satellite, Result result, std::string_view text) override
    {
        results_[index(satellite)][index(result)] = text;
    }
    void showMessage(MessageKind kind, std::string_view text) override { messages_.push_back({kind, std::string(text)}); }

private:
    template <typename E>
    static std::size_t index(E e) { return static_cast<std::size_t>(e); }

    struct Box {
        bool checked = false;
        bool enabled = false;
    };

    CalculatorLogic logic_;
    std::array<std::string, 4> edits_;
    std::array<bool, 4> hemispheres_{};
    std::array<Box, 4> boxes_{};
    std::array<std::string, 2> lines_;
    std::array<std::array<std::string, 2>, 4> results_;
    Edit focus_ = Edit::LatDegrees;
    std::vector<Message> messages_;
};

} // namespace calc

// The calculator window: position inputs, hemisphere buttons, the four
// satellite panels and the three buttons. Every handler hands over to
// CalculatorLogic.
#pragma once

#include "platform/form.h"

#include "calculator/calcstate.h"
#include "calculator/calculatorlogic.h"

#include <map>
#include <memory>
#include <string>

namespace Ui {
class Tazimuth;
}
class QCheckBox;
class QLabel;
class QLineEdit;
namespace platform {
class HemisphereButton;
}

class Tazimuth final : public platform::Form, private calc::CalculatorView {
    Q_OBJECT
public:
    explicit Tazimuth(QWidget *parent = nullptr);
    ~Tazimuth() override;

    // Handlers.
    void FormCreate();
    void Edit1Change();
    void Edit3Change();
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void RadioButton4Click();
    void aoreClick();
    void aorwClick();
    void iorClick();
    void porClick();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();

private:
    // The view, as the calculator's logic sees it.
    std::string editText(calc::Edit edit) const override;
    void setEditText(calc::Edit edit, std::string_view text) override;
    void focusEdit(calc::Edit edit) override;
    bool hemisphereChecked(calc::Hemisphere hemisphere) const override;
    void uncheckHemispheres() override;
    bool satelliteChecked(calc::Satellite satellite) const override;
    void setSatelliteChecked(calc::Satellite satellite, bool checked) override;
    void setSatelliteEnabled(calc::Satellite satellite, bool enabled) override;
    void setPositionLine(calc::PositionLine line, std::string_view text) override;
    void setResult(calc::Satellite satellite, calc::Result result, std::string_view text) override;
    void showMessage(calc::MessageKind kind, std::string_view text) override;

    QLineEdit *edit(calc::Edit edit) const;
    platform::HemisphereButton *hemisphereButton(calc::Hemisphere hemisphere) const;
    QCheckBox *box(calc::Satellite satellite) const;
    QLabel *resultLabel(calc::Satellite satellite, calc::Result result) const;
    // A label's text as the logic wrote it, shown in the program's language.
    void showLogicText(QLabel *label, std::string_view text);
    void putTextsInLanguage();

    std::unique_ptr<Ui::Tazimuth> ui;
    calc::CalculatorLogic logic;
    // What the logic wrote into the position lines and the result labels,
    // in its words.
    std::map<QLabel *, std::string> logicTexts_;
};

// The calculator state: one set for the whole program.
extern calc::CalculatorState calculatorState;
// The program's calculator window.
extern Tazimuth *azimuth;

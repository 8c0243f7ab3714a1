/*
 * Joins the calculator's widgets to CalculatorLogic in both directions. Widget signals run small
 * handlers that name the edit, hemisphere or satellite concerned and call the logic; the logic
 * answers through the CalculatorView overrides, which turn those names back into widgets. Position
 * lines and results are kept in the logic's own words and translated when shown, so a change of
 * language can show them again. The entered position itself lives in calculatorState, outside the
 * window.
 */
#include "calculator/aziel.h"

#include "calculator/words.h"
#include "language/translation.h"
#include "platform/controls.h"
#include "platform/handlers.h"
#include "platform/messageboxes.h"
#include "platform/regionalseparator.h"
#include "ui_aziel.h"

// The window's logic holds a reference to this object, so the position and the last look angles do
// not depend on the window's lifetime.
calc::CalculatorState calculatorState;
Tazimuth *azimuth = nullptr;

using calc::Edit;
using calc::Hemisphere;
using calc::Result;
using calc::Satellite;
using platform::guarded;

// The logic takes *this as its view before the widgets are set up. Its constructor only stores the
// two references, so no view method runs before setupUi().
Tazimuth::Tazimuth(QWidget *parent)
    : platform::Form(parent), ui(std::make_unique<Ui::Tazimuth>()), logic(calculatorState, *this)
{
    ui->setupUi(this);
    setOuterSize({455, 554});
    setFirstPosition({191, 14});
    setDefaultButton(ui->BitBtn1);
    setCancelButton(ui->BitBtn3);
    // Must come before FormCreate(), which writes the minutes as “00”, separator, “0”; otherwise
    // the logic's default comma would be used whatever the regional settings say.
    logic.setDecimalSeparator(platform::regionalDecimalSeparator());

    connect(this, &Form::languageChanged, this, [this] { putTextsInLanguage(); });
    connect(this, &Form::regionalSettingsChanged, this,
            [this] { logic.setDecimalSeparator(platform::regionalDecimalSeparator()); });
    // Only the two degree edits are watched, because only they pass the focus on when full. The
    // signal also comes when the logic itself sets a different text, so the logic can be entered
    // again from within setEditText().
    connect(ui->Edit1, &QLineEdit::textChanged, this, guarded([this] { Edit1Change(); }));
    connect(ui->Edit3, &QLineEdit::textChanged, this, guarded([this] { Edit3Change(); }));
    connect(ui->RadioButton1, &platform::HemisphereButton::checkedOn, this, guarded([this] { RadioButton1Click(); }));
    connect(ui->RadioButton2, &platform::HemisphereButton::checkedOn, this, guarded([this] { RadioButton2Click(); }));
    connect(ui->RadioButton3, &platform::HemisphereButton::checkedOn, this, guarded([this] { RadioButton3Click(); }));
    connect(ui->RadioButton4, &platform::HemisphereButton::checkedOn, this, guarded([this] { RadioButton4Click(); }));
    // toggled comes for unchecking too, and for changes made by the logic; satelliteClicked()
    // returns at once when the box is not checked.
    connect(ui->aore, &QCheckBox::toggled, this, guarded([this] { aoreClick(); }));
    connect(ui->aorw, &QCheckBox::toggled, this, guarded([this] { aorwClick(); }));
    connect(ui->ior, &QCheckBox::toggled, this, guarded([this] { iorClick(); }));
    connect(ui->por, &QCheckBox::toggled, this, guarded([this] { porClick(); }));
    connect(ui->BitBtn1, &QPushButton::clicked, this, guarded([this] { BitBtn1Click(); }));
    connect(ui->BitBtn2, &QPushButton::clicked, this, guarded([this] { BitBtn2Click(); }));
    connect(ui->BitBtn3, &QPushButton::clicked, this, guarded([this] { BitBtn3Click(); }));

    // Runs last, when the widgets, the separator and the connections are all in place.
    platform::runHandler([this] { FormCreate(); });
}

// Defined here, where ui_aziel.h makes Ui::Tazimuth a complete type; the unique_ptr in the header
// could not delete a type that is only declared.
Tazimuth::~Tazimuth() = default;

void Tazimuth::FormCreate() { logic.initialise(); }
void Tazimuth::Edit1Change() { logic.editChanged(Edit::LatDegrees); }
void Tazimuth::Edit3Change() { logic.editChanged(Edit::LonDegrees); }
void Tazimuth::RadioButton1Click() { logic.hemisphereClicked(Hemisphere::North); }
void Tazimuth::RadioButton2Click() { logic.hemisphereClicked(Hemisphere::South); }
void Tazimuth::RadioButton3Click() { logic.hemisphereClicked(Hemisphere::West); }
void Tazimuth::RadioButton4Click() { logic.hemisphereClicked(Hemisphere::East); }
void Tazimuth::aoreClick() { logic.satelliteClicked(Satellite::AorE); }
void Tazimuth::aorwClick() { logic.satelliteClicked(Satellite::AorW); }
void Tazimuth::iorClick() { logic.satelliteClicked(Satellite::Ior); }
void Tazimuth::porClick() { logic.satelliteClicked(Satellite::Por); }

void Tazimuth::BitBtn1Click()
{
    // Closes this window first, then shows the main one if there is any.
    closeWindow();
    if (Form *mainMenu = Form::mainWindow())
        mainMenu->showWindow();
}

void Tazimuth::BitBtn2Click() { logic.reset(); }
void Tazimuth::BitBtn3Click() { platform::endProgram(); }

// Callers use the returned pointer without testing it, so a new Edit value needs a case here. The
// same holds for the three other lookups below.
QLineEdit *Tazimuth::edit(Edit e) const
{
    switch (e) {
    case Edit::LatDegrees: return ui->Edit1;
    case Edit::LatMinutes: return ui->Edit2;
    case Edit::LonDegrees: return ui->Edit3;
    case Edit::LonMinutes: return ui->Edit4;
    }
    return nullptr;
}

platform::HemisphereButton *Tazimuth::hemisphereButton(Hemisphere h) const
{
    switch (h) {
    case Hemisphere::North: return ui->RadioButton1;
    case Hemisphere::South: return ui->RadioButton2;
    case Hemisphere::West: return ui->RadioButton3;
    case Hemisphere::East: return ui->RadioButton4;
    }
    return nullptr;
}

QCheckBox *Tazimuth::box(Satellite s) const
{
    switch (s) {
    case Satellite::AorE: return ui->aore;
    case Satellite::AorW: return ui->aorw;
    case Satellite::Ior: return ui->ior;
    case Satellite::Por: return ui->por;
    }
    return nullptr;
}

std::string Tazimuth::editText(Edit e) const { return edit(e)->text().toStdString(); }

void Tazimuth::setEditText(Edit e, std::string_view text)
{
    // The view need not end in a zero byte, so its length is passed along.
    const QString t = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    // Setting an equal text would still clear the selection and the undo history and move the
    // cursor.
    if (edit(e)->text() != t)
        edit(e)->setText(t);
}

void Tazimuth::focusEdit(Edit e) { edit(e)->setFocus(Qt::OtherFocusReason); }

bool Tazimuth::hemisphereChecked(Hemisphere h) const { return hemisphereButton(h)->isChecked(); }

void Tazimuth::uncheckHemispheres()
{
    platform::HemisphereButton::clearGroup({ui->RadioButton1, ui->RadioButton2, ui->RadioButton3, ui->RadioButton4});
}

bool Tazimuth::satelliteChecked(Satellite s) const { return box(s)->isChecked(); }
// A real change raises toggled and so calls satelliteClicked() before this returns.
void Tazimuth::setSatelliteChecked(Satellite s, bool checked) { box(s)->setChecked(checked); }
void Tazimuth::setSatelliteEnabled(Satellite s, bool enabled) { box(s)->setEnabled(enabled); }

void Tazimuth::showLogicText(QLabel *label, std::string_view text)
{
    // Stores the untranslated text: a later change of language must start from the logic's words,
    // not from an earlier translation.
    logicTexts_[label] = std::string(text);
    platform::setLabelText(label, language::fromUtf8(calc::words::shown(text, language::current())));
}

void Tazimuth::putTextsInLanguage()
{
    // Has to precede the loop, since it can put the form's own texts back into the labels; the
    // loop then restores what the logic last wrote there.
    ui->retranslateUi(this);
    for (const auto &[label, text] : logicTexts_)
        platform::setLabelText(label, language::fromUtf8(calc::words::shown(text, language::current())));
}

void Tazimuth::setPositionLine(calc::PositionLine line, std::string_view text)
{
    showLogicText(line == calc::PositionLine::Latitude ? ui->Label1 : ui->Label2, text);
}

QLabel *Tazimuth::resultLabel(Satellite s, Result r) const
{
    const bool elevation = r == Result::Elevation;
    switch (s) {
    case Satellite::AorE: return elevation ? ui->elewacjaaore : ui->azymutaore;
    case Satellite::AorW: return elevation ? ui->elewacjaaorw : ui->azymutaorw;
    case Satellite::Ior: return elevation ? ui->elewacjaior : ui->azymutior;
    case Satellite::Por: return elevation ? ui->elewacjapor : ui->azymutpor;
    }
    return nullptr;
}

void Tazimuth::setResult(Satellite s, Result r, std::string_view text) { showLogicText(resultLabel(s, r), text); }

void Tazimuth::showMessage(calc::MessageKind kind, std::string_view text)
{
    // Translated once, on showing, and not kept in logicTexts_.
    const QString t = language::fromUtf8(calc::words::shown(text, language::current()));
    if (kind == calc::MessageKind::Error)
        platform::errorBox(t);
    else
        platform::warningBox(t);
}

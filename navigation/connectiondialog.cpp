#include "navigation/connectiondialog.h"

#include "language/translation.h"
#include "navigation/link.h"
#include "navigation/transport.h"
#include "navigation/texts.h"
#include "navigation/trackingwindow.h"
#include "platform/handlers.h"
#include "ui_connectiondialog.h"

#include <QLineEdit>

namespace navigation {

ConnectionDialog::ConnectionDialog(Link &link, QWidget *parent)
    : platform::Form(parent), ui(std::make_unique<Ui::ConnectionDialog>()), link_(link)
{
    ui->setupUi(this);
    setCentredOnFirstShow();
    setDefaultButton(ui->connectButton);
    setCancelButton(ui->closeButton);
    ui->errorValue->hide();
    ui->sourceEdit->setInsertPolicy(QComboBox::NoInsert);
    ui->sourceEdit->lineEdit()->setPlaceholderText(tr("np. tcp:192.168.1.10:10110"));
    ticker_.setInterval(1000);

    connect(&ticker_, &QTimer::timeout, this, &ConnectionDialog::refresh);
    connect(&link_, &Link::stateChanged, this, &ConnectionDialog::refresh);
    connect(&link_, &Link::fixReceived, this, &ConnectionDialog::refresh);
    connect(ui->connectButton, &QPushButton::clicked, this, platform::guarded([this] { connectClicked(); }));
    connect(ui->disconnectButton, &QPushButton::clicked, this, [this] {
        ui->errorValue->hide();
        emit disconnectRequested();
    });
    connect(ui->closeButton, &QPushButton::clicked, this, platform::guarded([this] { closeWindow(); }));
    connect(ui->sourceEdit, &QComboBox::editTextChanged, this, [this] { ui->errorValue->hide(); });
    connect(this, &platform::Form::languageChanged, this, [this] {
        ui->retranslateUi(this);
        ui->sourceEdit->lineEdit()->setPlaceholderText(tr("np. tcp:192.168.1.10:10110"));
        // An error shown is about the text still in the edit (editing hides
        // it): read again, it says why in the new language.
        if (!ui->errorValue->isHidden()) {
            const auto read = parsed();
            if (const auto *error = std::get_if<SourceError>(&read))
                showError(*error);
        }
        refresh();
    });
}

std::variant<Source, SourceError> ConnectionDialog::parsed() const
{
    return parseSource(ui->sourceEdit->currentText().toStdString(), language::current());
}

void ConnectionDialog::showError(const SourceError &error)
{
    ui->errorValue->setText(QString::fromStdString(error.message));
    ui->errorValue->setAccessibleName(tr("Błąd: %1").arg(ui->errorValue->text()));
}

ConnectionDialog::~ConnectionDialog() = default;

void ConnectionDialog::showEvent(QShowEvent *event)
{
    platform::Form::showEvent(event);
    fillChoices();
    ticker_.start();
    refresh();
    ui->sourceEdit->setFocus(Qt::OtherFocusReason);
    ui->sourceEdit->lineEdit()->selectAll();
}

void ConnectionDialog::hideEvent(QHideEvent *event)
{
    ticker_.stop();
    platform::Form::hideEvent(event);
}

// The chosen source first, then the serial ports the system has and the
// usual network sources.
void ConnectionDialog::fillChoices()
{
    const QString typed = ui->sourceEdit->currentText();
    QStringList choices;
    if (link_.source())
        choices << sourceDisplay(*link_.source());
    for (const QString &port : serialPorts())
        choices << QStringLiteral("serial:%1@%2").arg(port).arg(defaultBaud);
    choices << QStringLiteral("gpsd") << QStringLiteral("signalk") << QStringLiteral("tcp:127.0.0.1:10110")
            << QStringLiteral("udp:10110");
    choices.removeDuplicates();
    ui->sourceEdit->clear();
    ui->sourceEdit->addItems(choices);
    ui->sourceEdit->setEditText(typed.isEmpty() && link_.source() ? choices.front() : typed);
    if (typed.isEmpty() && link_.source())
        ui->checksumOptionalBox->setChecked(link_.source()->acceptMissingChecksum);
}

void ConnectionDialog::connectClicked()
{
    const auto read = parsed();
    if (const auto *error = std::get_if<SourceError>(&read)) {
        showError(*error);
        ui->errorValue->show();
        ui->sourceEdit->setFocus(Qt::OtherFocusReason);
        return;
    }
    ui->errorValue->hide();
    Source source = std::get<Source>(read);
    source.acceptMissingChecksum = ui->checksumOptionalBox->isChecked();
    ui->sourceEdit->setEditText(sourceDisplay(source));
    emit connectRequested(source);
}

void ConnectionDialog::refresh()
{
    if (!isVisible())
        return;  // showing refreshes
    setFigure(ui->activeSourceValue, link_.source() ? sourceDisplay(*link_.source()) : tr("nie wybrano", "no source"),
              tr("Źródło danych"));
    setFigure(ui->stateValue, link_.stateText(), tr("Stan połączenia"));
    const nmea::Counts counts = link_.counts();
    setFigure(ui->goodValue, QString::number(counts.good()), tr("Zdania poprawne"));
    setFigure(ui->droppedValue, navigation::droppedText(counts), tr("Zdania odrzucone"));
    const auto dataAge = link_.dataAge();
    setFigure(ui->dataAgeValue, dataAge ? ageText(*dataAge) : tr("brak danych"), tr("Ostatnie dane"));
    QString fix = tr("brak", "no position");
    if (const auto age = link_.fixAge())
        fix = link_.freshFix() ? ageText(*age) : tr("%1 — NIEAKTUALNA", "the position's age").arg(ageText(*age));
    setFigure(ui->fixAgeValue, fix, tr("Ostatnia pozycja"));
    ui->disconnectButton->setEnabled(link_.source().has_value());
}

} // namespace navigation

/*
 * Shows the licence notices built into the program in a read-only, wrapping, fixed-width text box.
 * The constructor creates the widgets and loads the notices once; putTextsInLanguage sets the
 * translated texts, at the end of construction and again on each language change. The button only
 * hides the window, so Program can show the same one again.
 */
#include "shell/licences.h"

#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

LicencesWindow::LicencesWindow(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("LicencesWindow"));
    setOuterSize({640, 520});
    setCentredOnFirstShow();
    auto *layout = new QVBoxLayout(this);
    intro_ = new QLabel(this);
    intro_->setObjectName(QStringLiteral("intro"));
    intro_->setWordWrap(true);
    notices_ = new QPlainTextEdit(this);
    notices_->setObjectName(QStringLiteral("notices"));
    notices_->setReadOnly(true);
    notices_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    notices_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    QFile file(QStringLiteral(":/licences/THIRD-PARTY-NOTICES.txt"));
    // If the resource cannot be opened, the box stays empty and the window still works.
    if (file.open(QIODevice::ReadOnly))
        notices_->setPlainText(QString::fromUtf8(file.readAll()));
    close_ = new QPushButton(this);
    close_->setObjectName(QStringLiteral("closeButton"));
    layout->addWidget(intro_);
    layout->addWidget(notices_, 1);
    layout->addWidget(close_, 0, Qt::AlignRight);
    setDefaultButton(close_);
    setCancelButton(close_);
    connect(close_, &QPushButton::clicked, this, [this] { hideWindow(); });
    connect(this, &Form::languageChanged, this, [this] { putTextsInLanguage(); });
    // Needed here because languageChanged only reports later changes; without it the texts stay
    // empty until one.
    putTextsInLanguage();
}

void LicencesWindow::putTextsInLanguage()
{
    setWindowTitle(tr("Licencje"));
    intro_->setText(tr("Program INMARSAT B korzysta z bibliotek i danych innych autorów. Poniżej ich licencje, w "
                       "oryginale angielskim, i to, w których plikach pakietów się znajdują."));
    notices_->setAccessibleName(tr("Licencje wszystkiego, co zawierają pakiety programu"));
    close_->setText(tr("&Zamknij"));
}

// "Licencje": the licences of everything the program's packages hold, as
// packaging/licenses/THIRD-PARTY-NOTICES.txt gives them, built into the
// program. Made when first opened.
#pragma once

#include "platform/form.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

class LicencesWindow final : public platform::Form {
    Q_OBJECT
public:
    explicit LicencesWindow(QWidget *parent = nullptr);

private:
    void putTextsInLanguage();

    QLabel *intro_;
    QPlainTextEdit *notices_;
    QPushButton *close_;
};

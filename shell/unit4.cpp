/*
 * Connects the single button, which closes this form and then shows Form1 again, and refreshes the
 * texts whenever the language changes.
 */
#include "shell/unit4.h"

#include "platform/handlers.h"
#include "shell/unit1.h"
#include "ui_unit4.h"

using platform::guarded;

TForm4::TForm4(QWidget *parent)
    : platform::Form(parent), ui(std::make_unique<Ui::TForm4>())
{
    ui->setupUi(this);
    connect(this, &Form::languageChanged, this, [this] { ui->retranslateUi(this); });
    setCaptionWithoutButtons();  // "OK" is the only way out
    setOuterSize({286, 283});
    setCentredOnFirstShow();
    setDefaultButton(ui->BitBtn1);
    ui->BitBtn1->setFocus();

    connect(ui->BitBtn1, &QPushButton::clicked, this, guarded([this] { BitBtn1Click(); }));
}

TForm4::~TForm4() = default;

void TForm4::BitBtn1Click()
{
    // Both calls go through globals, so Form4 and Form1 must be set before a click.
    Form4->closeWindow();
    Form1->showWindow();
}

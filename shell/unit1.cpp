/*
 * Runs the main menu: a click on a label turns it red and opens its window, and two buttons end
 * the program and open Form4. The constructor connects each control to its handler, and the
 * handlers reach the other windows through the global pointers that Program sets. Program sets
 * them all before it enters the event loop that delivers clicks.
 */
#include "shell/unit1.h"

#include "calculator/aziel.h"
#include "platform/controls.h"
#include "platform/handlers.h"
#include "shell/unit2.h"
#include "shell/unit3.h"
#include "shell/unit4.h"
#include "shell/unit5.h"
#include "shell/unit6.h"
#include "shell/unit7.h"
#include "ui_unit1.h"

using platform::guarded;

namespace {
// An entry that has been opened stays red for the rest of the run.
void markOpened(platform::ClickableLabel *entry) { entry->setTextColour(QColor(255, 0, 0)); }
} // namespace

TForm1::TForm1(QWidget *parent) : platform::Form(parent), ui(std::make_unique<Ui::TForm1>())
{
    ui->setupUi(this);
    // Puts the texts in again on the same widgets, so the connections below stay.
    connect(this, &Form::languageChanged, this, [this] { ui->retranslateUi(this); });
    setMainWindow(true);
    setOuterSize({336, 419});
    setCentredOnFirstShow();
    ui->BitBtn1->setFocus();

    connect(ui->Label1, &platform::ClickableLabel::clicked, this, guarded([this] { Label1Click(); }));
    connect(ui->Label2, &platform::ClickableLabel::clicked, this, guarded([this] { Label2Click(); }));
    connect(ui->Label3, &platform::ClickableLabel::clicked, this, guarded([this] { Label3Click(); }));
    connect(ui->Label4, &platform::ClickableLabel::clicked, this, guarded([this] { Label4Click(); }));
    connect(ui->Label6, &platform::ClickableLabel::clicked, this, guarded([this] { Label6Click(); }));
    connect(ui->Label7, &platform::ClickableLabel::clicked, this, guarded([this] { Label7Click(); }));
    connect(ui->BitBtn1, &QPushButton::clicked, this, guarded([this] { BitBtn1Click(); }));
    connect(ui->BitBtn2, &QPushButton::clicked, this, guarded([this] { BitBtn2Click(); }));
}

// Defined here, where ui_unit1.h gives the whole Ui::TForm1 that the unique_ptr has to delete.
TForm1::~TForm1() = default;

void TForm1::Label1Click()
{
    markOpened(ui->Label1);
    // The only entry that hides the menu; the other handlers leave it as it is.
    Form1->hideWindow();
    Form2->showWindow();
}

void TForm1::Label2Click()
{
    markOpened(ui->Label2);
    Form5->showWindow();
}

void TForm1::Label3Click()
{
    markOpened(ui->Label3);
    Form6->showWindow();
}

void TForm1::Label4Click()
{
    markOpened(ui->Label4);
    Form7->showWindow();
}

void TForm1::Label6Click()
{
    markOpened(ui->Label6);
    Form3->makeVisible();
}

void TForm1::Label7Click()
{
    markOpened(ui->Label7);
    azimuth->showWindow();
}

void TForm1::BitBtn1Click() { platform::endProgram(); }

// No markOpened here: it takes a ClickableLabel, and this is a button.
void TForm1::BitBtn2Click() { Form4->showWindow(); }

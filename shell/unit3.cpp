/*
 * Fills a list box with the directory's items while the form is built and connects two buttons and
 * the window's close to handlers. BitBtn1 and closing hide the form, while BitBtn2 ends the
 * program.
 */
#include "shell/unit3.h"

#include "platform/controls.h"
#include "platform/handlers.h"
#include "shell/directorydata.h"
#include "ui_unit3.h"

using platform::guarded;

namespace {
constexpr int kItemHeight = 13;
}

TForm3::TForm3(QWidget *parent) : platform::Form(parent), ui(std::make_unique<Ui::TForm3>())
{
    ui->setupUi(this);
    connect(this, &Form::languageChanged, this, [this] { ui->retranslateUi(this); });
    setOuterSize({544, 410});
    setCentredOnFirstShow();
    setDefaultButton(ui->BitBtn1);
    setCancelButton(ui->BitBtn2);

    platform::setItemHeight(ui->ListBox1, kItemHeight);
    for (const std::string &text : shell::directoryItems())
        ui->ListBox1->addItem(QString::fromStdString(text));
    // Row -1 stands for no current item, so no entry is preselected.
    ui->ListBox1->setCurrentRow(-1);
    ui->ListBox1->setFocus();

    connect(ui->BitBtn1, &QPushButton::clicked, this, guarded([this] { BitBtn1Click(); }));
    connect(ui->BitBtn2, &QPushButton::clicked, this, guarded([this] { BitBtn2Click(); }));
    setCloseHandler([this] { FormClose(); });
}

TForm3::~TForm3() = default;

// Works through the global Form3, not through this, so the pointer must be set before a click can
// arrive.
void TForm3::BitBtn1Click() { Form3->hideWindow(); }
void TForm3::BitBtn2Click() { platform::endProgram(); }
void TForm3::FormClose() { Form3->hideWindow(); }

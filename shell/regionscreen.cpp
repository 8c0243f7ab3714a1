#include "shell/regionscreen.h"

#include "platform/controls.h"
#include "platform/handlers.h"
#include "shell/unit1.h"
#include "ui_regionscreen.h"

#include <QStringList>

using platform::guarded;

RegionScreen::RegionScreen(shell::RegionId region, QWidget *parent)
    : platform::Form(parent), data_(shell::regionScreen(region)), ui(std::make_unique<Ui::RegionScreen>())
{
    ui->setupUi(this);
    setWindowTitle(QString::fromUtf8(data_.caption));
    setOuterSize({data_.outerWidth, data_.outerHeight});
    setCentredOnFirstShow();
    setDefaultButton(ui->BitBtn1);
    setCancelButton(ui->BitBtn2);

    putTextsInLanguage();
    ui->Label3->setText(QString::fromUtf8(data_.accessCodes));
    ui->Memo1->setGeometry(data_.memo.x, data_.memo.y, data_.memo.width, data_.memo.height);
    ui->BitBtn1->move(data_.okButton.x, data_.okButton.y);
    ui->BitBtn2->move(data_.endButton.x, data_.endButton.y);

    QStringList lines;
    for (const char *line : data_.lines)
        lines << QString::fromUtf8(line);
    ui->Memo1->setPlainText(lines.join(u'\n'));

    if (data_.memoFirstInTabOrder) {
        setTabOrder(ui->Memo1, ui->BitBtn1);
        setTabOrder(ui->BitBtn1, ui->BitBtn2);
        ui->Memo1->setFocus();
    } else {
        setTabOrder(ui->BitBtn1, ui->BitBtn2);
        setTabOrder(ui->BitBtn2, ui->Memo1);
        ui->BitBtn1->setFocus();
    }

    connect(ui->BitBtn1, &QPushButton::clicked, this, guarded([this] { BitBtn1Click(); }));
    connect(ui->BitBtn2, &QPushButton::clicked, this, guarded([this] { BitBtn2Click(); }));
    if (data_.closeBringsMenuBack)
        setCloseHandler([this] { FormClose(); });
    connect(this, &Form::languageChanged, this, [this] {
        ui->retranslateUi(this);
        putTextsInLanguage();
    });
}

// The satellite's name is the region's own, in either language.
void RegionScreen::putTextsInLanguage()
{
    ui->Label1->setText(tr("Nazwa satelity: %1").arg(QString::fromUtf8(data_.satelliteName)));
}

RegionScreen::~RegionScreen() = default;

// The rows mix runs of tabs and spaces; the tab distance that lines up their
// bars best, and the letter spacing at which the ruler and the rows fit the
// box, depend on the font in use, and are measured when the screen first
// shows, so that start-up loads no font for a screen never opened.
void RegionScreen::showEvent(QShowEvent *event)
{
    if (!tabsMeasured_) {
        tabsMeasured_ = true;
        QStringList rows;
        for (std::size_t i = 2; i < data_.lines.size(); ++i)
            rows << QString::fromUtf8(data_.lines[i]);
        ui->Memo1->fitLinesToWidth(rows);
    }
    platform::Form::showEvent(event);
}

// The AOR-E screen is opened with the main menu hidden, so its "&OK" makes
// the menu visible again; the others bring the menu to the front.
void RegionScreen::BitBtn1Click()
{
    hideWindow();
    if (data_.closeBringsMenuBack)
        Form1->makeVisible();
    else
        Form1->showWindow();
}

void RegionScreen::BitBtn2Click() { platform::endProgram(); }

void RegionScreen::FormClose()
{
    Form1->showWindow();
    hideWindow();
}

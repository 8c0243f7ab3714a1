// An ocean region screen: the region's name, access codes and station list,
// built from the region's table. The four screens differ only in data.
#pragma once

#include "platform/form.h"
#include "shell/regiondata.h"

#include <memory>

namespace Ui {
class RegionScreen;
}

class RegionScreen : public platform::Form {
    Q_OBJECT
public:
    explicit RegionScreen(shell::RegionId region, QWidget *parent = nullptr);
    ~RegionScreen() override;

    // Handlers.
    void BitBtn1Click();
    void BitBtn2Click();
    void FormClose();  // the AOR-E screen's close handler

protected:
    void showEvent(QShowEvent *event) override;

private:
    void putTextsInLanguage();

    const shell::RegionScreenData &data_;
    bool tabsMeasured_ = false;
    std::unique_ptr<Ui::RegionScreen> ui;
};

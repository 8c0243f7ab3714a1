// The dialling code directory.
#pragma once

#include "platform/form.h"

#include <memory>

namespace Ui {
class TForm3;
}

class TForm3 final : public platform::Form {
    Q_OBJECT
public:
    explicit TForm3(QWidget *parent = nullptr);
    // Defined in the .cpp: Ui::TForm3 is incomplete here, and the unique_ptr needs the whole type
    // to delete it.
    ~TForm3() override;

    // Handlers.
    void BitBtn1Click();
    void BitBtn2Click();
    void FormClose();

private:
    std::unique_ptr<Ui::TForm3> ui;
};

extern TForm3 *Form3;

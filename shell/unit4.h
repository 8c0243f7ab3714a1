// The about screen.
#pragma once

#include "platform/form.h"

#include <memory>

namespace Ui {
class TForm4;
}

class TForm4 final : public platform::Form {
    Q_OBJECT
public:
    explicit TForm4(QWidget *parent = nullptr);
    // Defined in the .cpp, where Ui::TForm4 is complete, since the unique_ptr has to delete it.
    ~TForm4() override;

    // Handlers.
    void BitBtn1Click();

private:
    std::unique_ptr<Ui::TForm4> ui;
};

extern TForm4 *Form4;

// The main menu: six entries that open the region screens, the directory and
// the calculator, "O mnie" and "Koniec".
#pragma once

#include "platform/form.h"

#include <memory>

namespace Ui {
class TForm1;
}
namespace platform {
class ClickableLabel;
}

class TForm1 final : public platform::Form {
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // Handlers.
    void Label1Click();
    void Label2Click();
    void Label3Click();
    void Label4Click();
    void Label6Click();
    void Label7Click();
    void BitBtn1Click();
    void BitBtn2Click();

private:
    std::unique_ptr<Ui::TForm1> ui;
};

extern TForm1 *Form1;

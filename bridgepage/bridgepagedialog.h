// "Strona dla mostka": turns the bridge page on and off, chooses where it
// listens and whether it asks for an access code, and shows the addresses to
// type on a tablet.
#pragma once

#include "platform/form.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace bridgepage {

class BridgePage;

class BridgePageDialog final : public platform::Form {
    Q_OBJECT
public:
    explicit BridgePageDialog(BridgePage &page, QWidget *parent = nullptr);
    ~BridgePageDialog() override;

    // "Zastosuj": the page served as the dialog says, and kept.
    void apply();

private:
    void nameControls();
    // The controls from what is served now.
    void showPage();
    void showState();

    BridgePage &page_;
    QCheckBox *on_ = nullptr;
    QLabel *addressLabel_ = nullptr;
    QLineEdit *address_ = nullptr;
    QLabel *addressHint_ = nullptr;
    QCheckBox *useToken_ = nullptr;
    QLineEdit *token_ = nullptr;
    QPushButton *newToken_ = nullptr;
    QLabel *state_ = nullptr;
    QLabel *tablet_ = nullptr;
    QPushButton *apply_ = nullptr;
    QPushButton *close_ = nullptr;
    std::optional<QString> problem_;  // of the last "Zastosuj"
};

} // namespace bridgepage

// "Połączenie NMEA": the user chooses or writes the source of the
// navigation data, connects and disconnects, and sees the connection's
// state, the counts of good and dropped sentences and the data's age.
#pragma once

#include "navigation/source.h"
#include "platform/form.h"

#include <QTimer>

#include <memory>
#include <variant>

namespace Ui {
class ConnectionDialog;
}

namespace navigation {

class Link;

class ConnectionDialog final : public platform::Form {
    Q_OBJECT
public:
    explicit ConnectionDialog(Link &link, QWidget *parent = nullptr);
    ~ConnectionDialog() override;

    // Shows what the link holds now.
    void refresh();

signals:
    // A source text that reads as a source, with "Połącz" or Enter.
    void connectRequested(const navigation::Source &source);
    void disconnectRequested();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void connectClicked();
    void fillChoices();
    // The source text in the edit, read in the windows' language.
    std::variant<Source, SourceError> parsed() const;
    void showError(const SourceError &error);

    std::unique_ptr<Ui::ConnectionDialog> ui;
    Link &link_;
    QTimer ticker_;
};

} // namespace navigation

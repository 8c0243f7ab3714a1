// The navigation data in the calculator window, beside what the window
// itself does: a context menu and shortcuts ("Pozycja z GPS" Ctrl+G,
// "Śledzenie satelitów…" Ctrl+T, "Połączenie NMEA…", "Plan podróży…") and, on the eight
// result labels, tooltips with the true look angles for the position that
// the calculator has stored. The window's layout, Tab order and handlers
// stay as they are: its controls are found by their names and driven as a
// user drives them.
#pragma once


#include "language/language.h"

#include <QObject>
#include <QPointer>

#include <functional>

class QAction;
class QLabel;
class QMenu;
class QWidget;

namespace calc {
struct CalculatorState;
}

namespace navigation {

class Link;

class CalculatorGps : public QObject {
    Q_OBJECT
public:
    CalculatorGps(QWidget &calculator, const calc::CalculatorState &state, Link &link, QObject *parent = nullptr);
    ~CalculatorGps() override;

    // The windows that the menu opens.
    void setOpenTracking(std::function<void()> open) { openTracking_ = std::move(open); }
    void setOpenConnection(std::function<void()> open) { openConnection_ = std::move(open); }
    void setOpenZones(std::function<void()> open) { openZones_ = std::move(open); }
    void setOpenVoyage(std::function<void()> open) { openVoyage_ = std::move(open); }
    // "Strona dla mostka…", shown once it opens something.
    void setOpenBridgePage(std::function<void()> open);
    // The language chosen in the menu's "Język / Language".
    void setChooseLanguage(std::function<void(language::Language)> choose) { chooseLanguage_ = std::move(choose); }

    // "Pozycja z GPS": the newest fresh fix into the calculator, or a message
    // box that says why there is none.
    void enterFixPosition();
    // The result labels' tooltips, for the position stored now.
    void updateTooltips();

    QMenu *menu() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    template <typename Control>
    Control *control(const char *name) const;
    // The entries' words, in the windows' language.
    void nameActions();

    QPointer<QWidget> calculator_;
    const calc::CalculatorState &state_;
    Link &link_;
    QPointer<QMenu> menu_;
    QAction *fixAction_ = nullptr;
    QAction *trackingAction_ = nullptr;
    QAction *connectionAction_ = nullptr;
    QAction *zonesAction_ = nullptr;
    QAction *voyageAction_ = nullptr;
    QAction *helpAction_ = nullptr;  // the guide, as F1 opens it
    QAction *bridgePageAction_ = nullptr;
    std::function<void()> openTracking_;
    std::function<void()> openConnection_;
    std::function<void()> openZones_;
    std::function<void()> openVoyage_;
    std::function<void()> openBridgePage_;
    std::function<void(language::Language)> chooseLanguage_;
};

} // namespace navigation

// The user's guide in the program: F1 in any of its windows, or "Pomoc" in
// a context menu, opens the guide at the section that tells of that window,
// in the windows' language. The guide's window is made when first opened,
// and the pages are read from the program's resources only then.
#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QApplication;
class QWidget;

namespace help {

class HelpWindow;

class Guide final : public QObject {
    Q_OBJECT
public:
    // Watches the application's keys for F1 from now on; one at a time.
    explicit Guide(QApplication &application);
    ~Guide() override;  // closes the guide's window

    // The one made, or none.
    static Guide *instance();

    // Opens the guide at the section of `window`'s own window, or the
    // contents for a window the guide has no section for.
    void showFor(const QWidget &window);
    // Opens the guide at `section` ("calculator"); the contents, with a line
    // saying so, where the guide has no such section.
    void showSection(const QString &section);
    // The guide's window, once opened.
    HelpWindow *window() const { return window_.get(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QApplication &application_;
    std::unique_ptr<HelpWindow> window_;
};

// Guide::instance()->showFor(window), where there is a guide.
void showFor(const QWidget &window);

} // namespace help

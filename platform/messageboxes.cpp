/*
 * Funnels error boxes, warnings and the default error report through one function, which hands a
 * filled request to the presenter set last, or to the real Qt boxes when none is set.
 */
#include "platform/messageboxes.h"

#include "platform/handlers.h"

#include <QApplication>
#include <QMessageBox>

namespace platform {

namespace {

class RealMessageBoxes final : public MessageBoxPresenter {
public:
    void present(const MessageBoxRequest &request) override
    {
        QMessageBox box(request.icon == BoxIcon::Error ? QMessageBox::Critical : QMessageBox::Warning,
                        request.caption, request.text, QMessageBox::Ok, QApplication::activeWindow());
        box.setWindowModality(Qt::ApplicationModal);
        // exec() returns only when the box is closed, as the presenter interface requires.
        box.exec();
    }
};

// Gives a reference to the pointer itself, so that the setter can assign through it. The presenter
// is not owned here.
MessageBoxPresenter *&currentPresenter()
{
    static MessageBoxPresenter *presenter = nullptr;
    return presenter;
}

void present(BoxIcon icon, const QString &caption, const QString &text)
{
    static RealMessageBoxes real;
    MessageBoxPresenter *presenter = currentPresenter() ? currentPresenter() : &real;
    presenter->present({icon, caption, text});
}

} // namespace

void setMessageBoxPresenter(MessageBoxPresenter *presenter) { currentPresenter() = presenter; }

void errorBox(const QString &text) { present(BoxIcon::Error, QStringLiteral("Error"), text); }

void warningBox(const QString &text) { present(BoxIcon::Warning, QStringLiteral("Warning"), text); }

void reportError(const QString &message) { present(BoxIcon::Error, applicationTitle, errorReportText(message)); }

} // namespace platform

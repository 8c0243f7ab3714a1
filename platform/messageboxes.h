// The program's modal message boxes, each with a single "OK". Tests replace
// the boxes with a recorder so that nothing waits for a click.
#pragma once

#include <QString>

namespace platform {

enum class BoxIcon { Error, Warning };

struct MessageBoxRequest {
    BoxIcon icon;
    QString caption;
    QString text;
};

class MessageBoxPresenter {
public:
    virtual ~MessageBoxPresenter() = default;
    // Returns once the box is closed.
    virtual void present(const MessageBoxRequest &request) = 0;
};

// nullptr restores the real boxes.
void setMessageBoxPresenter(MessageBoxPresenter *presenter);

void errorBox(const QString &text);    // caption "Error", error icon
void warningBox(const QString &text);  // caption "Warning", warning icon
// The default error report: application title, error icon, full stop rule.
void reportError(const QString &message);

} // namespace platform

// The user's guide: its pages in the windows' language, links between them
// followed, outside links opened in the system's browser, a search bar
// (Ctrl+F), back and forward. Closing only hides it, so it opens again
// where it was left.
#pragma once

#include "language/language.h"

#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTextBrowser;
class QUrl;
class QToolButton;

namespace help {

// The guide page's Markdown (at `page`, a qrc: address) with each picture
// that is not among the program's resources said in its words instead:
// "*The main menu*".
QString withMissingPicturesInWords(QString markdown, const QUrl &page);

class HelpWindow final : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget *parent = nullptr);
    ~HelpWindow() override;

    // Shows `section` ("tracking") in the windows' language; stays where it
    // is when that page is shown already.
    void showSection(const QString &section);
    // The section shown ("tracking"), and its language.
    QString section() const;
    language::Language pageLanguage() const { return pageLanguage_; }
    // The page's text as shown.
    QString pageText() const;

    // Looks for `text` from the selection on, forward or back, round the
    // page's end; whether it was found.
    bool find(const QString &text, bool backward = false);

protected:
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void putTexts();
    void openFindBar();
    void closeFindBar();

    QTextBrowser *browser_ = nullptr;
    QToolButton *back_ = nullptr;
    QToolButton *forward_ = nullptr;
    QToolButton *contents_ = nullptr;
    QWidget *findBar_ = nullptr;
    QLabel *findLabel_ = nullptr;
    QLineEdit *findText_ = nullptr;
    QPushButton *findNext_ = nullptr;
    QPushButton *findPrevious_ = nullptr;
    QLabel *findNotice_ = nullptr;
    language::Language pageLanguage_ = language::Language::Polish;
};

} // namespace help

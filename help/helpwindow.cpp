#include "help/helpwindow.h"

#include "help/sections.h"
#include "language/translation.h"

#include <QBoxLayout>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QToolButton>

namespace help {
namespace {

QString fromView(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// A page of the guide: qrc:/guide/pl/tracking.md.
QUrl pageUrl(language::Language language, const QString &section)
{
    return QUrl(QStringLiteral("qrc:/guide/%1/%2.md").arg(fromView(language::code(language)), section));
}

// The resource's file name for a qrc: address.
QString resourcePath(const QUrl &url) { return QLatin1Char(':') + url.path(); }

bool isPage(const QUrl &url) { return url.scheme() == QLatin1String("qrc") && url.path().endsWith(QLatin1String(".md")); }

// The browser of the guide's pages: Markdown from the program's resources.
// A page that is not there leads to the contents, with a line saying so.
class GuideBrowser final : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int type, const QUrl &name) override
    {
        if (type != QTextDocument::MarkdownResource)
            return QTextBrowser::loadResource(type, name);
        QFile file(resourcePath(name));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QString markdown = withMissingPicturesInWords(QString::fromUtf8(file.readAll()), name);
        if (!missing_.isEmpty()) {
            markdown.prepend(QStringLiteral("*%1*\n\n").arg(
                HelpWindow::tr("Przewodnik nie ma strony „%1”; oto jego spis treści.").arg(missing_)));
            missing_.clear();
        }
        return markdown;
    }

protected:
    void doSetSource(const QUrl &name, QTextDocument::ResourceType type) override
    {
        if (!isPage(name)) {
            QTextBrowser::doSetSource(name, type);
            return;
        }
        QUrl page = name;
        if (!QFile::exists(resourcePath(page))) {
            missing_ = page.fileName();
            page = page.resolved(QUrl(fromView(contentsSection) + QStringLiteral(".md")));
        }
        QTextBrowser::doSetSource(page, QTextDocument::MarkdownResource);
    }

private:
    QString missing_;  // the page asked for that is not there, said on the next
};

} // namespace

QString withMissingPicturesInWords(QString markdown, const QUrl &page)
{
    static const QRegularExpression picture(QStringLiteral(R"(!\[([^\]]*)\]\(([^)\s]+)[^)]*\))"));
    qsizetype from = 0;
    while (true) {
        const QRegularExpressionMatch match = picture.match(markdown, from);
        if (!match.hasMatch())
            break;
        const QUrl where = page.resolved(QUrl(match.captured(2)));
        if (where.scheme() != QLatin1String("qrc") || QFile::exists(resourcePath(where))) {
            from = match.capturedEnd();
            continue;
        }
        const QString words = QStringLiteral("*%1*").arg(match.captured(1));
        markdown.replace(match.capturedStart(), match.capturedLength(), words);
        from = match.capturedStart() + words.size();
    }
    return markdown;
}

HelpWindow::HelpWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("guide"));
    resize(760, 640);

    back_ = new QToolButton(this);
    forward_ = new QToolButton(this);
    contents_ = new QToolButton(this);
    for (QToolButton *button : {back_, forward_, contents_})
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(back_);
    buttons->addWidget(forward_);
    buttons->addWidget(contents_);
    buttons->addStretch();

    browser_ = new GuideBrowser(this);
    browser_->setObjectName(QStringLiteral("page"));
    browser_->setOpenExternalLinks(true);  // in the system's browser

    findBar_ = new QWidget(this);
    findLabel_ = new QLabel(findBar_);
    findText_ = new QLineEdit(findBar_);
    findText_->setObjectName(QStringLiteral("findText"));
    findLabel_->setBuddy(findText_);
    findNext_ = new QPushButton(findBar_);
    findPrevious_ = new QPushButton(findBar_);
    findNotice_ = new QLabel(findBar_);
    auto *bar = new QHBoxLayout(findBar_);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->addWidget(findLabel_);
    bar->addWidget(findText_, 1);
    bar->addWidget(findNext_);
    bar->addWidget(findPrevious_);
    bar->addWidget(findNotice_);
    findBar_->hide();

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_, 1);
    layout->addWidget(findBar_);

    back_->setEnabled(false);
    forward_->setEnabled(false);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QWidget::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QWidget::setEnabled);
    connect(back_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QToolButton::clicked, browser_, &QTextBrowser::forward);
    connect(contents_, &QToolButton::clicked, this, [this] { showSection(fromView(contentsSection)); });
    connect(findText_, &QLineEdit::textEdited, this, [this](const QString &text) {
        // From where the last match began, so that typing on narrows it.
        QTextCursor cursor = browser_->textCursor();
        cursor.setPosition(cursor.selectionStart());
        browser_->setTextCursor(cursor);
        find(text);
    });
    connect(findText_, &QLineEdit::returnPressed, this, [this] { find(findText_->text()); });
    connect(findNext_, &QPushButton::clicked, this, [this] { find(findText_->text()); });
    connect(findPrevious_, &QPushButton::clicked, this, [this] { find(findText_->text(), true); });
    putTexts();
}

HelpWindow::~HelpWindow() = default;

void HelpWindow::putTexts()
{
    setWindowTitle(tr("Pomoc – INMARSAT B"));
    back_->setText(tr("◀ Wstecz"));
    forward_->setText(tr("Dalej ▶"));
    contents_->setText(tr("Spis &treści"));
    findLabel_->setText(tr("&Szukaj:"));
    findNext_->setText(tr("&Następne"));
    findPrevious_->setText(tr("&Poprzednie"));
    findNotice_->clear();
}

void HelpWindow::showSection(const QString &section)
{
    const language::Language language = language::current();
    const QUrl page = pageUrl(language, section);
    if (language != pageLanguage_) {
        browser_->clearHistory();  // the pages behind are in the other language
        pageLanguage_ = language;
    } else if (browser_->source() == page) {
        return;  // where the reader left it
    }
    browser_->setSource(page);
}

QString HelpWindow::section() const
{
    QString name = browser_->source().fileName();
    name.chop(3);  // .md
    return name;
}

QString HelpWindow::pageText() const { return browser_->toPlainText(); }

bool HelpWindow::find(const QString &text, bool backward)
{
    findNotice_->clear();
    if (text.isEmpty())
        return false;
    const QTextDocument::FindFlags flags = backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    if (browser_->find(text, flags))
        return true;
    // Round the end of the page, once.
    const QTextCursor before = browser_->textCursor();
    QTextCursor cursor(browser_->document());
    cursor.movePosition(backward ? QTextCursor::End : QTextCursor::Start);
    browser_->setTextCursor(cursor);
    if (browser_->find(text, flags))
        return true;
    browser_->setTextCursor(before);
    findNotice_->setText(tr("Nie znaleziono"));
    return false;
}

void HelpWindow::openFindBar()
{
    findBar_->show();
    findText_->setFocus();
    findText_->selectAll();
}

void HelpWindow::closeFindBar()
{
    findBar_->hide();
    findNotice_->clear();
    browser_->setFocus();
}

void HelpWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        putTexts();
        if (language::current() != pageLanguage_ && !browser_->source().isEmpty())
            showSection(section());
    }
    QWidget::changeEvent(event);
}

void HelpWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Find)) {
        openFindBar();
    } else if (event->matches(QKeySequence::FindNext)) {
        find(findText_->text());
    } else if (event->matches(QKeySequence::FindPrevious)) {
        find(findText_->text(), true);
    } else if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (findBar_->isVisible())
            closeFindBar();
        else
            close();
    } else {
        QWidget::keyPressEvent(event);
    }
}

} // namespace help

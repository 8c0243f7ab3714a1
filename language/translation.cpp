/*
 * Keeps one process-wide record of the windows' language and its two Qt translators, and swaps
 * them when the language changes. The language menu reads that record to set its ticks, but leaves
 * the switch itself to the callback it was given. The argument scan touches no shared state: it
 * returns a language or an error for the caller to act on.
 */
#include "language/translation.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QTranslator>

namespace language {

namespace {

constexpr Phrase languageMissing{"Po --language brak języka: pl albo en.",
                                 "--language needs a language: pl or en."};
constexpr Phrase languageUnknown{"Nieznany język „%1”: pl albo en.", "Unknown language “%1”: pl or en."};

struct Translators {
    Language language = Language::Polish;
    // Polish is the starting value before any translator is installed, so this flag is what lets a
    // first apply(Polish) go on and install Qt's Polish texts.
    bool applied = false;
    QTranslator program;  // the program's texts in English
    QTranslator qt;       // Qt's own texts in Polish
};

Translators &translators()
{
    static Translators *t = new Translators;  // kept to the end: the application may outlive main's locals
    return *t;
}

} // namespace

Language current() { return translators().language; }

void apply(Language language)
{
    Translators &t = translators();
    if (t.applied && t.language == language)
        return;
    // Both are removed first, so that at most one of the two is installed afterwards, whichever
    // language was set before.
    QCoreApplication::removeTranslator(&t.program);
    QCoreApplication::removeTranslator(&t.qt);
    if (language == Language::English) {
        // Loaded on first need and kept, so switching back and forth reads each resource once.
        if (t.program.isEmpty()) {
            const bool loaded = t.program.load(QStringLiteral(":/i18n/inmarsat-b_en.qm"));
            Q_ASSERT(loaded);  // built in
            Q_UNUSED(loaded);
        }
        QCoreApplication::installTranslator(&t.program);
    } else {
        if (t.qt.isEmpty()) {
            const bool loaded = t.qt.load(QStringLiteral(":/i18n/qtbase_pl.qm"));
            Q_ASSERT(loaded);
            Q_UNUSED(loaded);
        }
        QCoreApplication::installTranslator(&t.qt);
    }
    t.language = language;
    t.applied = true;
}

QMenu *addLanguageMenu(QMenu *menu, std::function<void(Language)> chosen)
{
    // The same in either language, so that whoever reads only one finds it.
    QMenu *languages = menu->addMenu(QStringLiteral("Język / Language"));
    languages->setObjectName(QStringLiteral("languageMenu"));
    auto *group = new QActionGroup(languages);
    const struct {
        Language language;
        const char *name;
    } entries[] = {{Language::Polish, "Polski"}, {Language::English, "English"}};
    for (const auto &entry : entries) {
        QAction *action = languages->addAction(QString::fromUtf8(entry.name));
        action->setCheckable(true);
        action->setData(int(entry.language));
        group->addAction(action);
        // The callback and the language are captured by value, since `entries` is gone by the time
        // an action is triggered.
        QObject::connect(action, &QAction::triggered, languages,
                         [chosen, l = entry.language] { chosen(l); });
    }
    // Ticks are set afresh from current() at each opening. setChecked does not emit triggered, so
    // this does not run `chosen`.
    QObject::connect(languages, &QMenu::aboutToShow, languages, [languages] {
        for (QAction *action : languages->actions())
            action->setChecked(Language(action->data().toInt()) == current());
    });
    return languages;
}

LanguageArgument languageFromArguments(const QStringList &arguments, Language wordsIn)
{
    LanguageArgument result;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        QString code;
        if (arguments[i] == QStringLiteral("--language")) {
            if (i + 1 >= arguments.size()) {
                result.error = std::string(languageMissing.in(wordsIn));
                // An earlier valid option may have set a language; dropping it keeps language and
                // error from both being set, as in "--language=en --language".
                result.language.reset();
                return result;
            }
            code = arguments[++i];
        } else if (arguments[i].startsWith(QStringLiteral("--language="))) {
            // 11 is the length of "--language=". With nothing after it the code is empty, and is
            // refused as unknown.
            code = arguments[i].mid(11);
        } else {
            continue;
        }
        const std::string text = code.toStdString();
        // A later option replaces an earlier one, so "--language=en --language=pl" gives Polish;
        // the first unknown code ends the scan.
        result.language = fromCode(text);
        if (!result.language) {
            result.error = fillIn(languageUnknown, wordsIn, text);
            return result;
        }
    }
    return result;
}

} // namespace language

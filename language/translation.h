// The language the windows speak: Qt's translators for it, chosen at
// start-up and switched at run time.
//
// The program's texts are written in Polish in the code and the forms, and
// Polish needs no translation of them; English comes from
// inmarsat-b_en.ts, built into the program. Qt's own texts (standard
// buttons, file dialogs, an edit's context menu) are English in Qt and come
// in Polish from Qt's own translation, built in as well.
#pragma once

#include "language/language.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <string_view>

class QMenu;

namespace language {

// The windows' language now: Polish until apply() says otherwise.
Language current();

// Makes `language` the windows' language: installs its translators, and
// every widget receives QEvent::LanguageChange (posted, so delivered once
// the event loop runs). Nothing changes when it is already the language.
void apply(Language language);

// A UTF-8 text of the plain libraries as a QString.
inline QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Adds the entry "Język / Language" to `menu`: a submenu with "Polski" and
// "English", the current language ticked whenever the menu opens. Choosing
// one runs `chosen`, which applies and keeps it.
QMenu *addLanguageMenu(QMenu *menu, std::function<void(Language)> chosen);

// "--language CODE" or "--language=CODE" among the program's arguments (the
// first, the program's name, skipped): the language, nothing when not
// given, or the reason in words why CODE is none.
struct LanguageArgument {
    std::optional<Language> language;
    std::optional<std::string> error;
};
LanguageArgument languageFromArguments(const QStringList &arguments, Language wordsIn);

} // namespace language

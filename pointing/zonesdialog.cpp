/*
 * Runs the window in which the operator edits the zones, the satellites and the mask, and shows
 * the effect at once in a sky view. Cell and mask texts are gathered by typed(), read by readTyped
 * into reading_, and from there feed the problem list, the shaded cells and the picture. Changes
 * made by code block the tables' signals, so whoever makes them must call check() and, where rows
 * come or go, updateButtons() afterwards. current_ holds the installation last given or accepted
 * and is replaced only by edit and save, so closing refills from it. Elements live in elements_
 * beside the table, with each row keeping only an index into it.
 */
#include "pointing/zonesdialog.h"

#include "language/translation.h"
#include "platform/handlers.h"
#include "platform/regionalseparator.h"
#include "orbit/elementsfile.h"
#include "orbit/frames.h"
#include "pointing/ephemeris.h"
#include "pointing/judgement.h"
#include "pointing/satellitefacts.h"
#include "pointing/skyview.h"
#include "pointing/texts.h"
#include "pointing/words.h"
#include "ui_zonesdialog.h"

#include <QAbstractItemDelegate>
#include <QCloseEvent>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QTimeZone>
#include <QHeaderView>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableWidget>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <initializer_list>
#include <stdexcept>

namespace pointing {

namespace {

// The size is passed along with the pointer, so the conversion covers the whole string and does
// not stop at a zero byte.
QString fromUtf8(const std::string &text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

std::string utf8(const QString &text)
{
    // The byte array is named because constData() points into it and must stay valid until the
    // string has copied the bytes.
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

// The columns that hold numbers, right-aligned.
constexpr std::initializer_list<int> zoneNumberColumns = {TypedProblem::from, TypedProblem::to, TypedProblem::elevation};
// Only the longitude is listed here: the position column is aligned in setElements, which makes
// its cells itself.
constexpr std::initializer_list<int> satelliteNumberColumns = {TypedProblem::longitude};
// After the elements' age, not typed in either: where the elements put the
// satellite now.
constexpr int positionColumn = TypedProblem::elements + 1;
// The satellites' table at its narrowest, as the form has it.
constexpr int leastTableWidth = 360;

// The background check() gives to a cell with a problem; it clears the background again once the
// cell reads.
const QColor problemCell{0xf8, 0xd0, 0xd0};

// The file's problems are shown, at most this many, each cut to this many
// characters: a damaged file may hold thousands of long lines.
constexpr std::size_t noticeLines = 8;
// The ellipsis counts towards the limit: a line of 200 becomes its first 159 characters and "…",
// 160 in all.
constexpr qsizetype noticeLineLength = 160;

// Writes texts[0] to column 0, texts[1] to column 1 and so on, so the order of the texts must be
// that of TypedProblem::Column. Columns past the end of texts get no item here, and readers of the
// table must cope with a null one. Callers block the table's signals, or each cell set would start
// a check() of a half-filled row.
void setRowTexts(QTableWidget *table, int row, const std::vector<std::string> &texts,
                 std::initializer_list<int> numberColumns)
{
    for (int column = 0; column < int(texts.size()); ++column) {
        auto *item = new QTableWidgetItem(fromUtf8(texts[std::size_t(column)]));
        if (std::find(numberColumns.begin(), numberColumns.end(), column) != numberColumns.end())
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The table takes ownership of the new item and deletes the one that was in the cell.
        table->setItem(row, column, item);
    }
}

// Replaces all the rows without a signal. The caller must run check() and updateButtons() itself,
// as neither itemChanged nor currentCellChanged reaches them from here.
void fillZoneRows(QTableWidget *table, const std::vector<TypedZone> &zones)
{
    const QSignalBlocker blocker(table);
    table->setRowCount(int(zones.size()));
    for (int row = 0; row < table->rowCount(); ++row) {
        const TypedZone &z = zones[std::size_t(row)];
        setRowTexts(table, row, {z.name, z.from, z.to, z.elevation}, zoneNumberColumns);
    }
    // An empty table gets row -1, which means no current cell; updateButtons() then disables the
    // remove button.
    table->setCurrentCell(table->rowCount() > 0 ? 0 : -1, 0);
}

// Only a note that noteIn gives differently in the current language is rewritten; the operator's
// own notes stay as they are. The signals are blocked because putTextsInLanguage() runs one
// check() at its end for all the changes.
void showNotesInLanguage(QTableWidget *table)
{
    const QSignalBlocker blocker(table);
    for (int row = 0; row < table->rowCount(); ++row)
        if (QTableWidgetItem *item = table->item(row, TypedProblem::note)) {
            // Kept in a variable because noteIn hands back a view, which may point into this very
            // string.
            const std::string note = utf8(item->text());
            if (const std::string_view shown = noteIn(note, language::current()); shown != note)
                item->setText(fromUtf8(std::string(shown)));
        }
}

// A polarisation typed in either language, shown in the current one.
void showPolarisationsInLanguage(QTableWidget *table)
{
    // Only a linear polarisation is rewritten: "linear:3.5" becomes "liniowa 3,5" in Polish with a
    // decimal comma. An empty or circular cell stays as typed, and so does a text that does not
    // read, so that the operator can still correct it.
    const QSignalBlocker blocker(table);
    const std::string separator = platform::regionalDecimalSeparator();
    for (int row = 0; row < table->rowCount(); ++row)
        if (QTableWidgetItem *item = table->item(row, TypedProblem::polarisation))
            if (const auto read = readTypedPolarisation(utf8(item->text()), separator))
                if (read->linear)
                    item->setText(fromUtf8(typedPolarisation(*read, separator, language::current())));
}

// Seconds since 1970 in UTC with the milliseconds as a fraction, the scale that the ages, the
// positions and the judgement here are all reckoned in.
double nowUtc() { return double(QDateTime::currentMSecsSinceEpoch()) / 1000.0; }

// A cell without an item reads as empty text. That happens in practice: a satellite row added by
// the button starts with items in its first three columns only.
std::string cellText(const QTableWidget *table, int row, int column)
{
    const QTableWidgetItem *item = table->item(row, column);
    return item ? utf8(item->text()) : std::string();
}

void setColumnTips(QTableWidget *table, const QStringList &tips)
{
    // The column advances for each tip even where a header item is missing, so the later tips
    // still land on their own columns.
    int column = 0;
    for (const QString &tip : tips)
        if (QTableWidgetItem *header = table->horizontalHeaderItem(column++))
            header->setToolTip(tip);
}

// An edit still open in a cell goes into the table, as if the focus had left it.
void commitOpenEdit(QTableWidget *table)
{
    // Only the current cell is looked at, since that is where an edit is open; without an editor
    // nothing happens. The delegate's signal makes the table store the editor's text in the item,
    // which also sets off itemChanged and so check().
    if (QWidget *editor = table->indexWidget(table->currentIndex()))
        emit table->itemDelegate()->commitData(editor);
}

// Translates the judgement's verdict into the sky view's own state. The switch has no default, so
// that a compiler can warn when a verdict is added without a case here.
SkyState skyState(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Usable: return SkyState::Usable;
    case Verdict::BelowHorizon: return SkyState::BelowHorizon;
    case Verdict::BelowMask: return SkyState::BelowMask;
    case Verdict::Blocked: return SkyState::Blocked;
    }
    // Reached only by a value that is none of the enumerators; the function must return something
    // on that path too.
    return SkyState::BelowHorizon;
}

} // namespace

// The notes of the four ocean regions are shown in the windows' language
// and kept in Polish (noteIn); each row's elements are kept beside the
// table, its last cell saying their age.
void ZonesDialog::fillSatelliteRows(const std::vector<TypedSatellite> &satellites)
{
    QTableWidget *table = ui->satellitesTable;
    const QSignalBlocker blocker(table);
    // The rows' cells go first: those not yet filled hold no elements of
    // the list before.
    table->clearContents();
    // The row count is set before any cell is filled, because setElements() measures the whole
    // table after each row and must find the rows not yet filled empty, not holding old items.
    table->setRowCount(int(satellites.size()));
    for (int row = 0; row < table->rowCount(); ++row) {
        const TypedSatellite &s = satellites[std::size_t(row)];
        setRowTexts(table, row,
                    {s.name, s.longitude, std::string(noteIn(s.note, language::current())), s.polarisation},
                    satelliteNumberColumns);
        // Runs after setRowTexts, which stops at the polarisation; this adds the two cells that
        // cannot be edited.
        setElements(row, s.elements);
    }
    table->setCurrentCell(table->rowCount() > 0 ? 0 : -1, 0);
}

// The row's elements, kept, their age and where they put the satellite now
// in its last two cells, which are not typed in.
void ZonesDialog::setElements(int row, const std::optional<orbit::Elements> &elements)
{
    // Rows refer to elements_ by index, and the list only grows between two calls of fill().
    // Replacing a row's elements therefore appends a new entry and leaves the old one unused, so
    // that no other row's index moves. Both cells are made even without elements, because the age
    // cell then says so.
    QTableWidget *table = ui->satellitesTable;
    const QSignalBlocker blocker(table);
    auto *item = new QTableWidgetItem;
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    if (elements) {
        elements_.push_back(*elements);
        // The index sits in the item's user data, so it moves and disappears with the row. With
        // two sets kept already, the third gets index 2. No user data at all means no elements.
        item->setData(Qt::UserRole, int(elements_.size() - 1));
    }
    table->setItem(row, TypedProblem::elements, item);
    auto *position = new QTableWidgetItem;
    position->setFlags(position->flags() & ~Qt::ItemIsEditable);
    position->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    table->setItem(row, positionColumn, position);
    // Needs both items in the table already, as it finds them by row and column.
    showElementsAge(row);
    fitSatelliteColumns();
}

// The position column only while a satellite of the list has elements, and
// then the table as wide as its columns, the window wider with it where it
// must be.
void ZonesDialog::fitSatelliteColumns()
{
    // Called whenever a row's elements, the rows or the texts may have changed, since each of
    // these can alter the widths. One satellite with elements is enough to show the position
    // column.
    QTableWidget *table = ui->satellitesTable;
    bool any = false;
    for (int row = 0; row < table->rowCount() && !any; ++row)
        any = elementsOf(row).has_value();
    table->setColumnHidden(positionColumn, !any);
    int width = leastTableWidth;
    if (any) {
        const QHeaderView *header = table->horizontalHeader();
        // Starts with what surrounds the columns: the frame on both sides, the row numbers, and
        // room for a vertical scroll bar whether or not one is showing.
        width = 2 * table->frameWidth() + table->verticalHeader()->sizeHint().width() +
                table->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table);
        // A cell's text and the margins a view's item draws beside it.
        const int margins = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
        for (int column = 0; column < table->columnCount(); ++column) {
            // A column is as wide as its header or its longest text, whichever is wider. The note
            // column is measured too, although it stretches, so that the minimum width leaves room
            // for whole notes.
            int widest = header->sectionSizeHint(column);
            for (int row = 0; row < table->rowCount(); ++row)
                if (const QTableWidgetItem *item = table->item(row, column))
                    widest = std::max(widest, table->fontMetrics().horizontalAdvance(item->text()) + margins);
            width += widest;
        }
        width = std::max(width, leastTableWidth);
    }
    table->setMinimumWidth(width);
}

// Returns a copy, so the result stays valid when a later setElements() makes elements_ grow and
// move its storage.
std::optional<orbit::Elements> ZonesDialog::elementsOf(int row) const
{
    const QTableWidgetItem *item = ui->satellitesTable->item(row, TypedProblem::elements);
    if (!item || !item->data(Qt::UserRole).isValid())
        return std::nullopt;
    const int kept = item->data(Qt::UserRole).toInt();
    // The index is checked because elements_ is emptied by fill() while the old items are still in
    // the table; until these are cleared their indices point past the end.
    if (kept < 0 || std::size_t(kept) >= elements_.size())
        return std::nullopt;
    return elements_[std::size_t(kept)];
}

// Rewrites the texts of the two cells but not the index kept in them, so it may be called again at
// any time, as a change of language does.
void ZonesDialog::showElementsAge(int row)
{
    QTableWidgetItem *item = ui->satellitesTable->item(row, TypedProblem::elements);
    if (!item)
        return;
    // Setting a text or a tooltip counts as a change of the item and would otherwise start check()
    // for cells nobody types in.
    const QSignalBlocker blocker(ui->satellitesTable);
    const std::optional<orbit::Elements> elements = elementsOf(row);
    QTableWidgetItem *position = ui->satellitesTable->item(row, positionColumn);
    if (!elements) {
        item->setText(tr("brak", "no elements"));
        item->setToolTip(tr("Satelita stoi na swojej długości geograficznej na orbicie geostacjonarnej."));
        if (position)
            position->setText(QString());
        return;
    }
    // One moment serves both cells, so that the position and the age agree with each other.
    const double now = nowUtc();
    if (position) {
        const std::optional<SubSatelliteDay> day = subSatelliteDay(*elements, now);
        position->setText(day ? fromUtf8(subSatelliteText(*day, platform::regionalDecimalSeparator(), language::current()))
                              : tr("brak pozycji", "the elements give none"));
    }
    item->setText(fromUtf8(elementsAgeText(orbit::ageDays(*elements, now), language::current())));
    item->setToolTip(tr("Elementy orbitalne z %1, numer katalogowy %2.")
                         .arg(QDateTime::fromMSecsSinceEpoch(qint64(std::llround(elements->epoch.unixSeconds() * 1000)),
                                                             QTimeZone::utc())
                                  .toString(QStringLiteral("yyyy-MM-dd hh:mm 'UTC'")))
                         .arg(elements->catalogueNumber));
}

ZonesDialog::ZonesDialog(QWidget *parent) : platform::Form(parent), ui(std::make_unique<Ui::ZonesDialog>())
{
    // Must come first: it creates the widgets that everything below uses through ui.
    ui->setupUi(this);
    setCentredOnFirstShow();
    setDefaultButton(ui->saveButton);
    setCancelButton(ui->closeButton);
    ui->fileNotice->hide();
    // Room for four lines of problems, so that the window does not jump as
    // they come and go; more scroll.
    ui->problemsArea->setFixedHeight(4 * QFontMetrics(ui->problemsValue->font()).lineSpacing() + 2);

    for (QTableWidget *table : {ui->zonesTable, ui->satellitesTable}) {
        table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().lineSpacing() + 6);
        table->horizontalHeader()->setHighlightSections(false);
        // Every change of an item reaches check(), which itself changes the items' colours and
        // tooltips; it blocks the table's signals meanwhile, or the two would call each other
        // without end.
        connect(table, &QTableWidget::itemChanged, this, platform::guarded([this] { check(); }));
        connect(table, &QTableWidget::currentCellChanged, this, [this] { updateButtons(); });
    }
    QHeaderView *zonesHeader = ui->zonesTable->horizontalHeader();
    // The call without a column sets the mode of all of them, so the one that stretches has to be
    // set after it. The same order holds for the satellites below.
    zonesHeader->setSectionResizeMode(QHeaderView::ResizeToContents);
    zonesHeader->setSectionResizeMode(TypedProblem::name, QHeaderView::Stretch);
    QHeaderView *satellitesHeader = ui->satellitesTable->horizontalHeader();
    satellitesHeader->setSectionResizeMode(QHeaderView::ResizeToContents);
    satellitesHeader->setSectionResizeMode(TypedProblem::note, QHeaderView::Stretch);
    describeColumns();

    connect(this, &Form::languageChanged, this, [this] { putTextsInLanguage(); });
    connect(ui->maskEdit, &QLineEdit::textChanged, this, platform::guarded([this] { check(); }));
    connect(ui->addZoneButton, &QPushButton::clicked, this, platform::guarded([this] {
                // The suggested name counts from the rows present: with two zones in the table the
                // new one is "strefa 3". It is plain text in the language of the moment and is not
                // translated later. Editing starts at the sector's beginning, since the name is
                // already filled in.
                const std::string name = language::fillIn(words::zoneNumbered, language::current(),
                                                          std::to_string(ui->zonesTable->rowCount() + 1));
                addRow(ui->zonesTable, maxZones, {name, "", "", ""}, zoneNumberColumns, TypedProblem::from);
            }));
    connect(ui->removeZoneButton, &QPushButton::clicked, this,
            platform::guarded([this] { removeRow(ui->zonesTable); }));
    connect(ui->addSatelliteButton, &QPushButton::clicked, this, platform::guarded([this] {
                // The three empty texts make items for the name, the longitude and the note, and
                // editing opens on the name.
                addRow(ui->satellitesTable, maxSatellites, {"", "", ""}, satelliteNumberColumns, TypedProblem::name);
            }));
    connect(ui->removeSatelliteButton, &QPushButton::clicked, this,
            platform::guarded([this] { removeRow(ui->satellitesTable); }));
    connect(ui->defaultSatellitesButton, &QPushButton::clicked, this, platform::guarded([this] {
                // A default-constructed Installation supplies the satellites. Only its satellites
                // are used: the zones and the mask stay as typed, while the whole satellite list,
                // with the elements joined to it, is replaced.
                Installation regions;
                fillSatelliteRows(
                    typedOf(regions, platform::regionalDecimalSeparator(), language::current()).satellites);
                check();
                updateButtons();
            }));
    connect(ui->importButton, &QPushButton::clicked, this, platform::guarded([this] { importElements(); }));
    connect(ui->saveButton, &QPushButton::clicked, this, platform::guarded([this] { save(); }));
    connect(ui->closeButton, &QPushButton::clicked, this, platform::guarded([this] { closeWindow(); }));

    // Comes after the connections and the column set-up, and ends in the first check(), so the
    // window has a consistent reading_ before it is ever shown.
    fill(current_);
}

// Closing the window on the way out ends an edit left open in a cell, whose
// change must not reach a dialog half taken down.
ZonesDialog::~ZonesDialog()
{
    // The tables are child widgets, deleted by the base class after reading_ and the dialog's
    // other members are gone; a signal from them at that point would run check() on destroyed
    // data.
    for (QTableWidget *table : {ui->zonesTable, ui->satellitesTable})
        table->blockSignals(true);
}

// For callers with problems in one text only: the same text stands for both languages, so a change
// of language leaves it as it is.
void ZonesDialog::edit(const Installation &current, const std::vector<std::string> &fileProblems)
{
    std::vector<language::Both> both;
    both.reserve(fileProblems.size());
    for (const std::string &problem : fileProblems)
        both.push_back({problem, problem});
    editInBothLanguages(current, both);
}

void ZonesDialog::editInBothLanguages(const Installation &current, const std::vector<language::Both> &fileProblems)
{
    // Stored before the rows are filled, because showSky() falls back on current_.mask and closing
    // the window refills from current_.
    current_ = current;
    fileProblems_ = fileProblems;
    fill(current_);
    ui->fileNotice->setVisible(!fileProblems_.empty());
    showNotice();
    showWindow();
    // The keyboard starts in the zones' table, set once the window is shown.
    ui->zonesTable->setFocus(Qt::OtherFocusReason);
}

// The lines of the settings file that were left out, at most noticeLines of
// them, each cut short.
void ZonesDialog::showNotice()
{
    if (fileProblems_.empty())
        return;
    QStringList lines{tr("Nie wszystko w pliku ustawień dało się odczytać; pominięto:")};
    // With 11 problems the first 8 are listed and the line after them says that 3 more were left
    // out.
    for (std::size_t i = 0; i < fileProblems_.size() && i < noticeLines; ++i) {
        QString line = fromUtf8(fileProblems_[i].in(language::current()));
        if (line.size() > noticeLineLength)
            line = line.left(noticeLineLength - 1) + u'…';
        lines << QStringLiteral("• ") + line;
    }
    if (fileProblems_.size() > noticeLines)
        lines << tr("… i jeszcze %1.").arg(fileProblems_.size() - noticeLines);
    lines << tr("Przy zapisie ustawień plik zostanie zapisany na nowo, już bez tych wierszy.");
    ui->fileNotice->setText(lines.join(u'\n'));
    ui->fileNotice->setAccessibleName(tr("Plik ustawień: %1").arg(ui->fileNotice->text()));
    // The window's least size counts the notice's lines as the narrowest
    // window wraps them, so that the tables below never overlap.
    ui->fileNotice->setMinimumHeight(ui->fileNotice->heightForWidth(ui->bodyLayout->minimumSize().width()));
}

// The tips are matched to columns by position alone: four for the zones in the order of
// TypedProblem::Column, six for the satellites, where the last belongs to positionColumn. A new
// column needs its tip at the same place in the list.
void ZonesDialog::describeColumns()
{
    setColumnTips(ui->zonesTable,
                  {tr("Nazwa strefy, np. Maszt albo Komin."),
                   tr("Początek sektora: namiar od dziobu w stopniach, w prawo (zgodnie z ruchem wskazówek zegara), "
                      "od 0 do mniej niż 360."),
                   tr("Koniec sektora: sektor biegnie od początku w prawo do końca; od 350 do 10 obejmuje dziób."),
                   tr("Satelita w sektorze jest zasłonięty, gdy stoi niżej niż ta elewacja (od 0 do 90 stopni); "
                      "puste: 90, cały sektor.")});
    setColumnTips(ui->satellitesTable,
                  {tr("Nazwa satelity, np. IOR albo I-4 F1; żadne jej słowo nie może być liczbą."),
                   tr("Długość geograficzna satelity w stopniach: na wschód dodatnia, na zachód ujemna "
                      "(np. -54 to 54° W), od -180 do 180."),
                   tr("Dowolny opis, np. od kiedy satelita zajmuje tę pozycję; może być pusty."),
                   tr("Puste: kołowa (satelity pasma L). Dla polaryzacji liniowej (pasmo Ku): liniowa, z własnym "
                      "przesunięciem satelity w stopniach, np. liniowa 3,5."),
                   tr("Wiek elementów orbitalnych satelity, które podaje import; bez nich satelita stoi na swojej "
                      "długości geograficznej. Starsze niż 30 dni są oznaczone."),
                   tr("Gdzie elementy orbitalne stawiają satelitę teraz: długość geograficzna punktu pod nim, a przy "
                      "orbicie nachylonej także, do jakiej szerokości geograficznej odchodzi na północ i południe w "
                      "ciągu doby. Ocenia się go tam, a nie na długości z listy.")});
}

// Every text in the language just chosen: the form's own, and those the
// code wrote (the columns' tooltips, the notice, the notes of the four
// regions, the problems and the line under the sky view).
void ZonesDialog::putTextsInLanguage()
{
    // The form's own texts go first, and those written by code follow, so that theirs are the ones
    // that remain. check() comes last because it reads the rewritten cells and phrases the
    // problems in the new language.
    ui->retranslateUi(this);
    describeColumns();
    showNotice();
    showNotesInLanguage(ui->satellitesTable);
    showPolarisationsInLanguage(ui->satellitesTable);
    for (int row = 0; row < ui->satellitesTable->rowCount(); ++row)
        showElementsAge(row);
    fitSatelliteColumns();
    if (importReport_)
        ui->importLine->setText(fromUtf8(importReport_->in(language::current())));
    check();
}

void ZonesDialog::setLive(std::optional<Live> live)
{
    // Only the picture is drawn again, from the reading_ of the last check(); the tables are not
    // read, so frequent positions do not disturb what is being typed. An empty value means there
    // is no current position.
    live_ = live;
    showSky();
}

void ZonesDialog::fill(const Installation &installation)
{
    const TypedInstallation typed = typedOf(installation, platform::regionalDecimalSeparator(), language::current());
    // The kept elements go before the satellites are filled, which starts the indices at 0 again.
    // The report of an earlier import goes as well, since it speaks of rows that are being
    // replaced.
    elements_.clear();
    importReport_.reset();
    ui->importLine->clear();
    ui->importLine->hide();
    {
        // Setting the mask would otherwise run check() by itself; blocked, the whole refill ends
        // in the single check() below.
        const QSignalBlocker maskBlocker(ui->maskEdit);
        fillZoneRows(ui->zonesTable, typed.zones);
        fillSatelliteRows(typed.satellites);
        ui->maskEdit->setText(fromUtf8(typed.mask));
    }
    check();
    updateButtons();
}

// Collects the raw texts, without judging them, in table order, so that a row number in a problem
// is also the row in the table. The notes of the ocean regions are turned back into Polish here,
// which keeps the saved installation independent of the windows' language. The position column is
// left out, being derived from the elements.
TypedInstallation ZonesDialog::typed() const
{
    TypedInstallation typed;
    const QTableWidget *zones = ui->zonesTable;
    for (int row = 0; row < zones->rowCount(); ++row)
        typed.zones.push_back({cellText(zones, row, TypedProblem::name), cellText(zones, row, TypedProblem::from),
                               cellText(zones, row, TypedProblem::to), cellText(zones, row, TypedProblem::elevation)});
    const QTableWidget *satellites = ui->satellitesTable;
    for (int row = 0; row < satellites->rowCount(); ++row)
        typed.satellites.push_back(
            {cellText(satellites, row, TypedProblem::name), cellText(satellites, row, TypedProblem::longitude),
             std::string(noteIn(cellText(satellites, row, TypedProblem::note), language::Language::Polish)),
             cellText(satellites, row, TypedProblem::polarisation), elementsOf(row)});
    typed.mask = utf8(ui->maskEdit->text());
    return typed;
}

// Reads what is typed: the problems under the tables and in their cells, and
// the sky view.
void ZonesDialog::check()
{
    // The result is kept as a member because showSky() and save() use it later. Problems come with
    // the rows that did read, so the picture can follow while other rows are unfinished.
    reading_ = readTyped(typed(), platform::regionalDecimalSeparator(), language::current());

    QStringList lines;
    for (const TypedProblem &problem : reading_.problems)
        lines << fromUtf8(problem.message);
    QFont font = ui->problemsValue->font();
    font.setBold(!lines.isEmpty());
    ui->problemsValue->setFont(font);
    ui->problemsValue->setText(lines.isEmpty() ? tr("Wpisy są poprawne.") : lines.join(u'\n'));
    ui->problemsValue->setAccessibleName(lines.isEmpty() ? tr("Błędy: brak") : tr("Błędy: %1").arg(lines.join(u' ')));

    // Each cell with a problem shaded, the problem in its tooltip.
    const auto mark = [&](QTableWidget *table, TypedProblem::Place place) {
        // Without this each setData below would emit itemChanged and call check() again.
        const QSignalBlocker blocker(table);
        for (int row = 0; row < table->rowCount(); ++row)
            for (int column = 0; column < table->columnCount(); ++column) {
                // The place has to match as well as the numbers: column 1 is the sector's start in
                // a zone but the longitude in a satellite. Several problems of one cell are
                // joined, one to a line of the tooltip.
                QStringList words;
                for (const TypedProblem &problem : reading_.problems)
                    if (problem.place == place && int(problem.row) == row && int(problem.column) == column)
                        words << fromUtf8(problem.message);
                QTableWidgetItem *item = table->item(row, column);
                if (!item)
                    continue;
                // An invalid QVariant removes the colour and gives the cell its ordinary
                // background back, so a corrected cell loses its shade at the next check.
                item->setData(Qt::BackgroundRole, words.isEmpty() ? QVariant() : QVariant(problemCell));
                item->setToolTip(words.join(u'\n'));
            }
    };
    mark(ui->zonesTable, TypedProblem::Place::Zone);
    mark(ui->satellitesTable, TypedProblem::Place::Satellite);
    showSky();
}

// Bow up, the zones that read; with a position and heading, the satellites
// that read, judged with those zones and the mask.
void ZonesDialog::showSky()
{
    const std::string separator = platform::regionalDecimalSeparator();
    SkyPicture picture;
    picture.bowUp = true;
    // While the mask typed does not read, the mask last accepted stands in for it, so the picture
    // does not lose its mask in the middle of typing.
    picture.mask = reading_.mask.value_or(current_.mask);
    for (const Zone &zone : reading_.zones)
        picture.zones.push_back({zone.name, zone.from, zone.to, zone.elevation});

    // The text for a picture without satellites is chosen first and replaced only when the
    // judgement succeeds. It tells a missing heading from a missing position and heading.
    QString line = live_ ? tr("Brak aktualnego kursu statku: widać same strefy. Satelity pojawią się, gdy "
                              "nadejdzie kurs.")
                         : tr("Brak aktualnej pozycji i kursu statku: widać same strefy. Satelity pojawią się, "
                              "gdy nadejdą pozycja i kurs.");
    // Both are needed: a position without a heading still shows the zones alone, since the picture
    // is drawn with the bow up and satellites are placed relative to it.
    if (live_ && live_->heading) {
        try {
            // Built anew from the satellites just read, so changed longitudes and elements take
            // effect in this very picture.
            Ephemeris ephemeris(reading_.satellites);
            const Judgement judgement = judge(reading_.satellites, ephemeris, nowUtc(), reading_.zones, picture.mask,
                                              live_->latitude, live_->longitude, live_->heading);
            for (const SatelliteJudgement &s : judgement.satellites) {
                const SkyState state = skyState(s.verdict);
                picture.satellites.push_back({s.name, s.shown.elevation, s.shown.azimuth, s.bearingFromBow, state,
                                              state == SkyState::Blocked ? s.zoneName : std::string(), false});
            }
            // Set only after the judgement has come through, so if it throws, the picture has no
            // heading and the line keeps its first text.
            picture.heading = live_->heading;
            line = tr("Satelity dla bieżącej pozycji i kursu %1°, ze strefami i maską jak wpisane: zielony do "
                      "użycia, czerwony zasłonięty, pomarańczowy poniżej maski, pusty pod horyzontem.")
                       .arg(QString::number(*live_->heading, 'f', 1).replace(u'.', fromUtf8(separator)));
        } catch (const std::domain_error &) {
            picture.satellites.clear();  // a position that is no position: the zones alone
        }
    }
    ui->skyView->setPicture(picture);
    ui->liveLine->setText(line);
    ui->liveLine->setAccessibleName(line);
}

// Element sets from a file the operator chooses, each joined to the row of
// the satellite with the same name (letters compared without case) or the
// same catalogue number, the newer set where two fit one row; a set that
// fits none becomes a new row, on the longitude below it now, while there is
// room. What was joined to which satellite and what was refused is said
// under the table; a file that does not read changes nothing.
void ZonesDialog::importElements()
{
    // A cancelled file dialog gives an empty path, and then nothing changes, not even the report
    // of the import before.
    const QString path = QFileDialog::getOpenFileName(
        this, tr("Importuj elementy orbitalne"), QString(),
        tr("Elementy orbitalne (*.tle *.txt *.2le *.3le *.xml *.csv *.json);;Wszystkie pliki (*)"));
    if (!path.isEmpty())
        importFile(path);
}

void ZonesDialog::importFile(const QString &path)
{
    const std::string name = utf8(QFileInfo(path).fileName());
    QFile file(path);
    // Optional because there is a result to hold only once the file has been opened.
    std::optional<orbit::Result<orbit::ElementsFile>> read;
    if (!file.open(QIODevice::ReadOnly)) {
        const std::string reason = utf8(file.errorString());
        importReport_ = language::both([&](language::Language l) {
            return language::fillIn(words::importCannotOpen, l, name, reason);
        });
    } else {
        // One byte more than the limit is asked for, so a file that is too large arrives longer
        // than maxBytes instead of looking like a whole file of exactly that size, and memory
        // stays bounded either way.
        const QByteArray bytes = file.read(qint64(orbit::maxBytes) + 1);
        read.emplace(orbit::readElements(std::string_view(bytes.constData(), std::size_t(bytes.size())), name));
        if (!*read) {
            const orbit::ReadError error = read->error();
            importReport_ = language::both([&](language::Language l) {
                return language::fillIn(words::importRefused, l, error.text(l));
            });
        } else {
            joinElements(name, read->value().sets);
        }
    }
    // Each of the three outcomes above has set importReport_: the file not opened, its content
    // refused, or its sets joined, where joinElements writes it.
    ui->importLine->setText(fromUtf8(importReport_->in(language::current())));
    ui->importLine->setAccessibleName(ui->importLine->text());
    ui->importLine->show();
    // The rows were changed with signals blocked, so they are read and judged here, once for the
    // whole import.
    check();
    updateButtons();
}

void ZonesDialog::joinElements(const std::string &file, const std::vector<orbit::Elements> &sets)
{
    QTableWidget *table = ui->satellitesTable;
    const auto sameName = [](std::string a, std::string b) {
        const auto lower = [](std::string t) {
            for (char &c : t)
                c = char(std::tolower(static_cast<unsigned char>(c)));
            // The cast keeps tolower defined for bytes of UTF-8 text that are negative as a char.
            return t;
        };
        return lower(std::move(a)) == lower(std::move(b));
    };
    struct Joined {
        std::string satellite;
        int number;
        bool added;
    };
    std::vector<Joined> joined;
    std::vector<std::string> refused;
    // The sets are taken one by one against the table as it stands, including rows added earlier
    // in this import. Two sets of one new satellite thus end in a single row, with the second
    // joined to the row the first one made.
    for (const orbit::Elements &set : sets) {
        const std::string setName = std::string(texts::trimmed(set.name));
        int row = -1;
        // The topmost row that fits by name or by catalogue number wins; neither kind of match
        // goes before the other. A set without a name can match by number only, so it never joins
        // a row merely because that row's name is empty too.
        for (int r = 0; r < table->rowCount() && row < 0; ++r) {
            const std::optional<orbit::Elements> had = elementsOf(r);
            if ((!setName.empty() && sameName(std::string(texts::trimmed(cellText(table, r, TypedProblem::name))), setName)) ||
                (had && had->catalogueNumber == set.catalogueNumber))
                row = r;
        }
        // A set without a name is called by its number, e.g. "NORAD 12345", both as the new row's
        // name and in the report.
        const std::string called = setName.empty() ? "NORAD " + std::to_string(set.catalogueNumber) : setName;
        if (row >= 0) {
            const std::optional<orbit::Elements> had = elementsOf(row);
            // The set goes in unless the row's elements are strictly newer; with equal epochs the
            // one imported last replaces them.
            if (!had || !(had->epoch.unixSeconds() > set.epoch.unixSeconds()))
                setElements(row, set);
            joined.push_back({cellText(table, row, TypedProblem::name), set.catalogueNumber, false});
            continue;
        }
        // The limit stops new rows only: when the list is full, sets that fit a row are still
        // joined, because that is decided above.
        if (table->rowCount() >= int(maxSatellites)) {
            refused.push_back(called);
            continue;
        }
        // A new satellite on the longitude below it now.
        std::string longitude;
        {
            // The longitude is rounded to a tenth of a degree, so 63.94 is written as 63.9 with
            // the regional separator. When the elements give no position now, the cell stays
            // empty; the row is added all the same, with its elements.
            orbit::Sgp4 propagator(set);
            const orbit::EarthFixed place = orbit::earthFixedPosition(propagator, nowUtc());
            if (place.ok())
                longitude = typedDegrees(
                    std::round(calc::subSatellitePoint({place.position.x, place.position.y, place.position.z}).longitude *
                               10) / 10,
                    platform::regionalDecimalSeparator());
        }
        const int newRow = table->rowCount();
        {
            const QSignalBlocker blocker(table);
            table->insertRow(newRow);
            setRowTexts(table, newRow, {called, longitude, "", ""}, satelliteNumberColumns);
        }
        // The row has to exist first, as the elements' cells are placed in it.
        setElements(newRow, set);
        joined.push_back({called, set.catalogueNumber, true});
    }
    // The report is made in both languages at once, so that a change of language can show it again
    // without the file. The sets are separated by "; ", and the names refused follow in a closing
    // part that brings its own "; " with it.
    importReport_ = language::both([&](language::Language l) {
        std::string text = language::fillIn(words::importFrom, l, file);
        std::string list;
        for (const Joined &j : joined) {
            if (!list.empty())
                list += "; ";
            list += language::fillIn(j.added ? words::importAdded : words::importJoined, l, j.satellite,
                                     std::to_string(j.number));
        }
        text += list;
        if (!refused.empty()) {
            std::string names;
            for (const std::string &r : refused)
                names += (names.empty() ? "" : ", ") + r;
            text += language::fillIn(words::importNoRoom, l, names, std::to_string(maxSatellites));
        }
        return text;
    });
}

void ZonesDialog::save()
{
    // Text in an editor still open is not in the table yet, and check() reads only the table, so
    // without these two calls the last edit would be missed when saving from the keyboard.
    commitOpenEdit(ui->zonesTable);
    commitOpenEdit(ui->satellitesTable);
    check();
    if (!reading_.problems.empty()) {
        pointAt(reading_.problems.front());
        return;
    }
    // installation() has a value exactly when there is no problem, which was established just
    // above. current_ must be set before the window closes, because closeEvent() refills the
    // tables from it.
    current_ = *reading_.installation();
    emit installationAccepted(current_);
    closeWindow();
}

// The focus on what is wrong: the cell, the mask, or "Dodaj satelitę" for
// an empty list.
void ZonesDialog::pointAt(const TypedProblem &problem)
{
    // The problems are listed in order and the first one is being pointed at, so the list is
    // scrolled back to its top.
    ui->problemsArea->ensureVisible(0, 0);
    if (problem.place == TypedProblem::Place::Mask) {
        ui->maskEdit->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (problem.place == TypedProblem::Place::SatelliteList) {
        ui->addSatelliteButton->setFocus(Qt::OtherFocusReason);
        return;
    }
    QTableWidget *table = problem.place == TypedProblem::Place::Zone ? ui->zonesTable : ui->satellitesTable;
    // The row is held within the table, so a row number past the end selects the last row instead.
    const int row = std::min(int(problem.row), table->rowCount() - 1);
    table->setCurrentCell(row, int(problem.column));
    if (QTableWidgetItem *item = table->currentItem())
        table->scrollToItem(item);
    table->setFocus(Qt::OtherFocusReason);
}

// A new row at the end, while there is room, and its first cell to type in
// open for editing.
void ZonesDialog::addRow(QTableWidget *table, std::size_t most, const std::vector<std::string> &texts,
                         std::initializer_list<int> numberColumns, int editColumn)
{
    // The limit is tested here too, not only by the disabled button. editColumn must lie within
    // texts, as only those columns receive an item that can be opened for editing.
    const int row = table->rowCount();
    if (row >= int(most))
        return;
    {
        const QSignalBlocker blocker(table);
        table->insertRow(row);
        setRowTexts(table, row, texts, numberColumns);
    }
    table->setCurrentCell(row, editColumn);
    table->setFocus(Qt::OtherFocusReason);
    table->editItem(table->currentItem());
    // Needed because the row was inserted with signals blocked; it makes the empty cells of the
    // new row show as problems at once.
    check();
    updateButtons();
}

void ZonesDialog::removeRow(QTableWidget *table)
{
    // Without a current row there is nothing to remove. The removed satellite's entry stays in
    // elements_, so that the indices held by the other rows remain right.
    const int row = table->currentRow();
    if (row < 0)
        return;
    table->removeRow(row);
    if (table == ui->satellitesTable)
        fitSatelliteColumns();
    if (const int rows = table->rowCount(); rows > 0) {
        const int column = table->currentColumn();
        // The selection stays at the same place, or moves to the new last row: with three rows,
        // removing row 0 leaves row 0 current, and removing row 2 makes row 1 current. Repeated
        // clicks can thus empty the table.
        table->setCurrentCell(row < rows ? row : rows - 1, column < 0 ? 0 : column);
    }
    check();
    updateButtons();
}

// Has to be called after every change of the row count made with signals blocked; moving the
// current cell by hand calls it through currentCellChanged.
void ZonesDialog::updateButtons()
{
    ui->addZoneButton->setEnabled(ui->zonesTable->rowCount() < int(maxZones));
    ui->removeZoneButton->setEnabled(ui->zonesTable->currentRow() >= 0);
    ui->addSatelliteButton->setEnabled(ui->satellitesTable->rowCount() < int(maxSatellites));
    ui->removeSatelliteButton->setEnabled(ui->satellitesTable->currentRow() >= 0);
}

void ZonesDialog::keyPressEvent(QKeyEvent *event)
{
    // Enter in a table ends the edit of a cell and is not "Zapisz".
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // This may be null when nothing has the focus, hence the test below. An editor open in a cell
    // is a descendant of its table, so the same condition covers it.
    QWidget *focused = focusWidget();
    if (enter && focused && (ui->zonesTable->isAncestorOf(focused) || ui->satellitesTable->isAncestorOf(focused))) {
        event->accept();
        return;
    }
    platform::Form::keyPressEvent(event);
}

// The form fits its labels to their texts as it shows them; here the
// layout places them, and does so again at once, so that none is left at
// its text's size until the next layout.
void ZonesDialog::showEvent(QShowEvent *event)
{
    platform::Form::showEvent(event);
    // activate() does nothing for a layout that counts as up to date, so it is invalidated first
    // to force the placing.
    layout()->invalidate();
    layout()->activate();
}

// Closed without "Zapisz": the edits are dropped.
void ZonesDialog::closeEvent(QCloseEvent *event)
{
    // The base class decides first, since it may refuse to close; the edits are then still wanted
    // and the tables stay untouched. After a save current_ is already the new installation, so the
    // refill shows what was accepted.
    platform::Form::closeEvent(event);
    if (event->isAccepted())
        fill(current_);
}

} // namespace pointing

// "Strefy zasłonięte": the antenna's installation edited in one window — the
// blockage zones in a table (name, from, to, elevation), the elevation mask,
// and the satellites to choose from in another table (name, longitude,
// note). Every problem is said in words under the tables, naming its row;
// beside them the sky view shows, bow up, what the zones being typed cover
// and, with a live position and heading, how each satellite of the list
// being typed is judged with them. "Zapisz" hands over the installation only
// when every check passes, and closes the window; "Zamknij" discards the
// edits.
#pragma once

#include "language/language.h"
#include "platform/form.h"
#include "pointing/typedinstallation.h"

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Ui {
class ZonesDialog;
}
class QKeyEvent;
class QTableWidget;

namespace pointing {

class ZonesDialog final : public platform::Form {
    Q_OBJECT
public:
    // The newest fresh fix and, when fresh too, the true heading.
    struct Live {
        double latitude = 0;   // degrees, north positive
        double longitude = 0;  // degrees, east positive
        std::optional<double> heading;
    };

    explicit ZonesDialog(QWidget *parent = nullptr);
    ~ZonesDialog() override;

    // Fills the window from `current` and shows it. `fileProblems` are the
    // lines of the settings file that were left out, in words with their
    // numbers; they are shown in a notice at the top, hidden when there are
    // none. Edits that were not saved are dropped.
    void edit(const pointing::Installation &current, const std::vector<std::string> &fileProblems);
    // The same with each problem in both languages, so that the notice
    // follows the language when it is changed while the window is open.
    void editInBothLanguages(const pointing::Installation &current, const std::vector<language::Both> &fileProblems);

    // The live data, or nothing when there is no fresh position.
    void setLive(std::optional<Live> live);

    // "Importuj elementy orbitalne…" with `path` chosen: the element sets it
    // holds joined to the list's satellites, what was done said under the
    // table.
    void importFile(const QString &path);

signals:
    // "Zapisz" with every entry as it should be: the installation as typed.
    void installationAccepted(const pointing::Installation &installation);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void fill(const Installation &installation);
    void putTextsInLanguage();
    void describeColumns();
    void showNotice();
    void check();
    void showSky();
    void save();
    void pointAt(const TypedProblem &problem);
    void addRow(QTableWidget *table, std::size_t most, const std::vector<std::string> &texts,
                std::initializer_list<int> numberColumns, int editColumn);
    void removeRow(QTableWidget *table);
    void updateButtons();
    TypedInstallation typed() const;
    void fillSatelliteRows(const std::vector<TypedSatellite> &satellites);
    void setElements(int row, const std::optional<orbit::Elements> &elements);
    std::optional<orbit::Elements> elementsOf(int row) const;
    void showElementsAge(int row);
    void fitSatelliteColumns();
    void importElements();
    void joinElements(const std::string &file, const std::vector<orbit::Elements> &sets);

    std::unique_ptr<Ui::ZonesDialog> ui;
    Installation current_;
    TypedReading reading_;
    std::optional<Live> live_;
    std::vector<language::Both> fileProblems_;
    std::vector<orbit::Elements> elements_;       // the rows' elements, by the index their last cell keeps
    std::optional<language::Both> importReport_;  // what the last import did
};

} // namespace pointing

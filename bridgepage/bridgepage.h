// The bridge page in the program: served as the settings file keeps it (or,
// for one run, where "--web" says), its state fed from the program's live
// data, and the dialog "Strona dla mostka…" that turns it on and off. The
// server itself (service.h) is made only when the page is first served.
#pragma once

#include "bridgepage/service.h"
#include "bridgepage/statefeed.h"
#include "navigation/settingsfile.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

namespace navigation {
class Navigation;
}

namespace bridgepage {

class BridgePageDialog;

class BridgePage final : public QObject {
    Q_OBJECT
public:
    // The server is made with `make` (makeService, which the program links)
    // when the page is first served.
    BridgePage(navigation::Navigation &navigation, MakeService make, QObject *parent = nullptr);
    ~BridgePage() override;

    // At start-up, once the navigation has read the settings file: the page
    // as it keeps it, or served for this run at `forThisRun`; why it cannot
    // be served in a message box.
    void start(const std::optional<ListenAddress> &forThisRun);
    // The page as the dialog sets it, kept in the settings file: served (or
    // stopped) at once. Why it could not be served or kept, in words.
    std::optional<QString> apply(const navigation::BridgePageSettings &page);

    // What is served now: the settings, whether it listens, why not.
    const navigation::BridgePageSettings &page() const { return page_; }
    bool serving() const { return service_ && service_->listening(); }
    const std::optional<QString> &problem() const { return problem_; }
    // The addresses to type in a browser, with "?token=…" when there is one.
    QStringList pageAddresses() const;

    void showDialog();
    BridgePageDialog &dialog();
    Service *service() { return service_.get(); }

signals:
    // Served or stopped, or its addresses changed.
    void servingChanged();

private:
    void serve();

    navigation::Navigation &navigation_;
    MakeService make_;
    StateFeed feed_;
    navigation::BridgePageSettings page_;
    std::unique_ptr<Service> service_;
    std::optional<QString> problem_;
    std::unique_ptr<BridgePageDialog> dialog_;
};

// A new access code: 128 random bits from the system's source, as 32 hex digits.
std::string newToken();

} // namespace bridgepage

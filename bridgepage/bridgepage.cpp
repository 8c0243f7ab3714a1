#include "bridgepage/bridgepage.h"

#include "bridgepage/bridgepagedialog.h"
#include "language/translation.h"
#include "navigation/navigation.h"
#include "platform/form.h"
#include "platform/messageboxes.h"

#include <QRandomGenerator>

#include <cstdio>

namespace bridgepage {

BridgePage::BridgePage(navigation::Navigation &navigation, MakeService make, QObject *parent)
    : QObject(parent), navigation_(navigation), make_(make), feed_(navigation)
{
    connect(&feed_, &StateFeed::changed, this, [this] {
        if (service_)
            service_->stateChanged();
    });
    const auto followVoyage = [this] {
        if (voyage::VoyageWindow *window = navigation_.madeVoyageWindow())
            feed_.followVoyage(*window);
    };
    connect(&navigation, &navigation::Navigation::voyageWindowMade, this, followVoyage);
    followVoyage();
    navigation.setOpenBridgePage([this] { showDialog(); });
    // The server's own short pages, and the state's words, in the language
    // chosen now.
    if (platform::Form *main = platform::Form::mainWindow())
        connect(main, &platform::Form::languageChanged, this, [this] {
            if (service_) {
                service_->setLanguage(language::current());
                service_->stateChanged();
            }
        });
}

BridgePage::~BridgePage()
{
    dialog_.reset();
    service_.reset();
}

void BridgePage::start(const std::optional<ListenAddress> &forThisRun)
{
    page_ = navigation_.bridgePage();
    if (forThisRun) {
        page_.on = true;
        page_.listen = *forThisRun;
    }
    serve();
    // The port taken by another program, say: told once the main menu is up.
    if (problem_)
        QMetaObject::invokeMethod(this, [problem = *problem_] { platform::warningBox(problem); }, Qt::QueuedConnection);
}

std::optional<QString> BridgePage::apply(const navigation::BridgePageSettings &page)
{
    page_ = page;
    serve();
    const std::optional<QString> notKept = navigation_.setBridgePage(page);
    if (problem_ && notKept)
        return *problem_ + QStringLiteral("\n") + *notKept;
    return problem_ ? problem_ : notKept;
}

void BridgePage::serve()
{
    problem_.reset();
    if (!page_.on) {
        if (service_)
            service_->stop();
        emit servingChanged();
        return;
    }
    if (!service_) {
        std::string why;
        service_ = make_(why);
        if (!service_) {
            problem_ = language::fromUtf8(why);
            emit servingChanged();
            return;
        }
        service_->setState([this](double now) { return stateJson(feed_.state(now)); });
    }
    service_->setLanguage(language::current());
    service_->setToken(page_.token);
    service_->setCertificate(page_.certificate, page_.key);
    if (const auto why = service_->listen(page_.listen, language::current()))
        problem_ = language::fromUtf8(*why);
    emit servingChanged();
}

QStringList BridgePage::pageAddresses() const
{
    QStringList addresses;
    if (!serving())
        return addresses;
    for (const std::string &address : service_->pageAddresses())
        addresses << language::fromUtf8(address) +
                         (page_.token.empty() ? QString() : QStringLiteral("?token=") + language::fromUtf8(page_.token));
    return addresses;
}

BridgePageDialog &BridgePage::dialog()
{
    if (!dialog_)
        dialog_ = std::make_unique<BridgePageDialog>(*this);
    return *dialog_;
}

void BridgePage::showDialog() { dialog().showWindow(); }

std::string newToken()
{
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    std::string token;
    for (const quint32 word : words) {
        char digits[9];
        std::snprintf(digits, sizeof digits, "%08x", static_cast<unsigned>(word));
        token += digits;
    }
    return token;
}

} // namespace bridgepage

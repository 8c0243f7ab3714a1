/*
 * Edits a copy of the page settings in its controls; nothing chosen here takes effect until the
 * user applies it. The constructor makes the controls without text, connects them, then has them
 * named and filled from the BridgePage. Applying checks the address first and hands the settings
 * back whole. The status label is worked out separately, from the last refusal and the page's live
 * state, so it can be refreshed without touching what the user is editing.
 */
#include "bridgepage/bridgepagedialog.h"

#include "bridgepage/bridgepage.h"
#include "bridgepage/listen.h"
#include "language/translation.h"
#include "platform/handlers.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <variant>

namespace bridgepage {

BridgePageDialog::BridgePageDialog(BridgePage &page, QWidget *parent) : platform::Form(parent), page_(page)
{
    setObjectName(QStringLiteral("bridgePageDialog"));
    on_ = new QCheckBox(this);
    on_->setObjectName(QStringLiteral("bridgePageOn"));
    addressLabel_ = new QLabel(this);
    address_ = new QLineEdit(this);
    address_->setObjectName(QStringLiteral("bridgePageAddress"));
    addressLabel_->setBuddy(address_);
    addressHint_ = new QLabel(this);
    addressHint_->setWordWrap(true);
    useToken_ = new QCheckBox(this);
    useToken_->setObjectName(QStringLiteral("bridgePageUseToken"));
    token_ = new QLineEdit(this);
    token_->setObjectName(QStringLiteral("bridgePageToken"));
    token_->setReadOnly(true);
    newToken_ = new QPushButton(this);
    newToken_->setObjectName(QStringLiteral("bridgePageNewToken"));
    state_ = new QLabel(this);
    state_->setObjectName(QStringLiteral("bridgePageState"));
    state_->setWordWrap(true);
    state_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    tablet_ = new QLabel(this);
    tablet_->setWordWrap(true);
    apply_ = new QPushButton(this);
    apply_->setObjectName(QStringLiteral("bridgePageApply"));
    close_ = new QPushButton(this);
    close_->setObjectName(QStringLiteral("bridgePageClose"));

    auto *grid = new QGridLayout;
    grid->addWidget(on_, 0, 0, 1, 3);
    grid->addWidget(addressLabel_, 1, 0);
    grid->addWidget(address_, 1, 1, 1, 2);
    grid->addWidget(addressHint_, 2, 1, 1, 2);
    grid->addWidget(useToken_, 3, 0);
    grid->addWidget(token_, 3, 1);
    grid->addWidget(newToken_, 3, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(apply_);
    buttons->addWidget(close_);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(state_);
    layout->addWidget(tablet_);
    layout->addLayout(buttons);
    setMinimumWidth(520);
    setCentredOnFirstShow();
    setDefaultButton(apply_);
    setCancelButton(close_);

    connect(apply_, &QPushButton::clicked, this, platform::guarded([this] { apply(); }));
    connect(close_, &QPushButton::clicked, this, [this] { hideWindow(); });
    // The new code counts only once applied; until then the page goes on with the old one.
    connect(newToken_, &QPushButton::clicked, this, [this] {
        token_->setText(QString::fromStdString(newToken()));
        useToken_->setChecked(true);
    });
    // Ticking the box with an empty field makes a code at once, so the box is not left ticked with
    // no code. Unticking leaves the text in the field, so ticking again brings back the same code.
    connect(useToken_, &QCheckBox::toggled, this, [this](bool use) {
        if (use && token_->text().isEmpty())
            token_->setText(QString::fromStdString(newToken()));
        token_->setEnabled(use);
        newToken_->setEnabled(use);
    });
    // Only the status follows the page: refilling the controls here would wipe out edits not yet
    // applied.
    connect(&page_, &BridgePage::servingChanged, this, [this] { showState(); });
    connect(this, &platform::Form::languageChanged, this, [this] {
        nameControls();
        showState();
    });
    nameControls();
    showPage();
}

BridgePageDialog::~BridgePageDialog() = default;

void BridgePageDialog::nameControls()
{
    setWindowTitle(tr("Strona dla mostka"));
    on_->setText(tr("&Udostępniaj stronę dla mostka (tylko do odczytu)"));
    addressLabel_->setText(tr("&Adres i port:"));
    addressHint_->setText(tr("127.0.0.1:PORT – tylko ten komputer; 0.0.0.0:PORT – każdy adres komputera (tablet "
                             "w sieci statku); albo adres jednej karty sieciowej."));
    useToken_->setText(tr("Kod &dostępu:"));
    newToken_->setText(tr("&Nowy kod"));
    tablet_->setText(tr("Na tablecie: połącz go z tą samą siecią co ten komputer i wpisz w przeglądarce jeden z "
                        "adresów powyżej. Gdy Windows zapyta o zaporę, zezwól tylko dla sieci prywatnych."));
    apply_->setText(tr("&Zastosuj"));
    close_->setText(tr("Zam&knij"));
}

void BridgePageDialog::showPage()
{
    const navigation::BridgePageSettings &page = page_.page();
    on_->setChecked(page.on);
    address_->setText(QString::fromStdString(page.listen.text()));
    // Set before the box is ticked, so the toggled handler finds the field filled and makes no
    // code of its own.
    token_->setText(QString::fromStdString(page.token));
    useToken_->setChecked(!page.token.empty());
    // A box that keeps its old value sends no toggled signal, so with no code the handler does not
    // run and these two have to be disabled here.
    token_->setEnabled(!page.token.empty());
    newToken_->setEnabled(!page.token.empty());
    showState();
}

// The first that applies wins: the refusal from the last apply(), the page's own problem, the
// addresses served, and otherwise the text for a page turned off.
void BridgePageDialog::showState()
{
    QString text;
    if (problem_) {
        text = *problem_;
    } else if (page_.problem()) {
        text = *page_.problem();
    } else if (page_.serving()) {
        const QStringList addresses = page_.pageAddresses();
        text = addresses.isEmpty() ? tr("Strona działa, ale komputer nie ma teraz adresu IPv4 w sieci.")
                                   : tr("Strona działa. Adresy do wpisania w przeglądarce:") +
                                         QStringLiteral("\n") + addresses.join(QStringLiteral("\n"));
    } else {
        text = tr("Strona wyłączona.");
    }
    state_->setText(text);
}

void BridgePageDialog::apply()
{
    // Cleared first, so that a servingChanged arriving while the page is being applied does not
    // show the previous refusal.
    problem_.reset();
    auto parsed = parseListen(address_->text().trimmed().toStdString(), language::current());
    // A string in the variant is the reason the address was refused; the page and its kept
    // settings stay as they were.
    if (auto *why = std::get_if<std::string>(&parsed)) {
        problem_ = language::fromUtf8(*why);
        showState();
        address_->setFocus();
        return;
    }
    navigation::BridgePageSettings page = page_.page();  // the certificate's files kept as they are
    page.on = on_->isChecked();
    page.listen = std::get<ListenAddress>(parsed);
    // An empty code stands for no code, the way showPage() reads it; the field itself keeps its
    // text.
    page.token = useToken_->isChecked() ? token_->text().toStdString() : std::string();
    address_->setText(QString::fromStdString(page.listen.text()));
    problem_ = page_.apply(page);
    showState();
}

} // namespace bridgepage

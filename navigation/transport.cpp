#include "navigation/transport.h"

#include "navigation/filereplay.h"
#include "navigation/texts.h"

#include <QTimer>

namespace navigation {

namespace {

Connections &connections()
{
    static Connections set;
    return set;
}

class UnavailableTransport final : public Transport {
public:
    UnavailableTransport(Said reason, QObject *parent) : Transport(parent), reason_(std::move(reason)) {}
    void open() override
    {
        QTimer::singleShot(0, this, [this] {
            if (!closed_)
                emit failed(reason_);
        });
    }
    void close() override { closed_ = true; }

private:
    Said reason_;
    bool closed_ = false;
};

} // namespace

void setConnections(const Connections &set) { connections() = set; }

QStringList serialPorts() { return connections().serialPorts ? connections().serialPorts() : QStringList(); }

Transport *unavailableTransport(const Said &reason, QObject *parent) { return new UnavailableTransport(reason, parent); }

Transport *makeTransport(const Source &source, QObject *parent)
{
    if (source.kind == SourceKind::File)
        return new FileReplay(fromUtf8(source.path), parent);
    if (Transport *made = connections().make ? connections().make(source, parent) : nullptr)
        return made;
    return unavailableTransport(Said([] {
                                    return Transport::tr("ten program nie ma połączeń szeregowych ani sieciowych");
                                }),
                                parent);
}

} // namespace navigation

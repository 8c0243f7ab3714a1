// The bridge page's state gathered from the program: the live judgement
// (navigation::LivePointing), the link's newest fix and heading and their
// freshness, Signal K's environment.mode, and the voyage plan's next hand-over and next stretch without a
// satellite once a plan is worked out. changed() when any of it changes,
// also when the fix or the heading goes stale with nothing newer.
#pragma once

#include "bridgepage/state.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

namespace navigation {
class Navigation;
}
namespace voyage {
struct AheadResult;
class VoyageWindow;
} // namespace voyage

namespace bridgepage {

class StateFeed final : public QObject {
    Q_OBJECT
public:
    explicit StateFeed(navigation::Navigation &navigation, QObject *parent = nullptr);

    // The state at `now` (unix seconds), in the windows' language.
    BridgeState state(double now) const;
    // The voyage plan's window, once it is made: its plans are followed.
    void followVoyage(voyage::VoyageWindow &window);

signals:
    void changed();

private:
    navigation::Navigation &navigation_;
    QPointer<voyage::VoyageWindow> voyage_;
    QTimer fixStale_, headingStale_;
};

// The next hand-over and the next stretch without a satellite after `now`
// (unix seconds) in a plan's look-ahead; the places said with `where`.
VoyageState voyageAhead(const voyage::AheadResult &ahead, double now, language::Language language,
                        const std::string &separator);

} // namespace bridgepage

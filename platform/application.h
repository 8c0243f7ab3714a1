// Start-up settings that every window depends on.
#pragma once

class QApplication;

namespace platform {

// The title, the program icon, the font faces standing in for missing ones,
// and no implicit quit when the last window hides: only "end the program"
// ends it.
void prepareApplication(QApplication &application);

} // namespace platform

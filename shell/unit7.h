// The POR ocean region screen.
#pragma once

#include "shell/regionscreen.h"

class TForm7 final : public RegionScreen {
    Q_OBJECT
public:
    explicit TForm7(QWidget *parent = nullptr) : RegionScreen(shell::RegionId::Por, parent) {}
};

extern TForm7 *Form7;

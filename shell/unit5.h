// The AOR-W ocean region screen.
#pragma once

#include "shell/regionscreen.h"

class TForm5 final : public RegionScreen {
    Q_OBJECT
public:
    explicit TForm5(QWidget *parent = nullptr) : RegionScreen(shell::RegionId::AorW, parent) {}
};

extern TForm5 *Form5;

// The AOR-E ocean region screen.
#pragma once

#include "shell/regionscreen.h"

class TForm2 final : public RegionScreen {
    Q_OBJECT
public:
    explicit TForm2(QWidget *parent = nullptr) : RegionScreen(shell::RegionId::AorE, parent) {}
};

extern TForm2 *Form2;

// The IOR ocean region screen.
#pragma once

#include "shell/regionscreen.h"

class TForm6 final : public RegionScreen {
    Q_OBJECT
public:
    explicit TForm6(QWidget *parent = nullptr) : RegionScreen(shell::RegionId::Ior, parent) {}
};

extern TForm6 *Form6;

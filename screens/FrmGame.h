#pragma once

#include "platform/Form.h"

namespace screens {

class ProgramWindows;

class FrmGame final : public platform::Form {
public:
    explicit FrmGame(ProgramWindows& windows);

private:
    ProgramWindows& windows_;
};

} // namespace screens

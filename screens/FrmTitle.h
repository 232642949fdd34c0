#pragma once

#include "platform/Form.h"

namespace screens {

class ProgramWindows;

class FrmTitle final : public platform::Form {
public:
    explicit FrmTitle(ProgramWindows& windows);

private:
    ProgramWindows& windows_;
};

} // namespace screens

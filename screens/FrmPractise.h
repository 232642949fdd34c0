#pragma once

#include "platform/Form.h"

namespace screens {

class ProgramWindows;

class FrmPractise final : public platform::Form {
public:
    explicit FrmPractise(ProgramWindows& windows);

private:
    ProgramWindows& windows_;
};

} // namespace screens

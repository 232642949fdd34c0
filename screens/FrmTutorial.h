#pragma once

#include "platform/Form.h"

namespace screens {

class ProgramWindows;

class FrmTutorial final : public platform::Form {
public:
    explicit FrmTutorial(ProgramWindows& windows);

private:
    ProgramWindows& windows_;
};

} // namespace screens

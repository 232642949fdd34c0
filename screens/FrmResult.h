#pragma once

#include "platform/Form.h"

namespace screens {

class ProgramWindows;

class FrmResult final : public platform::Form {
public:
    explicit FrmResult(ProgramWindows& windows);

private:
    ProgramWindows& windows_;
};

} // namespace screens

#pragma once

#include "platform/toolkit/Form.h"
#include "platform/toolkit/PictureBox.h"
#include "platform/toolkit/PictureHolder.h"

#include <array>
#include <cstdint>
#include <memory>

namespace screens {

class ProgramWindows;

// The tutorial: seven full-window picture pages. Any key that types a character and any mouse
// press turns to the next page through a transition chosen at random; Esc, or a turn on the last
// page, goes back to the title menu, and the window unloads itself. On the first page a press on
// the mascot's name shows a hidden farewell message instead.
class FrmTutorial final : public platform::Form {
public:
    static constexpr int PageCount = 7;
    static constexpr std::int16_t LastPage = PageCount - 1;

    explicit FrmTutorial(ProgramWindows& windows);

    // The page shown, 0 to 6.
    std::int16_t PageNo = 0;

    // The page shown; it covers the whole window, so presses reach the window through it.
    platform::PictureBox PicSrc{*this};
    // The next page, the source of the page transition; never shown.
    platform::PictureBox PicDst{*this};
    // The seven pages, hidden.
    platform::PictureHolder& ImgTutorial(int Index) { return *pages_.at(static_cast<std::size_t>(Index)); }

    void OnLoad() override;
    void OnActivate() override;
    void OnKeyPress(std::int16_t KeyAscii) override;
    // The page turn, the window's own click.
    void Click();

private:
    void PicSrcMouseDown(int Button, int Shift, float X, float Y);
    void PicDstMouseDown(int Button, int Shift, float X, float Y);

    ProgramWindows& windows_;
    std::array<std::unique_ptr<platform::PictureHolder>, PageCount> pages_;
};

} // namespace screens

#pragma once

#include "platform/toolkit/Color.h"
#include "platform/toolkit/Form.h"
#include "platform/toolkit/PictureBox.h"

#include <array>
#include <cstddef>
#include <utility>

namespace screens {

namespace detail {
template <class Control, std::size_t... I>
std::array<Control, sizeof...(I)> MakeEach(platform::Form& owner, std::index_sequence<I...>)
{
    return {{(static_cast<void>(I), Control{owner})...}};
}
} // namespace detail

// An array of controls of one window, made in index order, each owned by the window.
template <class Control, std::size_t N> std::array<Control, N> MakeControls(platform::Form& owner)
{
    return detail::MakeEach<Control>(owner, std::make_index_sequence<N>{});
}

// A hidden box that serves as a sprite, a mask or a background save: it draws and is read only
// through its persistent image, since a hidden box without one draws and reads nothing.
inline void DesignHiddenBox(platform::PictureBox& box, int width, int height, platform::Color backColor,
                            platform::Picture picture = {})
{
    box.Design(0, 0, width, height);
    box.SetVisible(false);
    box.ScaleMode = platform::ScaleMode::Pixels;
    box.SetBackColor(backColor);
    box.SetAutoRedraw(true);
    if (picture) {
        box.SetPicture(std::move(picture));
    }
}

} // namespace screens

/*
 * Builds a keypad window without a display and lets tests press digits and read the result back
 * from pixels. The constructor makes the squares and pictures and shows the form, then SetUp hands
 * them to the engine before each test body. Tests drive the engine through Press and check squares
 * with PictureOnKey and TextOnKey, which turn a key digit into a square index and decode that
 * square's image.
 */
#pragma once

#include "CodeUnitPatternRenderer.h"

#include "engine/VantuKey.h"
#include "platform/toolkit/Application.h"
#include "platform/toolkit/Form.h"
#include "platform/toolkit/PictureBox.h"
#include "platform/headless/HeadlessRun.h"
#include "platform/headless/HeadlessVideo.h"
#include "platform/headless/VirtualClock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// A headless window with nine 32 x 32 keypad squares that keep their drawing, the 90 keypad
// pictures and the "0" key picture, each picture one colour that tells its entry number, and an
// engine initialised with them and reset.
class KeypadFixture : public ::testing::Test {
protected:
    static constexpr int SquareSize = 32;
    static constexpr platform::Color Blank = platform::Rgb(255, 255, 255);
    static constexpr platform::Color Ink = platform::Rgb(0, 0, 0);
    static constexpr int NoPicture = -1;
    // The keypad loop makes entries 10 * g + q with q up to 8, so 9 is free and the "0" key
    // picture cannot be mistaken for a keypad one.
    static constexpr int ZeroKeyEntry = 9;

    KeypadFixture()
    {
        form.Design(200, 200);
        for (int q = 0; q < 9; ++q) {
            squares.push_back(MakeBox(q % 3 * 40, q / 3 * 40));
        }
        // The position in the vector is 9 * g + q, but the colour tells 10 * g + q: g = 2, q = 3
        // is stored at 21 and reads back as 23.
        for (int g = 0; g <= 9; ++g) {
            for (int q = 0; q < 9; ++q) {
                keypadPictures.push_back(PictureOfEntry(10 * g + q));
            }
        }
        zeroKeyPicture.push_back(PictureOfEntry(ZeroKeyEntry));
        form.Show();
        app.RunPending();
    }

    void SetUp() override
    {
        // ASSERT_EQ returns from the function on failure, which a constructor does not allow, so
        // this check stands in SetUp.
        ASSERT_EQ(engine.Initialize(SquarePointers(), zeroKeyPicture, keypadPictures), engine::VantuKey::True);
        engine.Reset();
    }

    std::unique_ptr<platform::PictureBox> MakeBox(int left, int top)
    {
        auto box = std::make_unique<platform::PictureBox>(form);
        box->Design(left, top, SquareSize, SquareSize);
        box->SetAutoRedraw(true);
        box->SetBackColor(Blank);
        box->SetForeColor(Ink);
        return box;
    }

    // Green carries the entry, at most 98; red 10 and blue 200 mark the colour as a picture's.
    static platform::Color ColorOfEntry(int entry) { return platform::Rgb(10, static_cast<std::uint8_t>(entry), 200); }

    static platform::Picture PictureOfEntry(int entry)
    {
        return platform::MakePicture(platform::Surface(SquareSize, SquareSize, ColorOfEntry(entry)));
    }

    std::vector<platform::PictureBox*> SquarePointers() const
    {
        std::vector<platform::PictureBox*> pointers;
        for (const auto& square : squares) {
            pointers.push_back(square.get());
        }
        return pointers;
    }

    // The entry number of the picture a box shows (read where no text is drawn), or NoPicture.
    static int PictureOn(const platform::PictureBox& box)
    {
        const platform::Color corner = box.Image()->At(SquareSize - 1, SquareSize - 1);
        if (platform::RedOf(corner) == 10 && platform::BlueOf(corner) == 200) {
            return platform::GreenOf(corner);
        }
        // -2 means a colour that is neither a picture's nor the background, so it matches no entry
        // and not NoPicture.
        return corner == box.BackColor() ? NoPicture : -2;
    }
    static std::u16string TextOn(const platform::PictureBox& box)
    {
        return CodeUnitPatternRenderer::ReadCodeUnit(*box.Image(), 0, 0, box.ForeColor());
    }

    // Keys 1 to 9 only. Squares count from the top left, while keys 7 8 9 form the top row: key 7
    // gives 0, key 5 gives 4, key 1 gives 6.
    static int SquareOfKey(int key) { return 6 - 3 * ((key - 1) / 3) + (key - 1) % 3; }
    std::u16string TextOnKey(int key) const { return TextOn(*squares[SquareOfKey(key)]); }
    int PictureOnKey(int key) const { return PictureOn(*squares[SquareOfKey(key)]); }

    // Presses each digit of a text; returns what the last key returned.
    std::u16string Press(const std::string& digits)
    {
        std::u16string result;
        for (const char digit : digits) {
            result = engine.KeyPress(static_cast<std::int16_t>(digit - '0'));
        }
        return result;
    }

    // Members are built in this order and destroyed in reverse: app needs the three above it, form
    // needs app, and the squares go before their form.
    platform::HeadlessVideo video;
    platform::VirtualClock clock;
    CodeUnitPatternRenderer text;
    platform::Application app{video, clock, text};
    platform::Form form{app, platform::ScaleMode::Pixels};
    std::vector<std::unique_ptr<platform::PictureBox>> squares;
    std::vector<platform::Picture> keypadPictures;
    std::vector<platform::Picture> zeroKeyPicture;
    engine::VantuKey engine;
};

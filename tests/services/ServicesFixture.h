#pragma once

#include "services/LiveSettings.h"
#include "services/ModuleValues.h"

#include "platform/toolkit/Application.h"
#include "platform/toolkit/TextRenderer.h"
#include "platform/audio/MusicDevice.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/headless/HeadlessRun.h"
#include "platform/headless/HeadlessVideo.h"
#include "platform/headless/VirtualClock.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

// The four captions of the setup window, as a test sets them.
struct FakeLiveSettings final : services::LiveSettings {
    std::u16string GameTime = u"180";
    std::u16string Bgm = u"ON";
    std::u16string Sfx = u"ON";
    std::u16string FontName = u"SYSTEM";

    const std::u16string& GameTimeCaption() const override { return GameTime; }
    const std::u16string& BgmCaption() const override { return Bgm; }
    const std::u16string& SfxCaption() const override { return Sfx; }
    const std::u16string& FontNameCaption() const override { return FontName; }
};

struct RecordingSoundPlayer final : platform::SoundPlayer {
    std::vector<std::string> Played;
    void PlayFile(const std::string& path) override { Played.push_back(path); }
};

// Writes down every command; answers the status queries from Answers.
struct RecordingMusicDevice final : platform::MusicDevice {
    std::vector<std::string> Commands;
    std::map<std::string, std::string> Answers;

    int SendCommand(std::string_view command, char* answer, std::size_t answerSize) override
    {
        Commands.emplace_back(command);
        if (answer != nullptr && answerSize > 0) {
            const auto found = Answers.find(std::string(command));
            const std::string text = found == Answers.end() ? "" : found->second;
            const std::size_t n = std::min(text.size(), answerSize - 1);
            text.copy(answer, n);
            answer[n] = '\0';
        }
        return 0;
    }
};

// Paints each code unit as a filled block of a cell 12 x 16 pixels, and ideographic and plain
// spaces as nothing; remembers how many units the last call drew. Its installed fonts are the
// names a test gives it; a test can also say that none of them has the Chinese characters.
class BlockTextRenderer final : public platform::TextRenderer {
public:
    static constexpr int CellWidth = 12;
    static constexpr int CellHeight = 16;

    void DrawText(platform::Surface& target, const platform::Rect& clip, int x, int y, std::u16string_view text,
                  const platform::Font&, platform::Color color, float) override
    {
        LastCount = text.size();
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == u' ' || text[i] == u'\u3000') {
                continue;
            }
            const platform::Rect glyph{x + static_cast<int>(i) * CellWidth + 1, y + 1, CellWidth - 2, CellHeight - 2};
            target.FillRect(glyph.Intersect(clip), color);
        }
    }
    platform::Rect MeasureText(std::u16string_view text, const platform::Font&, float) override
    {
        return {0, 0, static_cast<int>(text.size()) * CellWidth, CellHeight};
    }
    std::vector<std::u16string> InstalledFontNames() override { return InstalledFonts; }
    bool HasFontCovering(std::u16string_view text) override
    {
        AskedToCover = text;
        return ChineseFontInstalled;
    }

    std::size_t LastCount = 0;
    std::vector<std::u16string> InstalledFonts;
    bool ChineseFontInstalled = true;
    std::u16string AskedToCover;
};

// A folder of its own for each test, removed afterwards.
class TemporaryFolder {
public:
    TemporaryFolder()
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("dravik-") + info->test_suite_name() + "-" + info->name();
        for (char& c : name) {
            if (c == '/') {
                c = '_';
            }
        }
        // The process number keeps apart runs of the same test made at the same time elsewhere.
        path_ = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TemporaryFolder()
    {
        std::error_code error;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                     error);
        std::filesystem::remove_all(path_, error);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    // The folder as the services take it, ending in "/".
    std::string Path() const { return path_.string() + "/"; }
    std::string File(const std::string& name) const { return Path() + name; }

    void Write(const std::string& name, const std::string& bytes) const
    {
        std::filesystem::create_directories(std::filesystem::path(File(name)).parent_path());
        std::ofstream(File(name), std::ios::binary) << bytes;
    }
    std::string Read(const std::string& name) const
    {
        std::ifstream in(File(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    bool Exists(const std::string& name) const { return std::filesystem::exists(File(name)); }

private:
    std::filesystem::path path_;
};

// Whether this test run may write where it is not allowed to (as the superuser can), so that
// tests of read-only files and folders cannot show anything.
inline bool WritesIgnorePermissions(const TemporaryFolder& folder)
{
    const std::string probe = folder.File("locked-probe");
    std::filesystem::create_directories(probe);
    std::filesystem::permissions(probe, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const bool written = static_cast<bool>(std::ofstream(probe + "/x"));
    std::filesystem::permissions(probe, std::filesystem::perms::owner_all);
    std::filesystem::remove_all(probe);
    return written;
}

// A headless toolkit with a virtual clock, the block-painting text renderer and the module's
// values with fake live settings.
class ServicesFixture : public ::testing::Test {
protected:
    explicit ServicesFixture(platform::ScreenMetrics metrics = {1024, 768, 15.0f}) : video(metrics)
    {
        values.ScaleFactor = metrics.TwipsPerPixel / 15.0f;
        values.Live = &live;
    }

    void Run() { app.RunPending(); }
    void Advance(std::int64_t ms) { platform::AdvanceAndRun(app, clock, ms); }
    platform::Color Pixel(int x, int y) const { return app.Screen().At(x, y); }

    platform::HeadlessVideo video;
    platform::VirtualClock clock;
    BlockTextRenderer text;
    platform::Application app{video, clock, text};
    FakeLiveSettings live;
    services::ModuleValues values;
};

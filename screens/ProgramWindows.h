#pragma once

#include "platform/toolkit/Application.h"

#include <memory>
#include <string>

namespace services {
class SharedModule;
}

namespace screens {

class FrmSetup;
class FrmClipArt;
class FrmTitle;
class FrmTutorial;
class FrmPractise;
class FrmGame;
class FrmResult;

// What the start-up asks of the system, found by main before the first window loads.
struct StartupFacts {
    // The program's folder, ending in "/".
    std::string ProgramFolder;
    // Another instance of the program holds its mark.
    bool PreviousInstanceRunning = false;
};

// The program's seven windows. Each is made at its first use, so that a timer of its design
// cannot tick before the window exists; they live until the program ends. The tutorial alone is
// unloaded when it is left, and is made anew at its next use, so that its Load lays out a window
// as designed and not one that an earlier Load had already scaled.
class ProgramWindows {
public:
    ProgramWindows(platform::Application& app, services::SharedModule& module, StartupFacts facts);
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    platform::Application& App() const { return app_; }
    services::SharedModule& Module() const { return module_; }
    const StartupFacts& Facts() const { return facts_; }

    FrmSetup& Setup();
    FrmClipArt& ClipArt();
    FrmTitle& Title();
    FrmTutorial& Tutorial();
    FrmPractise& Practise();
    FrmGame& Game();
    FrmResult& Result();

    // Whether a window has been made yet (tests, and the start-up's "only when its picture exists").
    bool HasTitle() const { return title_ != nullptr; }
    bool HasResult() const { return result_ != nullptr; }

    // The tutorial has unloaded itself: the next use makes it anew.
    void TutorialUnloaded() { tutorialUnloaded_ = true; }

private:
    platform::Application& app_;
    services::SharedModule& module_;
    StartupFacts facts_;
    std::unique_ptr<FrmSetup> setup_;
    std::unique_ptr<FrmClipArt> clipArt_;
    std::unique_ptr<FrmTitle> title_;
    std::unique_ptr<FrmTutorial> tutorial_;
    std::unique_ptr<FrmPractise> practise_;
    std::unique_ptr<FrmGame> game_;
    std::unique_ptr<FrmResult> result_;
    bool tutorialUnloaded_ = false;
};

} // namespace screens

/*
 * Hands out one shared instance of each window, building it when its accessor is first called, and
 * destroys them all in a fixed order. The tutorial's accessor first discards an instance marked as
 * unloaded.
 */
#include "screens/ProgramWindows.h"

#include "screens/FrmClipArt.h"
#include "screens/FrmGame.h"
#include "screens/FrmPractise.h"
#include "screens/FrmResult.h"
#include "screens/FrmSetup.h"
#include "screens/FrmTitle.h"
#include "screens/FrmTutorial.h"

#include "services/SharedModule.h"

namespace screens {

namespace {

// The pointer is filled only after the constructor returns, so a window's constructor must not ask
// for that same window: it would start building another.
template <class Window> Window& MadeAtFirstUse(std::unique_ptr<Window>& window, ProgramWindows& windows)
{
    if (!window) {
        window = std::make_unique<Window>(windows);
    }
    return *window;
}

} // namespace

ProgramWindows::ProgramWindows(platform::Application& app, services::SharedModule& module, StartupFacts facts)
    : app_(app), module_(module), facts_(std::move(facts))
{
}

// The windows go in the reverse order of their making's dependencies: the setup window, which
// holds the live settings and the music timer, last.
ProgramWindows::~ProgramWindows()
{
    tutorial_.reset();
    result_.reset();
    game_.reset();
    practise_.reset();
    title_.reset();
    clipArt_.reset();
    setup_.reset();
}

FrmSetup& ProgramWindows::Setup() { return MadeAtFirstUse(setup_, *this); }
FrmClipArt& ProgramWindows::ClipArt() { return MadeAtFirstUse(clipArt_, *this); }
FrmTitle& ProgramWindows::Title() { return MadeAtFirstUse(title_, *this); }
FrmPractise& ProgramWindows::Practise() { return MadeAtFirstUse(practise_, *this); }
FrmGame& ProgramWindows::Game() { return MadeAtFirstUse(game_, *this); }
FrmResult& ProgramWindows::Result() { return MadeAtFirstUse(result_, *this); }

FrmTutorial& ProgramWindows::Tutorial()
{
    // The tutorial sets this flag from inside its own click handler, so deletion waits until here.
    // References obtained before the unload dangle after this reset.
    if (tutorialUnloaded_) {
        tutorial_.reset();
        tutorialUnloaded_ = false;
    }
    return MadeAtFirstUse(tutorial_, *this);
}

} // namespace screens

/*
 * Shows a half-dark veil with a header image over the game, starts a puzzle-building job once the
 * fade-in is over, and hands its result back on the game thread. Show opens the overlay and claims
 * Escape; Draw starts the work after a frame with the fade-in finished; Logic then polls each tick
 * and either cancels on Escape or takes the result when it is due. Four flags carry the state:
 * Active (showing), HasGenerated (work started or given up), Settled (result taken or cancelled)
 * and EscapeClaimed, with the saved game setting. Hide only starts the fade-out, and Active drops
 * when it ends. A job that is not taken is abandoned, never waited for.
 */
#include "puzzle/generate_screen.h"

#include "platform/clock.h"
#include "platform/render.h"
#include "puzzle/generation_job.h"
#include "shell/game.h"
#include "toolkit/animation.h"
#include "toolkit/game_image.h"
#include "toolkit/globals.h"
#include "toolkit/mouse_pointer.h"
#include "toolkit/toolkit_globals.h"

// The single overlay instance, created during static initialisation and shared as a shared_ptr so
// weak_from_this works for it.
std::shared_ptr<QLGenerateScreen> GenerateScreen = std::make_shared<QLGenerateScreen>();

namespace {
// The veil's alpha once fully shown; both fades scale it between zero and this value.
constexpr float VeilDarkness = 0.5f;

bool Running(const std::shared_ptr<TAnimation>& animation) {
    return animation && animation->Active != 0;
}
} // namespace

// An unfinished job is abandoned so destroying the screen never blocks on the worker.
QLGenerateScreen::~QLGenerateScreen() {
    DropJob();
}

// Escape is handed back before the flags are cleared, so a reload never leaves the game's setting
// forced. Both fades are rebuilt at FadeLengthMs.
void QLGenerateScreen::Load() {
    DropJob();
    ReleaseEscape();
    FadeIn = TAnimation::Create(FadeLengthMs, 0, 0, 0, 0);
    FadeOut = TAnimation::Create(FadeLengthMs, 0, 0, 0, 0);
    Active = false;
    HasGenerated = false;
    Settled = false;
}

void QLGenerateScreen::Show() {
    if (!FadeIn) {
        Load();
    }
    Active = true;
    Settled = false;
    // With no mouse object this counts as shown, so Hide never tries to turn a pointer off.
    MouseState = !Game.Mouse || Game.Mouse->Active != 0;
    // The counter is zeroed so a repeated Show fades in from the start again.
    FadeIn->Counter = 0;
    FadeIn->Start();
    // Escape is the overlay's while it works: it cancels instead of leaving the screen.
    if (!EscapeClaimed) {
        // Saved only on the first claim; a second Show would otherwise save the forced 1 as the
        // value to restore.
        SavedIgnoreEscapeKey = Game.IgnoreEscapeKey;
        Game.IgnoreEscapeKey = 1;
        EscapeClaimed = true;
    }
}

void QLGenerateScreen::Hide() {
    if (!FadeIn) {
        Load();
    }
    // The pointer is put back to hidden only if it was hidden when the overlay appeared.
    if (!MouseState && Game.Mouse) {
        Game.Mouse->Off();
    }
    // A hide during the fade-in fades out from the point the fade-in had reached.
    const float reached =
        FadeIn->Active ? FadeIn->Length[FadeIn->CurrentPhase] - FadeIn->Counter : FadeIn->Length[0];
    FadeOut->Start();
    FadeOut->Counter = reached;
    // With the fade-in stopped, both alpha functions follow the fade-out from here on.
    FadeIn->Stop();
}

void QLGenerateScreen::Logic() {
    if (!Active) {
        return;
    }
    // Held: the caller's functions may replace the global overlay.
    std::shared_ptr<TScreen> keepAlive = weak_from_this().lock();
    if (FadeIn) {
        FadeIn->Manage();
    }
    // The overlay stops being active only once the fade-out has run out, so it stays on screen
    // while it fades.
    if (FadeOut && FadeOut->Manage() != 0 && FadeOut->Active == 0) {
        Active = false;
    }
    if (Working()) {
        // Escape is checked first, so a result that falls due on the same tick is cancelled rather
        // than taken.
        if (GameKeyHit(VK::Escape)) {
            Cancel();
        } else if (HasGenerated && ResultDue()) {
            TakeResult();
        }
    }
    if (!Running(FadeOut)) {
        TScreen::Logic();
    }
}

// The fade-in is checked first. With neither fade running, the veil stays at VeilDarkness.
float QLGenerateScreen::VeilAlpha() const {
    if (Running(FadeIn)) {
        return VeilDarkness * FadeIn->GetRatioInvSine();
    }
    if (Running(FadeOut)) {
        return VeilDarkness * FadeOut->GetRatioSine();
    }
    return VeilDarkness;
}

// Unlike the veil, the fade-out is checked first here. With neither fade running, the header is
// fully opaque.
float QLGenerateScreen::HeaderAlpha() const {
    if (Running(FadeOut)) {
        return FadeOut->GetRatio();
    }
    if (Running(FadeIn)) {
        return FadeIn->GetRatioInv();
    }
    return 1;
}

void QLGenerateScreen::Draw() {
    if (!Active) {
        return;
    }
    // A black rectangle over the whole screen forms the veil. The colour is then reset to white so
    // the header keeps its own colours.
    platform::SetBlend(platform::Blend::Alpha);
    platform::SetColor(0, 0, 0);
    platform::SetAlpha(VeilAlpha());
    platform::DrawRect(0, 0, ScreenWidth, ScreenHeight);
    platform::SetColor(255, 255, 255);
    platform::SetAlpha(HeaderAlpha());
    if (ImageBank) {
        if (auto header = ImageBank->Find(HeaderImage)) {
            // The bank's images are centred on their handle.
            header->Draw(ScreenWidth / 2.0f, ScreenHeight / 2.0f);
        }
    }
    // Alpha goes back to 1 so later drawing is not faded.
    platform::SetAlpha(1);
    // Started from Draw so the work begins only after a frame showing the finished fade-in.
    // HasGenerated makes this happen once.
    if (!Running(FadeIn) && !HasGenerated && Working()) {
        RunGenerateFunction();
    }
}

void QLGenerateScreen::RunGenerateFunction() {
    // Held for the same reason as in Logic: GenerateFunction may replace the global overlay.
    std::shared_ptr<TScreen> keepAlive = weak_from_this().lock();
    HasGenerated = true;
    // This time stamp drives the scripted-run delay in ResultDue.
    StartedAt = platform::MilliSecs();
    // No function, or a null job, leaves Job empty, which ResultDue treats as due at once.
    Job = GenerateFunction ? GenerateFunction() : nullptr;
}

// In a scripted run with StartedAt 1000, virtual time 1159 is not yet due and 1160 is.
// TakeResult's Wait then blocks until the worker ends.
bool QLGenerateScreen::ResultDue() const {
    if (!Job) {
        return true;
    }
    if (platform::VirtualClockActive()) {
        return platform::MilliSecs() - StartedAt >= ScriptedResultDelayMs;
    }
    return Job->Finished();
}

void QLGenerateScreen::TakeResult() {
    // With no job, FinishFunction receives 0. Wait joins the worker.
    const int result = Job ? Job->Wait() : 0;
    // Settled before the callback, so Working is already false and Escape is the game's again
    // while FinishFunction runs.
    Settle();
    if (FinishFunction) {
        FinishFunction(result);
    }
    Job.reset();
    if (Game.Mouse) {
        Game.Mouse->On();
    }
    // Waiting for the worker may have taken a while; that time is not caught up in logic ticks.
    Game.FixedRateLogic.Init();
}

// Does nothing once the result is taken or the overlay is inactive. The job is abandoned, not
// joined, so Escape never stalls the game thread. CancelFunction runs last, after the overlay has
// started hiding.
void QLGenerateScreen::Cancel() {
    if (!Working()) {
        return;
    }
    HasGenerated = true; // nothing starts any more
    DropJob();
    Settle();
    Hide();
    if (Game.Mouse) {
        Game.Mouse->On();
    }
    if (CancelFunction) {
        CancelFunction();
    }
}

void QLGenerateScreen::Settle() {
    Settled = true;
    ReleaseEscape();
}

// Restores only while claimed, so calls from Load, Settle and Cancel restore the saved value once.
void QLGenerateScreen::ReleaseEscape() {
    if (EscapeClaimed) {
        Game.IgnoreEscapeKey = SavedIgnoreEscapeKey;
        EscapeClaimed = false;
    }
}

void QLGenerateScreen::DropJob() {
    if (Job) {
        // Abandon cancels the job and leaves the joining to later calls, so the game thread does
        // not wait here.
        TGenerationJob::Abandon(std::move(Job));
        Job.reset();
    }
}

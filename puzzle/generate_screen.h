#pragma once
// The busy overlay shown while a puzzle is generated: it darkens the screen and shows
// "generating". Once a frame with the overlay fully shown has been drawn it starts the work, which
// runs on a worker thread while the loop goes on; the overlay takes the result on the game thread
// when it is ready. Escape cancels: the work is dropped and the caller hears of it.
//
// In a scripted run (virtual clock) the result is taken a fixed stretch of virtual time after the
// start, waiting for the worker then if need be, so the run does not depend on the worker's speed.

#include "shell/screen.h"

#include <functional>
#include <memory>
#include <string>

class TAnimation;
class TGenerationJob;

class QLGenerateScreen : public TScreen {
public:
    static constexpr int FadeLengthMs = 500;
    // Scripted runs: virtual milliseconds from the start of the work to taking its result.
    static constexpr int ScriptedResultDelayMs = 160;

    bool Active = false;    // the overlay is showing
    bool MouseState = true; // whether the pointer was shown when the overlay appeared
    std::shared_ptr<TAnimation> FadeIn, FadeOut;
    bool HasGenerated = false; // the work has been started (or cancelled before it could start)
    std::string HeaderImage = "generating";
    // Game thread, once the overlay is fully shown: prepares and starts the work. None, or a
    // function returning no job, means the work is done already.
    std::function<std::shared_ptr<TGenerationJob>()> GenerateFunction;
    // Game thread, with the work's result. The overlay stays up unless this hides it.
    std::function<int(int result)> FinishFunction;
    // Game thread, after Escape cancelled the work (the overlay hides itself).
    std::function<void()> CancelFunction;

    ~QLGenerateScreen() override;

    void Load() override;
    void Logic() override;
    void Draw() override;
    void Show();
    void Hide();
    // The work is wanted and not yet taken or cancelled.
    bool Working() const { return Active && !Settled; }
    void Cancel();

private:
    float VeilAlpha() const;
    float HeaderAlpha() const;
    void RunGenerateFunction();
    bool ResultDue() const;
    void TakeResult();
    void Settle();
    void ReleaseEscape();
    void DropJob();

    std::shared_ptr<TGenerationJob> Job;
    int StartedAt = 0;
    bool Settled = false;
    bool EscapeClaimed = false;
    int SavedIgnoreEscapeKey = 0;
};

extern std::shared_ptr<QLGenerateScreen> GenerateScreen;

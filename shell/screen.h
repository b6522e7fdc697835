#pragma once
// One full-screen state of the program (title, options, play ...). Exactly one is current; screens
// change only through a fade to black.

#include <memory>
#include <string>

namespace platform {
class Image;
}
class TSprite;
class TMenu;

class TScreen : public std::enable_shared_from_this<TScreen> {
public:
    virtual ~TScreen() = default;

    std::shared_ptr<platform::Image> Image;
    std::shared_ptr<TSprite> Header;
    std::string Ext = ".png";
    std::shared_ptr<TMenu> Menu;
    std::string name;
    int StopKill = 0;
    int StopInit = 0;
    std::shared_ptr<TScreen> Destination;

    void ImageLoad(const std::string& file, int flags, int precache);
    void HeaderLoad(const std::string& file, float x, float y, int precache);
    virtual void PreStart();
    void ResetStops();
    virtual void Load() {}
    virtual void Start();
    virtual void CoreStart();
    virtual void PostFadeIn() {}
    virtual void PostFadeOut() {}
    virtual void Kill();
    virtual void Logic();
    virtual void Draw();
    virtual int SetEscDestination();
    virtual void SpecificKeys() {}
    // A puzzle is open on this screen or waits behind it (a visit from the in-game menu): a
    // close request keeps it for "Continue".
    virtual bool HoldsPuzzle() const { return false; }
};

// Selecting it as a destination ends the program; it is never loaded, started or drawn.
class TExitScreen : public TScreen {};

/*
 * Fills the global effect and music banks and finds sounds by name. Load builds Path + base +
 * extension, using the bank's Ext when the file has none. It stores the sound under sound->name,
 * replaced by the upper-cased name argument when one is given. Find upper-cases its query the same
 * way, so lookups ignore case.
 */
#include "toolkit/sound_bank.h"

#include "toolkit/error_report.h"
#include "toolkit/game_sound.h"

std::shared_ptr<TSoundBank> SoundBank = std::make_shared<TSoundBank>();
std::shared_ptr<TSoundBank> MusicBank = std::make_shared<TSoundBank>();

namespace {

// "music1.ogg" -> {"music1", ".ogg"}; "buttonclick" -> {"buttonclick", "."}.
std::pair<std::string, std::string> SplitExtension(const std::string& file) {
    const std::size_t slash = file.find_last_of("/\\");
    const std::size_t dot = file.rfind('.');
    // A dot before the last slash belongs to a folder: "sfx.v2/click" has no extension.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return {file, "."};
    return {file.substr(0, dot), file.substr(dot)}; // the extension with its dot
}

} // namespace

void TSoundBank::SetPath(const std::string& p) {
    Path = p;
    // An empty path stays empty (the working folder) rather than becoming the root folder.
    if (!Path.empty() && Path.back() != '/' && Path.back() != '\\')
        Path += '/';
}

int TSoundBank::Load(const std::string& file, float pitch, float volume, const std::string& name,
                     int flags) {
    auto [base, ext] = SplitExtension(file);
    // The "." marker means no extension, which is never a real one since a real extension has text
    // after the dot.
    if (ext == ".")
        ext = Ext;
    auto sound = TGameSound::Create(Path + base + ext, flags);
    sound->pitch = pitch;
    sound->volume = volume;
    if (!name.empty())
        sound->name = SoundNameUpper(name);
    // Loading again under the same key replaces the earlier sound.
    Sounds[sound->name] = sound;
    return 0;
}

std::shared_ptr<TGameSound> TSoundBank::Find(const std::string& name) const {
    const std::string key = SoundNameUpper(name);
    auto found = Sounds.find(key);
    if (found != Sounds.end())
        return found->second;
    // The message shows the upper-cased key. If ShowError returns, the caller receives null.
    ShowError("Sound '" + key + "' was not found in the SoundBank", 1);
    return nullptr;
}

/*
 * Provides the framework's settings keys as one shared list, built on the first call as a
 * function-local static and returned by reference.
 */
#pragma once
// The framework settings keys, in the order the settings file holds them.

#include <string>
#include <vector>

// Every call returns the same vector; C++ initializes the static once, even when several threads
// make the first call together.
inline const std::vector<std::string>& FrameworkSettingsKeys() {
    // The keys must match the stored text exactly, spaces, capitals and the hyphen in "SUB-REGION"
    // included.
    static const std::vector<std::string> keys = {"VERSION NO",
                                                  "FULL SCREEN",
                                                  "SOUND",
                                                  "MUSIC",
                                                  "SPEECH",
                                                  "SOUND VOLUME",
                                                  "MUSIC VOLUME",
                                                  "SPEECH VOLUME",
                                                  "FADE",
                                                  "PARTICLES",
                                                  "PORTAL SPLASH",
                                                  "PORTAL SPLASH2",
                                                  "INTRO",
                                                  "VSYNC",
                                                  "DRIVER",
                                                  "SOUND DRIVER",
                                                  "FULL SCREEN PROCESS PRIORITY",
                                                  "FULL SCREEN THREAD PRIORITY",
                                                  "WINDOWED PROCESS PRIORITY",
                                                  "WINDOWED THREAD PRIORITY",
                                                  "PROFILE NAME",
                                                  "REGION",
                                                  "SUB-REGION"};
    return keys;
}

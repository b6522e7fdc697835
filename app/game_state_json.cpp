#include "app/game_state_json.h"

#include "shell/game.h"
#include "shell/screen.h"

#include <sstream>

namespace {
std::string Quote(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        default:
            if (c < 0x20) {
                char buffer[8];
                std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
                out += buffer;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    return out + "\"";
}

const char* Bool(bool value) { return value ? "true" : "false"; }
} // namespace

std::string GameStateJson() {
    std::ostringstream json;
    std::string screen = Game.CurrentTScreen ? Game.CurrentTScreen->name : "";
    json << "{\n";
    json << "  \"screen\": " << Quote(screen) << ",\n";
    json << "  \"paused\": " << Bool(Game.Paused) << ",\n";
    json << "  \"suspended\": " << Bool(Game.Suspended) << ",\n";
    json << "  \"fading\": " << Bool(Game.GameFade.Active) << ",\n";
    json << "  \"player\": " << Quote(Game.ProfileName) << ",\n";
    json << "  \"musicOn\": " << Bool(Game.Music) << ",\n";
    json << "  \"soundOn\": " << Bool(Game.Sound) << ",\n";
    json << "  \"fullScreen\": " << Bool(Game.FullScreen) << "\n";
    json << "}\n";
    return json.str();
}

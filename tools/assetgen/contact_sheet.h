// One labelled picture of every generated image, so the whole art set can be judged at a glance.
#pragma once

#include "tools/assetgen/gfx.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace assetgen {

class ContactSheet {
public:
    // Keeps a thumbnail of the image under its section (folder) and name.
    void Add(const std::string& section, const std::string& name, const Canvas& image);
    std::vector<uint8_t> Render() const;
    std::vector<uint8_t> RenderSection(const std::string& section) const;
    std::vector<std::string> Sections() const;

private:
    struct Entry {
        std::string name;
        std::shared_ptr<Canvas> thumb;
        int width, height; // of the original
    };
    std::vector<uint8_t> RenderSections(const std::vector<std::string>& sections) const;
    std::vector<std::string> order_;
    std::map<std::string, std::vector<Entry>> sections_;
};

} // namespace assetgen

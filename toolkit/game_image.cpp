/*
 * Loads images into TGameImage records that carry an upper-case name, frame size, halves and
 * handle setting, and keeps them in TImageBank maps keyed by that name. Loading goes through the
 * checked loaders, so a missing file becomes a fatal error. Names come from the file name without
 * folder or extension unless one is given. Banks build paths from Path and the default extension
 * Ext, look images up regardless of case, and total their images' memory in kilobytes.
 */
#include "toolkit/game_image.h"

#include "platform/render.h"
#include "toolkit/draw_helpers.h"
#include "toolkit/error_report.h"
#include "toolkit/toolkit_globals.h"

#include <algorithm>

namespace {
size_t FolderEnd(const std::string& path) {
    size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? 0 : slash + 1;
}

size_t ExtensionStart(const std::string& path) {
    size_t dot = path.find_last_of('.');
    // A dot inside a folder name is not an extension: "gfx.v2/title" has none, while "a.b.png" has
    // ".png".
    if (dot == std::string::npos || dot < FolderEnd(path)) {
        return std::string::npos;
    }
    return dot;
}
} // namespace

std::string UpperName(const std::string& text) {
    std::string upper = text;
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    });
    return upper;
}

std::string StripFolderAndExtension(const std::string& path) {
    size_t start = FolderEnd(path);
    size_t dot = ExtensionStart(path);
    // "gfx/Title.png" gives "Title"; a name without a dot keeps everything after the folder.
    return path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
}

std::string FileExtension(const std::string& path) {
    size_t dot = ExtensionStart(path);
    return dot == std::string::npos ? "" : path.substr(dot);
}

// ---- TGameImage ----

std::shared_ptr<TGameImage> TGameImage::Create(const std::string& path, int flags, int midHandle) {
    auto image = std::make_shared<TGameImage>();
    image->Load(path, flags, midHandle);
    return image;
}

std::shared_ptr<TGameImage> TGameImage::CreateAuto(const std::string& path, int cellW, int cellH,
                                                   int firstFrame, int frameCount, int flags,
                                                   int midHandle) {
    auto image = std::make_shared<TGameImage>();
    // With fewer than two frames, the cell size and first frame are ignored and the file is loaded
    // as one image.
    if (frameCount < 2) {
        image->Load(path, flags, midHandle);
    } else {
        image->LoadAnim(path, cellW, cellH, firstFrame, frameCount, flags, midHandle);
    }
    return image;
}

std::shared_ptr<TGameImage> TGameImage::CreateFromImage(std::shared_ptr<platform::Image> image,
                                                        const std::string& name, int midHandle) {
    auto gameImage = std::make_shared<TGameImage>();
    gameImage->image = std::move(image);
    gameImage->name = name;
    gameImage->GetSize();
    gameImage->MidHandle(midHandle);
    return gameImage;
}

void TGameImage::Load(const std::string& path, int flags, int midHandle) {
    // The key is taken from the file name, so "gfx/Title.png" is stored as "TITLE".
    name = UpperName(StripFolderAndExtension(path));
    image = LoadImageChecked(path, flags);
    GetSize();
    MidHandle(midHandle);
}

void TGameImage::LoadAnim(const std::string& path, int cellW, int cellH, int firstFrame,
                          int frameCount, int flags, int midHandle) {
    name = UpperName(StripFolderAndExtension(path));
    image = LoadAnimImageChecked(path, cellW, cellH, firstFrame, frameCount, flags);
    GetSize();
    MidHandle(midHandle);
}

void TGameImage::GetSize() {
    if (!image) {
        return;
    }
    w = image->Width();
    h = image->Height();
    // Halves use integer division: a width of 7 gives w2 3.
    w2 = static_cast<float>(w / 2);
    h2 = static_cast<float>(h / 2);
}

void TGameImage::MidHandle(int flag) {
    // Only 1 selects the centre; any other flag puts the handle at the top-left. midhandled is set
    // even when no image loaded.
    midhandled = flag == 1 ? 1 : 0;
    if (!image) {
        return;
    }
    if (midhandled == 1) {
        image->MidHandle();
    } else {
        image->SetHandle(0, 0);
    }
}

void TGameImage::Draw(float x, float y) const {
    if (image) {
        platform::DrawImage(*image, x, y, 0);
    }
}

void TGameImage::Precache() const {
    PrecacheImage(image);
}

long long TGameImage::CalcRAM() const {
    long long frames = image ? image->Frames() : 0;
    // Four bytes per pixel for each frame: 100 by 50 with 3 frames gives 60000 bytes.
    return static_cast<long long>(w) * 4 * h * frames;
}

long long TGameImage::CalcVRAM() const {
    long long frames = image ? image->Frames() : 0;
    // Each side is raised to a power of two first: 100 by 50 with 3 frames counts as 128 by 64,
    // 98304 bytes.
    return static_cast<long long>(NextPowerOfTwo(w)) * 4 * NextPowerOfTwo(h) * frames;
}

// ---- TImageBank ----

void TImageBank::SetPath(const std::string& path) {
    Path = path;
    // Appends "/" when the path lacks a trailing separator, so file names can be joined directly.
    if (Path.empty() || (Path.back() != '/' && Path.back() != '\\')) {
        Path += "/";
    }
}

std::shared_ptr<TGameImage> TImageBank::Load(const std::string& file, const std::string& name,
                                             int flags, int midHandle) {
    std::string extension = FileExtension(file);
    // An extension in file is kept; without one, Ext is added, so "title" and "title.png" load the
    // same file.
    std::string stem = file.substr(0, file.size() - extension.size());
    if (extension.empty()) {
        extension = Ext;
    }
    auto image = TGameImage::Create(Path + stem + extension, flags, midHandle);
    // A given name replaces the key taken from the file; Insert then overwrites any image already
    // stored under that key.
    if (!name.empty()) {
        image->name = UpperName(name);
    }
    Insert(image);
    return image;
}

std::shared_ptr<TGameImage> TImageBank::LoadNoMid(const std::string& file, const std::string& name,
                                                  int flags) {
    return Load(file, name, flags, 0);
}

std::shared_ptr<TGameImage> TImageBank::LoadAnim(const std::string& file, int cellW, int cellH,
                                                 int firstFrame, int frameCount, int flags,
                                                 int midHandle) {
    auto image = std::make_shared<TGameImage>();
    // Unlike Load, file is taken without an extension and Ext is always appended; any midHandle
    // other than 1 becomes 0.
    image->LoadAnim(Path + file + Ext, cellW, cellH, firstFrame, frameCount, flags,
                    midHandle == 1 ? 1 : 0);
    Insert(image);
    return image;
}

void TImageBank::Insert(const std::shared_ptr<TGameImage>& image) {
    Images[image->name] = image;
}

std::shared_ptr<TGameImage> TImageBank::Find(const std::string& name) const {
    std::string key = UpperName(name);
    auto it = Images.find(key);
    if (it == Images.end()) {
        ShowError("Image '" + key + "' was Not found in the ImageBank", 1);
        // Reached only when ShowError neither throws nor ends the process.
        return nullptr;
    }
    return it->second;
}

std::shared_ptr<platform::Image> TImageBank::FindTImage(const std::string& name) const {
    auto it = Images.find(UpperName(name));
    return it == Images.end() ? nullptr : it->second->image;
}

void TImageBank::Precache() const {
    for (const auto& [key, image] : Images) {
        image->Precache();
    }
}

long long TImageBank::CalcRAM() const {
    long long total = 0;
    for (const auto& [key, image] : Images) {
        total += image->CalcRAM();
    }
    // Bytes are summed over all images and divided once, so fractions of a kilobyte per image are
    // not lost.
    return total / 1024;
}

long long TImageBank::CalcVRAM() const {
    long long total = 0;
    for (const auto& [key, image] : Images) {
        total += image->CalcVRAM();
    }
    return total / 1024;
}

std::shared_ptr<TGameImage> ImageBankAddImage(std::shared_ptr<platform::Image> image,
                                              const std::string& name, int midHandle,
                                              std::shared_ptr<TImageBank> bank) {
    auto gameImage = TGameImage::CreateFromImage(std::move(image), UpperName(name), midHandle);
    // With neither a bank nor a global ImageBank, the image is still returned but stored nowhere.
    if (!bank) {
        bank = ImageBank;
    }
    if (bank) {
        bank->Insert(gameImage);
    }
    return gameImage;
}

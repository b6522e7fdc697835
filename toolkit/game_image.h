#pragma once
// Named images and the banks that hold them by upper-case name.

#include <map>
#include <memory>
#include <string>

namespace platform {
class Image;
}

class TGameImage {
public:
    std::string name;
    std::shared_ptr<platform::Image> image;
    int w = 0, h = 0;     // frame size in pixels
    float w2 = 0, h2 = 0; // integer halves of w and h
    int midhandled = 0;   // 1 when the handle is at the centre
    int tag = 0;

    static std::shared_ptr<TGameImage> Create(const std::string& path, int flags, int midHandle);
    static std::shared_ptr<TGameImage> CreateAuto(const std::string& path, int cellW, int cellH,
                                                  int firstFrame, int frameCount, int flags,
                                                  int midHandle);
    static std::shared_ptr<TGameImage> CreateFromImage(std::shared_ptr<platform::Image> image,
                                                       const std::string& name, int midHandle);

    void Load(const std::string& path, int flags, int midHandle);
    void LoadAnim(const std::string& path, int cellW, int cellH, int firstFrame, int frameCount,
                  int flags, int midHandle);
    void GetSize();
    void MidHandle(int flag);
    void Draw(float x, float y) const;
    void Precache() const;
    long long CalcRAM() const;  // bytes
    long long CalcVRAM() const; // bytes, sides raised to powers of two
};

class TImageBank {
public:
    std::map<std::string, std::shared_ptr<TGameImage>> Images; // keyed by upper-case name
    std::string Path;
    std::string Ext = ".png";

    void SetPath(const std::string& path);
    std::shared_ptr<TGameImage> Load(const std::string& file, const std::string& name, int flags,
                                     int midHandle);
    std::shared_ptr<TGameImage> LoadNoMid(const std::string& file, const std::string& name,
                                          int flags);
    std::shared_ptr<TGameImage> LoadAnim(const std::string& file, int cellW, int cellH,
                                         int firstFrame, int frameCount, int flags, int midHandle);
    void Insert(const std::shared_ptr<TGameImage>& image);
    // A missing name is a fatal error.
    std::shared_ptr<TGameImage> Find(const std::string& name) const;
    // The platform image, or none, without an error.
    std::shared_ptr<platform::Image> FindTImage(const std::string& name) const;
    void Precache() const;
    long long CalcRAM() const;  // kilobytes
    long long CalcVRAM() const; // kilobytes
};

// Wraps an already loaded image and inserts it into bank (ImageBank when bank is none).
std::shared_ptr<TGameImage> ImageBankAddImage(std::shared_ptr<platform::Image> image,
                                              const std::string& name, int midHandle,
                                              std::shared_ptr<TImageBank> bank);

// Upper-case (ASCII letters) copy of text: image names are compared without regard to case.
std::string UpperName(const std::string& text);
// File name without folder and extension.
std::string StripFolderAndExtension(const std::string& path);
// "." + the extension of the file name, or "" when it has none.
std::string FileExtension(const std::string& path);

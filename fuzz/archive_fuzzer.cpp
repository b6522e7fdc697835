// The resource archive: TPakFile::ReadFromStream over the file's bytes (both versions), then the
// item getters that hand the contents to the game as bytes, text and streams.

#include "fuzz_support.h"

#include "shell/pak_file.h"

#include <stdexcept>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Setup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TPakStream stream(std::vector<uint8_t>(data, data + size));
    TPakFile pak;
    try {
        pak.ReadFromStream(stream);
    } catch (const std::runtime_error&) {
        return 0; // a bad magic, an unknown version or a damaged archive: reported at start-up
    }
    TPakFileManager manager;
    for (const TPakItemPtr& item : pak.Items) {
        fuzz::Check(item != nullptr, "an archive item is missing");
        manager.Insert(item);
        item->GetString();
        item->GetText();
        auto reader = item->GetStream();
        fuzz::Check(reader && reader->Size() == item->Data.size(),
                    "an item stream does not cover the item");
        while (!reader->Eof()) {
            reader->ReadLine();
        }
    }
    for (const TPakItemPtr& item : pak.Items) {
        fuzz::Check(manager.GetItem(item->Name) != nullptr, "an archive item is not found by name");
    }
    return 0;
}

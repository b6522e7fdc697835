#pragma once
// What every fuzz target shares: a private scratch folder for readers that take a path, the
// error-report hook that turns a fatal report into a clean rejection, and a check that stops the
// run loudly when a reader breaks one of its own promises.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace fuzz {

// Raised by the error-report hook where the game would end the process after a fatal report.
class Rejected : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Once per process: headless platform, quiet error log, the hook, the scratch folder.
void Setup();

// The scratch folder (ends in "/"); removed when the process ends.
const std::string& Folder();

// Writes the input to Folder() + name and returns that path.
std::string WriteInput(const std::string& name, const uint8_t* data, size_t size);

// A broken promise of a reader: prints what and aborts, so libFuzzer records the input.
[[noreturn]] void Fail(const std::string& what);

inline void Check(bool condition, const char* what) {
    if (!condition) {
        Fail(what);
    }
}

} // namespace fuzz

// Test support for jaryo: tools beside the build (see tools.h).
#include "testing/tools.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace jaryo::test {

// Looks for a regular file without checking execute permission, and adds no extension, so on
// Windows `name` must carry its own.
bool on_path(const std::string& name) {
#ifdef _WIN32
    const char separator = ';';
#else
    const char separator = ':';
#endif
    const char* path = std::getenv("PATH");
    std::istringstream folders(path != nullptr ? path : "");
    for (std::string folder; std::getline(folders, folder, separator);) {
        std::error_code error;
        // An empty entry, as in "/usr/bin::/bin", would look in the current directory; `error`
        // makes an unreadable folder a miss, not an exception.
        if (!folder.empty() && std::filesystem::is_regular_file(std::filesystem::path(folder) / name, error))
            return true;
    }
    return false;
}

void missing_tool(const std::string& needs) {
    const char* every = std::getenv("JARYO_TESTS_NEED_EVERY_TOOL");
    // Not fatal: control returns to JARYO_SKIP_WITHOUT, whose GTEST_SKIP then leaves the test.
    if (every != nullptr && *every != '\0')
        ADD_FAILURE() << "needs " << needs << ", and JARYO_TESTS_NEED_EVERY_TOOL says every tool is there";
}

}  // namespace jaryo::test

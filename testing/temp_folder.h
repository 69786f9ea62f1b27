// Test support for jaryo: a temporary folder of a test's own, removed when the test is done
// with it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace jaryo::test {

// A new empty folder in the system's temporary folder ($TMPDIR, else /tmp), named after
// `prefix`, made when a TempFolder is made and removed with everything in it when the
// TempFolder goes: at the end of its scope, whether the test passed, failed an ASSERT or
// returned early, so a fixture member or a local variable is enough. Folders in it that a test
// made read-only are removed too. When no folder can be made the current test fails, and
// path() is empty.
class TempFolder {
   public:
    explicit TempFolder(std::string_view prefix = "jaryo");
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // The path of `name` in the folder, as a string: folder / "out.txt".
    std::string operator/(std::string_view name) const { return (path_ / name).string(); }

   private:
    std::filesystem::path path_;
};

}  // namespace jaryo::test

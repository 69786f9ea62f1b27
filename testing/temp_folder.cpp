// Test support for jaryo: temporary folders (see temp_folder.h), with std::filesystem alone, so
// the same on every platform.
#include "testing/temp_folder.h"

#include <random>
#include <system_error>

#include <gtest/gtest.h>

namespace jaryo::test {

namespace fs = std::filesystem;

TempFolder::TempFolder(std::string_view prefix) {
    std::error_code error;
    const fs::path system_folder = fs::temp_directory_path(error);
    if (error) {
        ADD_FAILURE() << "no temporary folder: " << error.message();
        return;
    }
    // create_directory makes the folder or reports that it was there: no two tests share one.
    std::random_device seed;
    std::mt19937_64 random(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path candidate =
            system_folder / (std::string(prefix) + "-" + std::to_string(random() % 1000000000));
        if (fs::create_directory(candidate, error)) {
            path_ = candidate;
            return;
        }
        if (error) break;
    }
    ADD_FAILURE() << "cannot make a folder in " << system_folder << ": " << error.message();
}

TempFolder::~TempFolder() {
    if (path_.empty()) return;
    // Every folder in it writable and searchable first, so that remove_all may empty it; the
    // iterator enters a folder after this has opened it.
    std::error_code ignored;
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
    std::error_code walking;
    for (fs::recursive_directory_iterator each(path_, walking), end; !walking && each != end;
         each.increment(walking)) {
        if (!each->is_symlink(ignored) && each->is_directory(ignored))
            fs::permissions(each->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }
    std::error_code error;
    fs::remove_all(path_, error);
    if (error) ADD_FAILURE() << "cannot remove " << path_ << ": " << error.message();
}

}  // namespace jaryo::test

#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <utility>

#include <unistd.h>

#include "tests/support/GameHarness.h"
#include "engine/Platform/AssetStore.h"

// A test whose asset folder is its own temporary one, holding one game's item folder (empty until
// the test writes files into it), so that damaged and missing item files can be tried. The store
// goes back to the game's own assets afterwards.
class ItemFolderFixture : public ::testing::Test {
protected:
    explicit ItemFolderFixture(std::string folder) : folder_(std::move(folder)) {}

    const std::string folder_;
    pelomar::testing::GameHarness h{1920, 1080};
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("pelomar-" + folder_ + "-" + std::to_string(::getpid()));

    void SetUp() override {
        std::filesystem::create_directories(dir / folder_);
        engine::AssetStore::SetRoot(dir);
    }
    void TearDown() override {
        engine::AssetStore::SetRoot({});
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    // Writes `text` as the item folder's file `name`.
    void Write(const std::string& name, const std::string& text) { std::ofstream(dir / folder_ / name) << text; }
    // Whether a logged line begins with `prefix`.
    bool LoggedStarting(const std::string& prefix) const {
        for (const auto& l : h.log()) {
            if (l.text.rfind(prefix, 0) == 0) return true;
        }
        return false;
    }
};

#pragma once
// An engine test over a private copy of a fixture content folder, so that a test may replace
// or break one table without touching the others.
#include "engine/Json.h"
#include "support/EngineTest.h"

#include <filesystem>
#include <functional>
#include <string>

namespace TestSupport {

class ContentTest : public EngineTest {
protected:
    // The fixture folder under tests/fixtures that the copy starts from.
    explicit ContentTest(std::string fixture) : _fixture(std::move(fixture)) {}

    void SetUp() override;
    void TearDown() override;

    // Writes `path` + ".json" under the copy.
    void WriteTable(const std::string& path, const std::string& json);
    // Writes a save key's file as plain JSON text.
    void WriteSave(const std::string& key, const std::string& json);
    // The save envelope stored under the key; null when there is none.
    static Engine::Json ReadSave(const std::string& key);
    const std::filesystem::path& contentDir() const { return _contentDir; }

private:
    std::string _fixture;
    std::filesystem::path _contentDir;
};

// Runs `body` in a child process that exits when it returns (a first session of the game on
// the same save folder); true when the child ran through without failing.
bool RunInChildProcess(const std::function<void()>& body);

} // namespace TestSupport

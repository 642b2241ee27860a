#pragma once
// The tables the account and progression managers cannot start without, and saved records put
// in place before a manager first reads them.
#include "account/MgrData.h"

#include <filesystem>
#include <string>

namespace TestSupport {

// "Config/Edition" and a "Config/Chapter" of chapters 1 to 4 (3, 2, 4 and 2 stages) and the
// tutorial chapter 10000 (2 stages).
void WriteProgressionTables(const std::filesystem::path& root);

// Writes `record` under `path` in its save envelope, as a previous session would have.
template <class T>
void SaveRecord(const std::string& path, const T& record, int saveTick = 1)
{
    Game::MgrData::SaveDataImpl<T> saved;
    saved.saveObj = record;
    saved.saveTick = saveTick;
    saved.dataVersion = Game::MgrData::MgrDataVersion;
    Game::MgrData::SaveData(saved, path);
}

} // namespace TestSupport

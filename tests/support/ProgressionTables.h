#pragma once
// The tables the account and progression managers cannot start without, and saved records put
// in place before a manager first reads them.
#include "account/MgrData.h"

#include <filesystem>
#include <string>

namespace TestSupport {

// "Config/Edition"; "Config/Lang" with English and no keys; "Config/Chapter" with chapters 1 to 4 (3, 2, 4 and 2 stages) and the tutorial
// chapter 10000 (2 stages); "Config/BattlePass" with one reward group and nothing to grant;
// "Config/Root"; "Config/Hero" with heroes 1 and 2 (from star 1), whose
// star rows grant magic powers: hero 1 at star 2 action points +3, at star 3 chest ads "Box_1" +2
// and attack +15; hero 2 at star 2 action points +4.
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

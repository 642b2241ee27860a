// A server answer through the connection's parser; the server copies it carries then go to the
// save store and are taken in by the records registered under their keys.
#include "FuzzSupport.h"

#include "account/DataRoot.h"
#include "account/MgrData.h"
#include "account/MgrLog.h"
#include "account/MgrPlayer.h"
#include "account/MgrRoot.h"
#include "account/MgrServerConnect.h"
#include "progression/MgrChapter.h"
#include "progression/MgrTechnology.h"

#include "engine/Runtime.h"

#include <string>

namespace {
// Registers a record of type T under the key, with a default-made T as the fallback. The returned
// value is dropped, since only the reading matters here.
template <class T>
void Register(Game::MgrData& store, const char* key)
{
    static_cast<void>(store.RegisterSaveData<T>(key, [] { return T{}; }));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::StartEngine();
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto info = Game::MgrServerConnect::ParseResponse(text);
    // Most inputs may end here: without a parsed answer and a data list there is nothing to store.
    if (!info.has_value() || !info->dataList.has_value()) {
        return 0;
    }
    // Clears what an earlier input saved, so that the result depends on this input alone.
    std::filesystem::remove_all(Fuzz::Root() / "save");
    // The copies go in before the records are registered, so that each record finds the copy under
    // its key.
    for (const auto& copy : *info->dataList) {
        Game::MgrData::SetOutDataSource(copy.path, copy.content);
    }
    Game::MgrData& store = *Game::MgrData::getInstance();
    Register<Game::DataRoot>(store, Game::MgrRoot::DataSaveTag);
    Register<Game::MgrPlayer::DataPlayer>(store, Game::MgrPlayer::DataSaveTag);
    Register<Game::MgrLog::DataLog>(store, Game::MgrLog::DataSaveTag);
    Register<Game::MgrChapter::ChapterDataSave>(store, Game::MgrChapter::DataSaveTag);
    Register<Game::MgrTechnology::TechnologyData>(store, Game::MgrTechnology::DataSaveTag);
    Engine::Runtime::RunFrames(1);
    // The next input then starts with a new store and no registered records.
    Game::MgrData::destroyInstance();
    Engine::Runtime::RunFrames(1);
    return 0;
}

// A save file, as the store keeps it (save text around an envelope), read back into each kind
// of record the game saves. The first byte picks the record.
#include "FuzzSupport.h"

#include "account/DataRoot.h"
#include "account/MgrData.h"
#include "account/MgrLog.h"
#include "account/MgrPlayer.h"
#include "progression/MgrChapter.h"
#include "progression/MgrEquipData.h"
#include "progression/MgrTechnology.h"

namespace {
template <class T>
void Read()
{
    static_cast<void>(Game::MgrData::LoadData<Game::MgrData::SaveDataImpl<T>>("fuzz"));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) {
        return 0;
    }
    Fuzz::StartEngine();
    std::filesystem::remove_all(Fuzz::Root() / "save");
    Fuzz::WriteSave("fuzz", data + 1, size - 1);
    switch (data[0] % 6) {
    case 0: Read<Game::DataRoot>(); break;
    case 1: Read<Game::MgrPlayer::DataPlayer>(); break;
    case 2: Read<Game::MgrLog::DataLog>(); break;
    case 3: Read<Game::MgrChapter::ChapterDataSave>(); break;
    case 4: Read<Game::MgrTechnology::TechnologyData>(); break;
    default: Read<Game::MgrEquipData::DataEquip>(); break;
    }
    return 0;
}

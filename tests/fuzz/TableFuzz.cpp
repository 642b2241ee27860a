// A configuration table read through the loader into each kind of table the game reads. The
// first byte picks the table.
#include "FuzzSupport.h"

#include "account/RootTemplate.h"
#include "framework/config/ConfigTable.h"
#include "guide/MgrGuide.h"
#include "progression/MgrChapter.h"
#include "progression/MgrChapterStar.h"
#include "progression/MgrEquip.h"
#include "progression/MgrHero.h"
#include "progression/MgrHeroOrigin.h"

#include "engine/Resources.h"

namespace {
// T alone decides how the file is read; the path is the same for all tables, and the loaded table
// is dropped.
template <class T>
void Read()
{
    static_cast<void>(Game::ConfigTable::Load<T>("Config/Fuzz"));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The first byte is needed as the selector, and size - 1 would wrap round for an empty input.
    if (size == 0) {
        return 0;
    }
    Fuzz::StartEngine();
    Fuzz::WriteAsset("Config/Fuzz.json", data + 1, size - 1);
    // Drops loaded resources, so the file just written is read and not an earlier input's table.
    Engine::Resources::UnloadAll();
    // A first byte of 9 gives 9 % 7 = 2, the equipment table; a remainder of 6 falls to the
    // default.
    switch (data[0] % 7) {
    case 0: Read<Game::RootTemplate>(); break;
    case 1: Read<Game::MgrHero::HeroTemplateConfig>(); break;
    case 2: Read<Game::MgrEquip::EquipTemplateConfig>(); break;
    case 3: Read<Game::MgrChapter::ConfigChapter>(); break;
    case 4: Read<Game::MgrChapterStar::ConfigChapterStar>(); break;
    case 5: Read<Game::MgrHeroOrigin::HeroOriginConfig>(); break;
    default: Read<Game::MgrGuide::GuideConfig>(); break;
    }
    return 0;
}

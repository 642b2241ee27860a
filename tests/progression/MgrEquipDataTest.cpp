/*
 * Checks the store of equipment pieces: how they are spread over numbered files of 20 slots, how
 * the list of unworn pieces stays sorted, and what survives a restart. Pieces are shared objects,
 * so a test changes their fields directly and then calls DirtyEquipData to have them sorted and
 * saved again. Restarts are played by filling the save in a child process and then using the
 * untouched managers of the parent.
 */
#include "account/MgrData.h"
#include "account/MgrPlayer.h"
#include "progression/MgrEquip.h"
#include "progression/MgrEquipData.h"
#include "support/ContentTest.h"

#include <filesystem>

using Game::MgrEquipData;

namespace {

class MgrEquipDataTest : public TestSupport::ContentTest {
protected:
    MgrEquipDataTest() : ContentTest("account") {}

    // The template must exist in the account content, since the pointer is used without a check.
    // Note that quality comes before level here but after it in CreateEquipData. The result is
    // null once the ids have run out.
    static std::shared_ptr<Game::EquipData> Make(int32_t tmplId, int32_t quality, int32_t level = 1)
    {
        const Game::MgrEquip::EquipTemplate* tmpl = Game::MgrEquip::getInstance()->GetEquipTemplate(tmplId);
        return MgrEquipData::getInstance()->CreateEquipData(*tmpl, level, quality);
    }

    // Ids of the unworn pieces in list order.
    static std::vector<int32_t> Order()
    {
        std::vector<int32_t> ids;
        for (const MgrEquipData::EquipInfo* info = MgrEquipData::getInstance()->GetHeadEquipData(); info != nullptr;
             info = info->nextData) {
            ids.push_back(info->data->id);
        }
        return ids;
    }

    // An id of 0 marks a free slot. The file holds all of its 20 slots from the first piece on, so
    // the array size would not tell how many are taken.
    static int SlotsUsed(const Engine::Json& file)
    {
        int used = 0;
        for (const auto& slot : file["saveObj"]["equips"]) {
            used += slot["id"].get<int>() != 0 ? 1 : 0;
        }
        return used;
    }
};

TEST_F(MgrEquipDataTest, PiecesFillNumberedFilesInOrderAndReuseFreedSlots)
{
    const auto first = Make(1, 1);
    EXPECT_EQ(first->id, 1);
    Frames(1);
    const Engine::Json file0 = ReadSave("data/equip0");
    EXPECT_EQ(file0["saveObj"]["equips"].size(), 20u);
    EXPECT_EQ(file0["saveObj"]["equips"][0]["id"], 1);
    EXPECT_EQ(file0["saveObj"]["equipAmount"], 1);

    std::vector<std::shared_ptr<Game::EquipData>> pieces{first};
    // Starts at 1 because the first piece is already in the list. The 41 pieces fill files 0 and 1
    // with 20 each and leave one for file 2.
    for (int i = 1; i < 41; ++i) {
        pieces.push_back(Make(2, 1));
    }
    Frames(1);
    EXPECT_EQ(SlotsUsed(ReadSave("data/equip1")), 20);
    EXPECT_EQ(SlotsUsed(ReadSave("data/equip2")), 1);

    // The piece at index 5 has id 6 and sits in slot 5 of file 0. The next piece takes over that
    // slot but not the id: it gets 42, one above the highest handed out.
    MgrEquipData::getInstance()->DestroyEquipData(*pieces[5]);
    EXPECT_EQ(pieces[5]->id, 0); // every holder sees the piece gone
    EXPECT_EQ(MgrEquipData::getInstance()->GetEquipData(6), nullptr);
    const auto next = Make(3, 1);
    EXPECT_EQ(next->id, 42);
    Frames(1);
    EXPECT_EQ(ReadSave("data/equip0")["saveObj"]["equips"][5]["id"], 42);
    EXPECT_EQ(MgrEquipData::getInstance()->GetEquipQueueLength(), 41);
}

TEST_F(MgrEquipDataTest, UnwornListStaysSortedThroughUpgradesAndSlotChanges)
{
    MgrEquipData* inventory = MgrEquipData::getInstance();
    const auto lowType = Make(1, 1);      // id 1: type 1
    const auto highType = Make(3, 1);     // id 2: type 5
    const auto best = Make(2, 2);         // id 3: quality 2 first
    const auto sameAsLow = Make(1, 1);    // id 4: equal to id 1 but a higher id
    const auto leveled = Make(2, 1, 3);   // id 5: type 2, level 3
    // Higher quality comes first, then lower type, then higher level, then higher id.
    EXPECT_EQ(Order(), (std::vector<int32_t>{3, 4, 1, 5, 2}));

    lowType->level = 2;
    inventory->DirtyEquipData(*lowType);
    EXPECT_EQ(Order(), (std::vector<int32_t>{3, 1, 4, 5, 2}));
    // Now equal in quality to the rest, the piece falls behind both of type 1 in spite of its
    // level 9, because type is compared before level. Among type 2 its level puts it ahead of id
    // 5.
    best->quality = 1;
    best->level = 9;
    inventory->DirtyEquipData(*best);
    EXPECT_EQ(Order(), (std::vector<int32_t>{1, 4, 3, 5, 2}));

    // A worn piece leaves the list and cannot be destroyed until it is taken off, after which it
    // returns to its sorted place and not to the end.
    inventory->DoEquipToPlayer(*leveled, 1);
    EXPECT_EQ(inventory->GetEquipedPlayerId(*leveled), 1);
    EXPECT_EQ(inventory->GetEquipQueueLength(), 4);
    EXPECT_EQ(Order(), (std::vector<int32_t>{1, 4, 3, 2}));
    inventory->DestroyEquipData(*leveled);
    EXPECT_TRUE(log.Contains("DestroyEquipData 5 wrong on equiped status"));
    EXPECT_EQ(leveled->id, 5);
    inventory->UnEquipToPlayer(*leveled);
    EXPECT_FALSE(inventory->IsEquipToPlayer(*leveled));
    EXPECT_EQ(Order(), (std::vector<int32_t>{1, 4, 3, 5, 2}));
    inventory->UnEquipToPlayer(*leveled); // not worn: nothing
    EXPECT_EQ(inventory->GetEquipQueueLength(), 5);

    const Game::EquipData stranger{99, 1, 1, 1};
    inventory->DestroyEquipData(stranger);
    EXPECT_TRUE(log.Contains("DestroyEquipData 99 wrong not exist"));
}

TEST_F(MgrEquipDataTest, ReloadKeepsOrderWornPiecesAndTheIdSequence)
{
    ASSERT_TRUE(TestSupport::RunInChildProcess([this] {
        Make(1, 1);
        const auto worn = Make(2, 2);
        Make(3, 1, 4);
        const auto gone = Make(1, 2);
        // This was id 4, the highest. The sequence is not saved but restarts above the highest
        // stored id, which is 3 after the reload.
        MgrEquipData::getInstance()->DestroyEquipData(*gone);
        Game::PlayerData* hero = Game::MgrPlayer::getInstance()->GetPlayerData(1);
        // A 0 stands for an empty slot. The player data has a save of its own, so it needs its own
        // SetDirty to reach the disk in the same frame as the pieces.
        hero->equips = std::vector<int32_t>{0, worn->id, 0, 0, 0, 0};
        MgrEquipData::getInstance()->DoEquipToPlayer(*worn, 1);
        Game::MgrPlayer::SetDirty();
        Frames(1);
    }));
    MgrEquipData* inventory = MgrEquipData::getInstance();
    // The worn piece 2 is loaded as well, as the logged amount of 3 shows, but it stays out of the
    // unworn list.
    EXPECT_EQ(Order(), (std::vector<int32_t>{1, 3}));
    ASSERT_NE(inventory->GetEquipData(2), nullptr);
    EXPECT_EQ(inventory->GetEquipedPlayerId(*inventory->GetEquipData(2)), 1);
    EXPECT_TRUE(log.Contains("init load equip data amount 3"));
    // The newest piece was destroyed before: its id comes round again.
    EXPECT_EQ(Make(1, 1)->id, 4);
}

TEST_F(MgrEquipDataTest, NoPieceIsMadeOnceTheStoredIdsReachTheTopOfTheRange)
{
    ASSERT_TRUE(TestSupport::RunInChildProcess([this] {
        const auto piece = Make(1, 1);
        // The largest 32-bit id is stored, so the next one would overflow. Creation must then give
        // null and leave the existing piece as it is.
        piece->id = 2147483647;
        MgrEquipData::getInstance()->DirtyEquipData(*piece);
        Frames(1);
    }));
    EXPECT_EQ(Make(1, 1), nullptr);
    EXPECT_TRUE(log.Contains("equip id sequence exhausted"));
    EXPECT_EQ(Order(), (std::vector<int32_t>{2147483647}));
}

TEST_F(MgrEquipDataTest, UnreadableFileIsKeptAsideAndItsNumberStaysTaken)
{
    ASSERT_TRUE(TestSupport::RunInChildProcess([this] {
        for (int i = 0; i < 41; ++i) {
            Make(1, 1);
        }
        Frames(1);
    }));
    WriteSave("data/equip1", "{broken");
    MgrEquipData* inventory = MgrEquipData::getInstance();
    // File 1 held ids 21 to 40. The other files bring 20 + 1 pieces, and id 41 in file 2 keeps the
    // sequence going at 42.
    EXPECT_EQ(inventory->GetEquipQueueLength(), 21); // files 0 and 2 still load
    EXPECT_TRUE(log.Contains("data/equip1 not loaded"));
    EXPECT_TRUE(std::filesystem::exists(saveDir() / "data/equip1.bad"));
    const auto piece = Make(2, 1);
    EXPECT_EQ(piece->id, 42);
    Frames(1);
    EXPECT_FALSE(std::filesystem::exists(saveDir() / "data/equip1"));
    // File 0 is full and number 1 is not used again, so the new piece joins the single one in file
    // 2.
    EXPECT_EQ(SlotsUsed(ReadSave("data/equip2")), 2);
}

TEST_F(MgrEquipDataTest, PieceOfAnUnknownTemplateStaysInItsFile)
{
    WriteSave("data/equip0", R"({"saveObj": {"equips": [{"id": 3, "tmplId": 404, "quality": 1, "level": 1},
        {"id": 0, "tmplId": 1, "quality": 1, "level": 1}, {"id": 2, "tmplId": 1, "quality": 1, "level": 1}],
        "equipAmount": 9}, "saveTick": 1, "commitTick": 0, "dataVersion": 3})");
    MgrEquipData* inventory = MgrEquipData::getInstance();
    // Only piece 2 is usable. The unknown piece is left out of the list but still counts for the
    // next id, and its record must come through the rewrite unchanged.
    EXPECT_EQ(Order(), (std::vector<int32_t>{2}));
    EXPECT_TRUE(log.Contains("equip 3 tmpl 404 not exist"));
    const auto piece = Make(1, 1);
    EXPECT_EQ(piece->id, 4); // never the unknown piece's id
    Frames(1);
    const Engine::Json file = ReadSave("data/equip0")["saveObj"];
    EXPECT_EQ(file["equips"][0]["tmplId"], 404);
    EXPECT_EQ(file["equips"][1]["id"], 4); // the empty record's slot
    // The stored 9 was wrong and is counted anew from the occupied slots: 3, 4 and 2. The queue
    // below holds only two, as it leaves out the unknown piece.
    EXPECT_EQ(file["equipAmount"], 3);
    EXPECT_EQ(inventory->GetEquipQueueLength(), 2);
}

} // namespace

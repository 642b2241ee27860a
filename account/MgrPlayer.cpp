/*
 * Keeps the owned heroes, the picked team and the soul counts in one saved record, which the
 * constructor first fits to the current hero catalogue. From then on roster and souls have one
 * entry per hero id, id n at index n - 1, and the lookups rely on that. A new hero is built by
 * CreatePlayerData, which takes the star from the template and derives hp and attack from it, and
 * is then stored by OpenPlayer.
 */
#include "account/MgrPlayer.h"

#include "account/MgrData.h"
#include "account/MgrLog.h"
#include "account/MgrServer.h"
#include "engine/Log.h"
#include "framework/container/Int32.h"

#include <algorithm>

namespace Game {

MgrPlayer::MgrPlayer()
{
    const int32_t heroIdMax = MgrHero::getInstance()->heroIdMax();
    const size_t slots = static_cast<size_t>(std::max(0, heroIdMax));
    _dataPlayer = MgrData::getInstance()->RegisterSaveData<DataPlayer>(DataSaveTag, [slots] {
        DataPlayer data;
        data.players.resize(slots);
        data.selectHeroIds = std::vector<int32_t>(SelectHeroAmount, 0);
        data.heroSouls = std::vector<int32_t>(slots, 0);
        return data;
    });
    DataPlayer& data = *_dataPlayer;

    // Records are placed anew by their tmplId, not by their old index, so a catalogue of another
    // size cannot shift them. With heroIdMax 12 a record of hero 13 goes to unknownPlayers; once
    // the maximum is 13 it returns to index 12. If two records share an id, the later one wins.
    std::vector<PlayerData> loaded = std::move(data.players);
    loaded.insert(loaded.end(), std::make_move_iterator(data.unknownPlayers.begin()),
        std::make_move_iterator(data.unknownPlayers.end()));
    // Both lists were moved from, so they are given known contents before the loop fills them.
    data.players.assign(slots, PlayerData());
    data.unknownPlayers.clear();
    for (PlayerData& record : loaded) {
        if (record.tmplId <= 0) {
            continue;
        }
        if (record.tmplId > heroIdMax) {
            data.unknownPlayers.push_back(std::move(record));
            continue;
        }
        PlayerData& slot = data.players[static_cast<size_t>(record.tmplId) - 1];
        slot = std::move(record);
        // Hp and attack are derived again on load, so changed tables also reach heroes saved
        // earlier.
        CaculatePlayerData(slot);
    }

    // A team of the wrong size is packed to the front, cut at five and padded with 0: {3, 0, 7}
    // becomes {3, 7, 0, 0, 0}. A team of the right size keeps its gaps.
    if (!data.selectHeroIds || data.selectHeroIds->size() != SelectHeroAmount) {
        std::vector<int32_t> select;
        if (data.selectHeroIds) {
            for (const int32_t id : *data.selectHeroIds) {
                if (id > 0 && select.size() < SelectHeroAmount) {
                    select.push_back(id);
                }
            }
        }
        select.resize(SelectHeroAmount, 0);
        data.selectHeroIds = std::move(select);
        SetDirty();
    }

    // Counts stay at their index: ten saved counts in twelve slots leave the last two at 0.
    if (!data.heroSouls || data.heroSouls->size() != slots) {
        std::vector<int32_t> souls(slots, 0);
        if (data.heroSouls) {
            std::copy_n(data.heroSouls->begin(), std::min(slots, data.heroSouls->size()), souls.begin());
        }
        data.heroSouls = std::move(souls);
    }

    // Hero 1 is granted to an account without it. This must follow the placing above, or a saved
    // hero 1 would still seem absent and be replaced.
    if (slots > 0 && data.players[0].tmplId <= 0) {
        data.players[0] = CreatePlayerData(1);
        SetDirty();
    }
}

void MgrPlayer::SetDirty() { MgrData::getInstance()->SetDirty(DataSaveTag); }

PlayerData* MgrPlayer::GetPlayerData(int32_t heroId)
{
    // Ids below 1 are turned away before the cast, which would make a negative id a huge index.
    if (heroId < 1 || static_cast<size_t>(heroId) > _dataPlayer->players.size()) {
        return nullptr;
    }
    PlayerData& slot = _dataPlayer->players[static_cast<size_t>(heroId) - 1];
    return slot.tmplId > 0 ? &slot : nullptr;
}

std::vector<int32_t>& MgrPlayer::GetSelectHeroIds() { return *_dataPlayer->selectHeroIds; }

int32_t* MgrPlayer::_soul(int32_t heroId)
{
    std::vector<int32_t>& souls = *_dataPlayer->heroSouls;
    if (heroId < 1 || static_cast<size_t>(heroId) > souls.size()) {
        Engine::Debug::LogError("hero soul of hero " + std::to_string(heroId) + " not exist");
        return nullptr;
    }
    return &souls[static_cast<size_t>(heroId) - 1];
}

int32_t MgrPlayer::GetHeroSoul(int32_t heroId) const
{
    // The cast only lets this const reader share the lookup; nothing is written. An id outside the
    // range logs an error and reads as 0 souls.
    const int32_t* soul = const_cast<MgrPlayer*>(this)->_soul(heroId);
    return soul != nullptr ? *soul : 0;
}

bool MgrPlayer::IsHeroSoulUnlockable(int32_t heroId)
{
    if (GetPlayerData(heroId) != nullptr) {
        return false;
    }
    const MgrHero::HeroTemplate* tmpl = MgrHero::getInstance()->GetHeroTemplate(heroId);
    // Without the test for a price above 0, a hero with no souls would pass, since 0 >= 0.
    return tmpl != nullptr && tmpl->unlockSoul > 0 && IsHeroSoulEnough(heroId, tmpl->unlockSoul);
}

// Does not compare the balance with need; IsHeroSoulEnough is the test to make beforehand.
void MgrPlayer::CostHeroSoul(int32_t heroId, int32_t need)
{
    if (int32_t* soul = _soul(heroId)) {
        *soul = Utility::SaturatingSub(*soul, need);
        SetDirty();
    }
}

void MgrPlayer::AddHeroSoul(int32_t heroId, int32_t soul)
{
    if (int32_t* souls = _soul(heroId)) {
        *souls = Utility::SaturatingAdd(*souls, soul);
        SetDirty();
    }
}

PlayerData MgrPlayer::CreatePlayerData(int32_t heroId)
{
    PlayerData data;
    data.tmplId = heroId;
    if (const MgrHero::HeroTemplate* tmpl = MgrHero::getInstance()->GetHeroTemplate(heroId)) {
        data.star = tmpl->initStar;
    }
    // Must follow the star, which selects the upgrade row.
    CaculatePlayerData(data);
    return data;
}

void MgrPlayer::CaculatePlayerData(PlayerData& data)
{
    const MgrHero::HeroTemplate* tmpl = MgrHero::getInstance()->GetHeroTemplate(data.tmplId);
    if (tmpl == nullptr) {
        Engine::Debug::LogError("HeroTemplate " + std::to_string(data.tmplId) + " not exist");
        return;
    }
    // Starts from the template's base values rather than the record's, so repeated calls give the
    // same result: base 100 with a row total of 30 is 130 each time. Without a template the record
    // keeps its old values.
    data.maxHp = tmpl->maxHp;
    data.attack = tmpl->attack;
    if (const MgrHero::HeroStarUpgradeTemplate::UpgradeInfo* row = tmpl->GetStarUpgradeInfo(data.star)) {
        data.maxHp = Utility::SaturatingAdd(data.maxHp, row->addMaxHpTotal);
        data.attack = Utility::SaturatingAdd(data.attack, row->addAttackTotal);
    }
}

void MgrPlayer::OpenPlayer(const PlayerData& data)
{
    if (data.tmplId < 1 || static_cast<size_t>(data.tmplId) > _dataPlayer->players.size()) {
        Engine::Debug::LogError("OpenPlayer hero " + std::to_string(data.tmplId) + " not exist");
        return;
    }
    PlayerData& slot = _dataPlayer->players[static_cast<size_t>(data.tmplId) - 1];
    // An owned hero is left as it is, so a second opening cannot reset its star.
    if (slot.tmplId != 0) {
        return;
    }
    slot = data;
    SetDirty();
    MgrLog::LogHeroStar(data.tmplId, 0);
}

void MgrPlayer::DoPayUnlockPlayerReward(const MgrHero::HeroTemplate& heroTemplate)
{
    MgrPlayer* self = getInstance();
    // A hero already owned ends here, so a repeated grant commits no second action.
    if (self->GetPlayerData(heroTemplate.id) != nullptr) {
        return;
    }
    self->OpenPlayer(CreatePlayerData(heroTemplate.id));
    MgrServer::getInstance()->CommitAction("UnlockHero", std::to_string(heroTemplate.id));
}

} // namespace Game

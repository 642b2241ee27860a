#pragma once
// Every equipment piece the account owns, 20 to a save file under "data/equip" + the file
// number. Pieces are found by id; those worn are known with their hero; the unworn ones form
// one list that is kept sorted for the bag, fuse and dismantle screens.
#include "engine/Json.h"
#include "engine/TypeName.h"
#include "framework/core/Singleton.h"
#include "progression/EquipData.h"
#include "progression/MgrEquip.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Game {

class MgrEquipData : public Utility::Singleton<MgrEquipData> {
    QV_TYPE_NAME("Game.MgrEquipData")

public:
    static constexpr int DataEquipSaveAmount = 20;
    static constexpr const char* DataSavePrefix = "data/equip";
    static constexpr const char* DataSaveGroup = "EquipData";

    class DataEquip {
    public:
        // DataEquipSaveAmount slots; an empty one is null or holds id 0.
        std::vector<std::shared_ptr<EquipData>> equips;
        // Recounted from the slots at load.
        int32_t equipAmount = 0;

        // Empty slots are written as records with id 0.
        template <class J>
        friend void to_json(J& j, const DataEquip& data)
        {
            J slots = J::array();
            for (const std::shared_ptr<EquipData>& piece : data.equips) {
                slots.push_back(piece != nullptr ? J(*piece) : J(EquipData()));
            }
            j = J::object();
            j["equips"] = std::move(slots);
            j["equipAmount"] = data.equipAmount;
        }

        template <class J>
        friend void from_json(const J& j, DataEquip& data)
        {
            if (!j.is_object()) {
                return;
            }
            data.equips.clear();
            if (const auto it = j.find("equips"); it != j.end() && it->is_array()) {
                for (const auto& slot : *it) {
                    std::shared_ptr<EquipData> piece;
                    if (slot.is_object()) {
                        piece = std::make_shared<EquipData>(slot.template get<EquipData>());
                        if (piece->id == 0) {
                            piece.reset();
                        }
                    }
                    data.equips.push_back(std::move(piece));
                }
            }
            if (const auto it = j.find("equipAmount"); it != j.end() && it->is_number_integer()) {
                data.equipAmount = it->template get<int32_t>();
            }
        }
    };

    class EquipInfo {
    public:
        std::shared_ptr<EquipData> data;
        int32_t saveIndex = 0;
        // Neighbours in the sorted list; both null while the piece is worn.
        EquipInfo* prevData = nullptr;
        EquipInfo* nextData = nullptr;
        const MgrEquip::EquipTemplate* tmpl = nullptr;
    };

    std::shared_ptr<EquipData> GetEquipData(int32_t equipId);
    // Walk on through nextData; null when every piece is worn.
    EquipInfo* GetHeadEquipData();
    int32_t GetEquipQueueLength();
    std::shared_ptr<EquipData> CreateEquipData(const MgrEquip::EquipTemplate& tmpl, int32_t initLv, int32_t initQuality);
    void DestroyEquipData(const EquipData& eqData);
    // After a caller changed the piece's level or quality.
    void DirtyEquipData(const EquipData& eqData);
    void DoEquipToPlayer(const EquipData& eqData, int32_t playerId);
    void UnEquipToPlayer(const EquipData& eqData);
    int32_t GetEquipedPlayerId(const EquipData& eqData) const;
    bool IsEquipToPlayer(const EquipData& eqData) const { return GetEquipedPlayerId(eqData) != 0; }
    const std::map<int32_t, int32_t>& GetEquipedMap() const { return _eqEquipedMap; }

    // -1 when infoA goes first, else 1; a strict order over distinct pieces.
    static int CompareEquipInfo(const EquipInfo& infoA, const EquipInfo& infoB);

    static std::string SaveKey(int32_t fileIndex) { return DataSavePrefix + std::to_string(fileIndex); }

private:
    void _load();
    // The highest file number present on the device or supplied by the server; -1 when none.
    static int32_t _lastSaveIndex();
    void _insert(EquipInfo& info);
    void _remove(EquipInfo& info);
    void _swapWithNext(EquipInfo& info);

    // In file-number order; null for a file that could not be read, whose number stays taken.
    std::optional<std::vector<DataEquip*>> _dataEquips;
    std::map<int32_t, std::unique_ptr<EquipInfo>> _eqDataMap;
    // Piece id to the id of the hero wearing it.
    std::map<int32_t, int32_t> _eqEquipedMap;
    EquipInfo* _eqHead = nullptr;
    int32_t _eqListCount = 0;
    int32_t _equipIdSeq = 0;
};

} // namespace Game

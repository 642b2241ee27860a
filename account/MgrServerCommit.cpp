#include "account/MgrServerCommit.h"

#include "account/MgrData.h"
#include "engine/Calendar.h"
#include "engine/Log.h"
#include "framework/container/Int32.h"

#include <climits>
#include <cmath>

namespace Game {

MgrServerCommit::MgrServerCommit()
{
    if (auto loaded = MgrData::LoadData<CommitInfo>(CommitSavePath)) {
        _commitInfo = std::move(*loaded);
    }
    for (size_t i = 0; i < _commitInfo.runDatas.size(); ++i) {
        _runDatas[_commitInfo.runDatas[i].path] = i;
    }
}

int MgrServerCommit::GetRunDataTick(const std::string& dataTag) const
{
    const auto it = _runDatas.find(dataTag);
    return it == _runDatas.end() ? 0 : _commitInfo.runDatas[it->second].saveTick;
}

void MgrServerCommit::SetRunDataTick(const RuntimeData& rData)
{
    const auto it = _runDatas.find(rData.path);
    if (it != _runDatas.end()) {
        _commitInfo.runDatas[it->second].saveTick = rData.saveTick;
        return;
    }
    _runDatas[rData.path] = _commitInfo.runDatas.size();
    _commitInfo.runDatas.push_back(rData);
}

bool MgrServerCommit::_gatherDataChangeList(std::vector<RuntimeData>& changeDatas, std::string& dataList) const
{
    changeDatas.clear();
    dataList.clear();
    Engine::Json list = Engine::Json::array();
    for (const auto& entry : MgrData::getInstance()->autoSaveDataMap()) {
        const int tick = entry->saveData->GetTick();
        if (tick <= GetRunDataTick(entry->savePath)) {
            continue;
        }
        changeDatas.push_back({entry->savePath, tick});
        // The envelope travels as a JSON string, escaped by the JSON writer.
        Engine::Json item = Engine::Json::object();
        item["path"] = entry->savePath;
        item["content"] = MgrData::SaveDataToJson(*entry->saveData);
        list.push_back(std::move(item));
    }
    if (changeDatas.empty()) {
        return false;
    }
    dataList = list.dump(-1, ' ', false, Engine::Json::error_handler_t::replace);
    return true;
}

std::optional<std::string> MgrServerCommit::_getOrderId()
{
    // The calendar's seconds must be a whole number in the id's range: an id made of a value
    // cast out of range could repeat, and the server takes ids to grant a commit once.
    const double seconds = std::trunc(Engine::Calendar::UnixSeconds());
    if (!std::isfinite(seconds) || seconds < 0.0 || seconds > static_cast<double>(INT32_MAX)) {
        Engine::Debug::LogError("Commit order id refused: calendar seconds " + std::to_string(seconds) + " out of range");
        return std::nullopt;
    }
    _seqId = Utility::SaturatingAdd(_seqId, 1);
    return std::to_string(static_cast<int32_t>(seconds)) + "_" + std::to_string(_seqId);
}

bool MgrServerCommit::CommitAction(const std::string& action)
{
    CommitData data;
    if (!_gatherDataChangeList(data.changeDatas, data.dataList)) {
        return false;
    }
    std::optional<std::string> orderId = _getOrderId();
    if (!orderId) {
        return false; // the changes stay pending for the next commit
    }
    data.orderId = std::move(*orderId);
    data.action = action;
    for (const RuntimeData& changed : data.changeDatas) {
        SetRunDataTick(changed);
    }
    _commitInfo.dataList.push_back(std::move(data));
    Save();
    return true;
}

std::optional<MgrServerCommit::CommitData> MgrServerCommit::GetFirstCommitData() const
{
    if (_commitInfo.dataList.empty()) {
        return std::nullopt;
    }
    return _commitInfo.dataList.front();
}

void MgrServerCommit::CompleteCommit(const CommitData& cData)
{
    if (_commitInfo.dataList.empty() || _commitInfo.dataList.front().orderId != cData.orderId) {
        Engine::Debug::LogError("CompleteCommit wrong data");
        return;
    }
    const CommitData head = std::move(_commitInfo.dataList.front());
    _commitInfo.dataList.erase(_commitInfo.dataList.begin());
    MgrData* store = MgrData::getInstance();
    for (const RuntimeData& changed : head.changeDatas) {
        store->SetCommitTick(changed.path, changed.saveTick);
    }
    Save();
}

MgrServerCommit::~MgrServerCommit()
{
    // What this queue marked is written from it now, while it still exists.
    MgrData::SaveMarkedData(CommitSavePath);
}

void MgrServerCommit::Save() const
{
    // Converted once per write pass however many commits changed it: a long queue is large.
    MgrData::SaveDataAtWritePass(CommitSavePath, [this](std::string& out) { SaveText::Append(out, _commitInfo); });
}

} // namespace Game

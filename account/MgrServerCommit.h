#pragma once
// The commit queue: every progress action goes to the server with the save envelopes of the
// keys that changed since the previous commit. The queue lives in "data/commit" so that
// commits survive a restart; the file is rewritten at the write pass after each change.
#include "engine/Json.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Game {

class MgrServerCommit {
public:
    static constexpr const char* CommitSavePath = "data/commit";

    struct RuntimeData {
        std::string path;
        int saveTick = 0;
        QV_JSON(RuntimeData, path, saveTick)
    };

    struct CommitData {
        std::string orderId;
        std::string action;
        std::string dataList;
        std::vector<RuntimeData> changeDatas;
        QV_JSON(CommitData, orderId, action, dataList, changeDatas)
    };

    struct CommitInfo {
        std::vector<RuntimeData> runDatas;
        std::vector<CommitData> dataList;
        QV_JSON(CommitInfo, runDatas, dataList)
    };

    MgrServerCommit();
    ~MgrServerCommit();
    MgrServerCommit(const MgrServerCommit&) = delete;
    MgrServerCommit& operator=(const MgrServerCommit&) = delete;

    // Queues a commit when some key changed since the last one; false when nothing did.
    bool CommitAction(const std::string& action);
    std::optional<CommitData> GetFirstCommitData() const;
    void CompleteCommit(const CommitData& cData);
    int GetRunDataTick(const std::string& dataTag) const;
    void SetRunDataTick(const RuntimeData& rData);

    const CommitInfo& commitInfo() const { return _commitInfo; }

private:
    bool _gatherDataChangeList(std::vector<RuntimeData>& changeDatas, std::string& dataList) const;
    // Empty (logged) when the calendar gives no whole number of seconds in range.
    std::optional<std::string> _getOrderId();
    void Save() const;

    CommitInfo _commitInfo;
    std::map<std::string, size_t> _runDatas; // save key -> index into _commitInfo.runDatas
    int _seqId = 0;
};

} // namespace Game

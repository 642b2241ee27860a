#pragma once
// Every piece of progress on the device. Managers register their save keys here and change
// their records in memory; SetDirty marks a key and the next frame's write pass writes each
// dirty key once, then tells its listeners. A key is a relative path under the persistent-data
// folder; its file holds the envelope {saveObj, saveTick, commitTick, dataVersion} as save text.
// Files are written by the save writer thread (MgrDataWriter): what one frame hands over reaches
// the disk as a whole once the frame is over (a crash leaves the folder as it was before the
// frame's writes or after them), reads in this process see it at once, and pausing and quitting
// wait until everything handed over is on disk. A write interrupted by a crash is completed before
// the first read of the next start.
#include "account/SaveText.h"
#include "engine/Event.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/TypeRegistry.h"
#include "framework/container/Int32.h"
#include "framework/core/QvMain.h"
#include "framework/core/SingletonBehaviourGlobal.h"

#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Game {

class MgrData : public Utility::SingletonBehaviourGlobal<MgrData> {
    QV_COMPONENT(MgrData, Utility::SingletonBehaviourGlobal<MgrData>, "Game.MgrData")

public:
    using ListenerId = Engine::Event<>::Id;

    static constexpr int MgrDataVersion = 3;

    class ISaveData {
    public:
        virtual ~ISaveData() = default;
        virtual void OnDataDirty() = 0;
        virtual int GetTick() const = 0;
        virtual void SetCommitTick(int tick) = 0;
        virtual int GetCommitTick() const = 0;
        // A server copy of a key already registered: never taken in; a newer one ends the game.
        virtual void CheckDataReplace(const std::string& content) = 0;
        virtual bool IsNeedCommit() const = 0;
        virtual std::string ToJsonText() const = 0;
        // Appends the same text as ToJsonText, built without the heap once warm.
        virtual void AppendJsonText(std::string& out) const = 0;
    };

    template <class T>
    class SaveDataImpl : public ISaveData {
    public:
        T saveObj{};
        int saveTick = 0;
        int commitTick = 0;
        // 0 until set: a file without a version is not taken for a current one.
        int dataVersion = 0;

        // Saturates: a tick at its maximum still compares as the newest.
        void OnDataDirty() override { saveTick = Utility::SaturatingAdd(saveTick, 1); }
        int GetTick() const override { return saveTick; }
        void SetCommitTick(int tick) override { commitTick = tick; }
        int GetCommitTick() const override { return commitTick; }
        void CheckDataReplace(const std::string& content) override;
        bool IsNeedCommit() const override { return commitTick < saveTick; }
        std::string ToJsonText() const override { return JsonToText(Engine::Json(*this)); }
        void AppendJsonText(std::string& out) const override { SaveText::Append(out, *this); }

        template <class J>
        friend void to_json(J& j, const SaveDataImpl& t)
        {
            j = J::object();
            Engine::JsonDetail::WriteField(j, "saveObj", t.saveObj);
            Engine::JsonDetail::WriteField(j, "saveTick", t.saveTick);
            Engine::JsonDetail::WriteField(j, "commitTick", t.commitTick);
            Engine::JsonDetail::WriteField(j, "dataVersion", t.dataVersion);
        }
        // An envelope whose record is not an object (null, a text, a list) holds nothing to
        // read: it is unreadable, not an empty record.
        template <class J>
        friend void from_json(const J& j, SaveDataImpl& t)
        {
            const auto record = j.is_object() ? j.find("saveObj") : j.end();
            if (record == j.end() || !record->is_object()) {
                throw std::runtime_error("saveObj is not an object");
            }
            Engine::JsonDetail::ReadField(j, "saveObj", t.saveObj);
            Engine::JsonDetail::ReadField(j, "saveTick", t.saveTick);
            Engine::JsonDetail::ReadField(j, "commitTick", t.commitTick);
            Engine::JsonDetail::ReadField(j, "dataVersion", t.dataVersion);
        }
    };

    class DirtyListener {
    public:
        bool isDirty = false;
        Engine::Event<> dirtyListener;

        void SetDirty() { isDirty = true; }
        void DispatchDirty() { dirtyListener.Invoke(); }
    };

    class AutoSaveData : public DirtyListener {
    public:
        std::unique_ptr<ISaveData> saveData;
        std::string savePath;

    private:
        friend class MgrData;
        // Group name and the subscription that marks that group after each write.
        std::vector<std::pair<std::string, ListenerId>> _groups;
    };

    // Raised by every SetDirty of a registered key.
    Engine::Event<> dirtyListener;
    // Raised at the start of every write pass that has work.
    Engine::Event<> autoSaveListener;

    // Loads the key's envelope (or takes the server copy when newer), else creates the record
    // with createFunc, which returns T or std::optional<T> (empty: nothing is registered and
    // null is returned). The store owns the record; the manager keeps and changes it in place.
    template <class T, class F>
    T* RegisterSaveData(const std::string& path, F&& createFunc);

    void SetDirty(std::string_view path);
    void SetCommitTick(std::string_view path, int tick);

    // Run after each write of the key; ignored (0) when the key is not registered yet.
    ListenerId AddSaveDataChangeListener(const std::string& path, std::function<void()> listener);
    void RemoveSaveDataChangeListener(const std::string& path, ListenerId listener);
    ListenerId AddGroupChangeListener(const std::string& grpName, std::function<void()> listener);
    void RemoveGroupChangeListener(const std::string& grpName, ListenerId listener);
    // A group's listeners run once per write pass in which any of its keys was written.
    void GroupDataChangeListener(const std::string& path, const std::string& grpName);
    void UngroupDataChangeListener(const std::string& path, const std::string& grpName);

    // In registration order.
    const std::vector<std::unique_ptr<AutoSaveData>>& autoSaveDataMap() const { return _autoSaveDataMap; }

    // Plain records written and read at once, without registration or envelope.
    template <class T>
    static std::optional<T> LoadData(const std::string& path);
    template <class T>
    static void SaveData(const T& obj, const std::string& path);
    static void DelData(const std::string& path);
    static bool IsDataExist(const std::string& path);
    // Appends a record's save text to the buffer it is given.
    using TextWriter = std::function<void(std::string&)>;
    // A plain record that changes often (the commit queue): write gives its text at the next
    // write pass, once however often it was marked, or earlier when the file is read.
    static void SaveDataAtWritePass(const std::string& path, TextWriter write);
    // Converts and hands over a record marked above now, if it is marked.
    static void SaveMarkedData(const std::string& path);
    // Blocks until every text handed over is on disk (or failed); what failed is logged.
    static void WaitForWrites();
    // Runs the write pass now: the marked keys go to the writer ahead of what is handed over next.
    static void SaveDirtyNow();
    // A server copy (envelope JSON) from the login; held until its key registers.
    static void SetOutDataSource(const std::string& path, const std::string& content);
    static std::string SaveDataToJson(const ISaveData& saveData);
    // Escapes backslashes and double quotes so the text can stand inside a JSON string.
    static std::string JsonStringToString(std::string_view objStr);
    static void DecryptDataFile(const std::string& path);

    // Compact, UTF-8 kept as it is (bytes that are not UTF-8 are replaced rather than lost).
    static std::string JsonToText(const Engine::Json& json);

    // Holds each frame's hand-overs together, from frame start to frame start.
    void Awake() override;
    void Update() override;
    // A paused app may be killed without another frame: what is pending is written now.
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    // The store going (the engine shutting down) leaves everything already handed over on disk.
    void OnDestroy() override;

private:
    void _autoSave();
    // Logs what the writer could not write since the last pass; the writer retries it.
    static void _reportWriteFailures();
    static void _saveMarkedData();
    // The newest text of a file: handed over and not yet written, or read from the disk.
    static std::optional<std::string> _readFile(const std::string& full);
    // Takes in what a process ending inside a write left in the folder's journal, before a read.
    static void _recoverInterruptedWrite();

    // Save text: "$" + the encoded JSON; text without the "$" is plain JSON.
    static std::string _dataEncode(std::string_view content);
    static std::string _dataDecode(std::string_view content);
    AutoSaveData* _find(std::string_view path) const;
    DirtyListener* _group(const std::string& grpName, bool create);
    void _register(const std::string& path, std::unique_ptr<ISaveData> envelope);
    std::optional<std::string> _takeOutDataSource(const std::string& path);

    template <class T>
    static std::optional<T> _loadData(const std::string& path, bool logContent);
    // Read, decoded, parsed to an object; failures logged. An unreadable file is kept aside.
    static std::optional<Engine::Json> _loadJson(const std::string& path, bool logContent);
    static void _loadFailed(const std::string& path, std::string_view why, bool keepAside);
    // Renames the key's file to a free "<file>.bad[N]" once the writer is idle; logged.
    static void _keepAside(const std::string& path, std::string_view why);
    static void _saveData(std::string_view objJson, const std::string& path, bool logContent);
    static bool _saveFile(const std::string& path, const std::string& content);
    // Empty for a key that is not a plain relative path (no "..", no absolute or empty parts).
    static std::string _fullPath(const std::string& path);
    // The same into `full`, false (and logged) for a refused key.
    static bool _fullPath(const std::string& path, std::string& full);
    // A buffer for a record's text that keeps its storage from one save to the next.
    static std::string& _textBuffer();
    static void _reportQuit(std::string_view error);
    // Another data version's envelope is not taken in; the next write replaces it. A local file is
    // kept aside first.
    static void _otherVersionIgnored(const std::string& path, std::string_view source, int version);

    std::vector<std::unique_ptr<AutoSaveData>> _autoSaveDataMap;
    std::map<std::string, size_t, std::less<>> _autoSaveIndex;
    std::vector<std::pair<std::string, std::unique_ptr<DirtyListener>>> _dirtyListenerMap;
    bool _isDirty = false;
    std::map<std::string, std::string, std::less<>> _outDataSource;
    int _passHook = 0;
};

template <class T>
void MgrData::SaveDataImpl<T>::CheckDataReplace(const std::string& content)
{
    const Engine::Json json = Engine::ParseJson(content);
    SaveDataImpl<T> copy;
    try {
        if (json.is_discarded() || !json.is_object()) {
            throw std::runtime_error("not a JSON object");
        }
        json.get_to(copy);
    } catch (const std::exception& e) {
        Engine::Debug::LogError("CheckDataReplace unreadable copy ignored: " + std::string(e.what()));
        return;
    }
    if (saveTick < copy.saveTick) {
        _reportQuit("find data " + content + " need replace");
    }
}

template <class T, class F>
T* MgrData::RegisterSaveData(const std::string& path, F&& createFunc)
{
    if (AutoSaveData* existing = _find(path)) {
        Engine::Debug::LogError("RegisterSaveData " + path + " already registered");
        auto* same = dynamic_cast<SaveDataImpl<T>*>(existing->saveData.get());
        return same != nullptr ? &same->saveObj : nullptr;
    }
    std::unique_ptr<SaveDataImpl<T>> envelope;
    if (std::optional<SaveDataImpl<T>> local = _loadData<SaveDataImpl<T>>(path, true); local.has_value()) {
        if (local->dataVersion == MgrDataVersion) {
            envelope = std::make_unique<SaveDataImpl<T>>(std::move(*local));
        } else {
            _otherVersionIgnored(path, "file", local->dataVersion);
        }
    }
    if (std::optional<std::string> out = _takeOutDataSource(path)) {
        std::optional<SaveDataImpl<T>> copy;
        try {
            const Engine::Json json = Engine::ParseJson(*out);
            if (json.is_discarded() || !json.is_object()) {
                throw std::runtime_error("not a JSON object");
            }
            copy.emplace();
            json.get_to(*copy);
        } catch (const std::exception& e) {
            copy.reset();
            _reportQuit("RegisterSaveData out source data failed " + std::string(e.what()));
        }
        if (copy.has_value() && copy->dataVersion != MgrDataVersion) {
            _otherVersionIgnored(path, "server copy", copy->dataVersion);
        } else if (copy.has_value() && (envelope == nullptr || copy->saveTick > envelope->saveTick)) {
            envelope = std::make_unique<SaveDataImpl<T>>(std::move(*copy));
        }
    }
    if (envelope == nullptr) {
        auto created = createFunc();
        envelope = std::make_unique<SaveDataImpl<T>>();
        if constexpr (std::is_same_v<std::decay_t<decltype(created)>, std::optional<T>>) {
            if (!created.has_value()) {
                return nullptr;
            }
            envelope->saveObj = std::move(*created);
        } else {
            envelope->saveObj = std::move(created);
        }
        envelope->dataVersion = MgrDataVersion;
    }
    T* record = &envelope->saveObj;
    _register(path, std::move(envelope));
    return record;
}

template <class T>
std::optional<T> MgrData::LoadData(const std::string& path)
{
    return _loadData<T>(path, false);
}

template <class T>
std::optional<T> MgrData::_loadData(const std::string& path, bool logContent)
{
    const std::optional<Engine::Json> json = _loadJson(path, logContent);
    if (!json.has_value()) {
        return std::nullopt;
    }
    try {
        T value{};
        json->get_to(value);
        return value;
    } catch (const std::exception& e) {
        _loadFailed(path, e.what(), true);
        return std::nullopt;
    }
}

template <class T>
void MgrData::SaveData(const T& obj, const std::string& path)
{
    std::string& text = _textBuffer();
    text.clear();
    SaveText::Append(text, obj);
    _saveData(text, path, false);
}

} // namespace Game

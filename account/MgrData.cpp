/*
 * Keeps registered records in memory and turns the dirty ones into save text once per write pass,
 * handing that text to MgrDataWriter. Plain records take a second route: they are saved at once,
 * or marked with a function that produces their text when the pass runs or the file is read. Reads
 * go the other way: marked text is handed over first, an interrupted write is recovered, and the
 * writer is asked for newer text before the disk is opened. Listeners run after their key's text
 * has been handed over, and group listeners after all keys of the pass.
 */
#include "account/MgrData.h"

#include "account/MgrDataWriter.h"

#include "engine/Application.h"
#include "engine/LogLine.h"
#include "framework/config/ConnectUtil.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Game {

QV_REGISTER_TYPE(MgrData)

namespace fs = std::filesystem;

// ---- registry ------------------------------------------------------------------------------

MgrData::AutoSaveData* MgrData::_find(std::string_view path) const
{
    const auto it = _autoSaveIndex.find(path);
    return it == _autoSaveIndex.end() ? nullptr : _autoSaveDataMap[it->second].get();
}

void MgrData::_register(const std::string& path, std::unique_ptr<ISaveData> envelope)
{
    auto entry = std::make_unique<AutoSaveData>();
    entry->saveData = std::move(envelope);
    entry->savePath = path;
    // The index is the position the entry is about to take. Entries are not removed afterwards, so
    // positions stay valid, and each entry sits on the heap, so a manager's record pointer
    // survives growth of the list.
    _autoSaveIndex[path] = _autoSaveDataMap.size();
    _autoSaveDataMap.push_back(std::move(entry));
}

std::optional<std::string> MgrData::_takeOutDataSource(const std::string& path)
{
    const auto it = _outDataSource.find(path);
    if (it == _outDataSource.end()) {
        return std::nullopt;
    }
    std::string content = std::move(it->second);
    // A server copy is used up by the registration that takes it; later copies of that key go
    // through CheckDataReplace.
    _outDataSource.erase(it);
    return content;
}

MgrData::DirtyListener* MgrData::_group(const std::string& grpName, bool create)
{
    for (auto& [name, group] : _dirtyListenerMap) {
        if (name == grpName) {
            return group.get();
        }
    }
    if (!create) {
        return nullptr;
    }
    // Held by pointer, because GroupDataChangeListener captures the group's address and the list
    // may move when another group is added.
    _dirtyListenerMap.emplace_back(grpName, std::make_unique<DirtyListener>());
    return _dirtyListenerMap.back().second.get();
}

// Raises saveTick on each call, while the dirty flag merges several calls in a frame into one
// write: three calls from tick 4 give tick 7 and a single write.
void MgrData::SetDirty(std::string_view path)
{
    AutoSaveData* entry = _find(path);
    if (entry == nullptr) {
        return;
    }
    entry->SetDirty();
    entry->saveData->OnDataDirty();
    _isDirty = true;
    dirtyListener.Invoke();
}

void MgrData::SetCommitTick(std::string_view path, int tick)
{
    AutoSaveData* entry = _find(path);
    if (entry == nullptr) {
        return;
    }
    // Marks the key for writing without raising saveTick. With saveTick 7, a commit tick of 7 ends
    // IsNeedCommit; going through SetDirty would make it 8 and leave the key uncommitted again.
    entry->SetDirty();
    entry->saveData->SetCommitTick(tick);
    _isDirty = true;
}

MgrData::ListenerId MgrData::AddSaveDataChangeListener(const std::string& path, std::function<void()> listener)
{
    AutoSaveData* entry = _find(path);
    return entry == nullptr ? 0 : entry->dirtyListener.Add(std::move(listener));
}

void MgrData::RemoveSaveDataChangeListener(const std::string& path, ListenerId listener)
{
    if (AutoSaveData* entry = _find(path)) {
        entry->dirtyListener.Remove(listener);
    }
}

MgrData::ListenerId MgrData::AddGroupChangeListener(const std::string& grpName, std::function<void()> listener)
{
    // Creates the group when needed, so a listener can be added before any key has joined.
    return _group(grpName, true)->dirtyListener.Add(std::move(listener));
}

void MgrData::RemoveGroupChangeListener(const std::string& grpName, ListenerId listener)
{
    if (DirtyListener* group = _group(grpName, false)) {
        group->dirtyListener.Remove(listener);
    }
}

void MgrData::GroupDataChangeListener(const std::string& path, const std::string& grpName)
{
    AutoSaveData* entry = _find(path);
    if (entry == nullptr) {
        return;
    }
    DirtyListener* group = _group(grpName, true);
    // A key joins a group once. A second subscription would outlive UngroupDataChangeListener,
    // which removes the first match and stops.
    for (const auto& [name, id] : entry->_groups) {
        if (name == grpName) {
            return;
        }
    }
    // Runs when the key is written and just marks the group; _autoSave calls the group's listeners
    // after its key loop.
    entry->_groups.emplace_back(grpName, entry->dirtyListener.Add([group] { group->SetDirty(); }));
}

void MgrData::UngroupDataChangeListener(const std::string& path, const std::string& grpName)
{
    AutoSaveData* entry = _find(path);
    if (entry == nullptr) {
        return;
    }
    for (auto it = entry->_groups.begin(); it != entry->_groups.end(); ++it) {
        if (it->first == grpName) {
            entry->dirtyListener.Remove(it->second);
            entry->_groups.erase(it);
            return;
        }
    }
}

// ---- write pass ----------------------------------------------------------------------------

namespace {
// A failing listener must not stop the keys after it from being written.
void InvokeGuarded(Engine::Event<>& event, const std::string& what)
{
    try {
        event.Invoke();
    } catch (const std::exception& e) {
        Engine::Debug::LogError(what + " listener failed: " + e.what());
    }
}
} // namespace

void MgrData::Awake()
{
    Super::Awake();
    // Each frame start closes the pass of the frame before and opens the next one. The first pass
    // is opened directly below, as the hook has not run yet.
    _passHook = Engine::Runtime::AddHook(Engine::HookPhase::FrameStart, [] {
        MgrDataWriter& writer = MgrDataWriter::Instance();
        writer.EndPass();
        writer.BeginPass();
    });
    MgrDataWriter::Instance().BeginPass();
}

void MgrData::Update() { _autoSave(); }

void MgrData::OnApplicationPause(bool paused)
{
    if (paused) {
        // The dirty records must become text before the wait, because WaitForWrites converts
        // marked plain records but not registered keys.
        _autoSave();
        WaitForWrites();
    }
}

void MgrData::OnApplicationQuit()
{
    _autoSave();
    WaitForWrites();
    Super::OnApplicationQuit();
}

void MgrData::OnDestroy()
{
    // Removed first, so that no later frame start opens another pass for a store that is gone.
    Engine::Runtime::RemoveHook(_passHook);
    _passHook = 0;
    WaitForWrites();
}

namespace {
// Records marked for the next write pass. A path's entry stays once made, so marking it again
// and writing it allocate nothing; `order` lists the marked ones in the order they were marked.
struct MarkedRecord {
    std::string path;
    // An empty function means "not marked", and SaveDataAtWritePass tests exactly that before it
    // adds to the order.
    MgrData::TextWriter write; // set while marked
};
struct MarkedRecords {
    std::vector<MarkedRecord> entries;
    std::vector<size_t> order;
    std::vector<size_t> taking; // the pass's own list: a writer may mark again, for the next pass
    std::string text;           // the text being written
    bool textInUse = false;
};

MarkedRecords& MarkedData()
{
    static MarkedRecords marked = [] {
        MarkedRecords m;
        constexpr size_t kRoom = 8;
        m.entries.reserve(kRoom);
        m.order.reserve(kRoom);
        m.taking.reserve(kRoom);
        return m;
    }();
    return marked;
}

// Writes the record's text and hands it over, in the kept buffer unless a writer is using it.
template <class Save>
void WriteMarked(MarkedRecords& m, const MgrData::TextWriter& write, Save&& save)
{
    // A writer that loads another marked record gets here while the shared buffer holds its own
    // half-built text, so the inner record uses a string of its own.
    if (m.textInUse) {
        std::string text;
        write(text);
        save(text);
        return;
    }
    m.textInUse = true;
    // Frees the buffer even when the writer throws; otherwise each later record would need a fresh
    // string.
    struct Release {
        MarkedRecords& m;
        ~Release() { m.textInUse = false; }
    } release{m};
    m.text.clear();
    write(m.text);
    save(m.text);
}
} // namespace

void MgrData::SaveDataAtWritePass(const std::string& path, TextWriter write)
{
    MarkedRecords& m = MarkedData();
    for (size_t i = 0; i < m.entries.size(); ++i) {
        MarkedRecord& entry = m.entries[i];
        if (entry.path == path) {
            // Marking A, B and then A again keeps the order A, B, and A is written with the
            // function given last.
            if (!entry.write) {
                m.order.push_back(i);
            }
            entry.write = std::move(write);
            return;
        }
    }
    // The size before the insertion is the new entry's index, so this line has to come first.
    m.order.push_back(m.entries.size());
    m.entries.push_back({path, std::move(write)});
}

void MgrData::SaveMarkedData(const std::string& path)
{
    MarkedRecords& m = MarkedData();
    for (auto it = m.order.begin(); it != m.order.end(); ++it) {
        const size_t index = *it;
        if (m.entries[index].path == path) {
            // Unmarked before the text is made, so that a writer marking the same path again gets
            // a new place in the order.
            m.order.erase(it);
            const TextWriter write = std::move(m.entries[index].write);
            // A moved-from std::function may still hold something, so it is cleared explicitly to
            // count as unmarked.
            m.entries[index].write = nullptr;
            WriteMarked(m, write, [&path](std::string_view text) { _saveData(text, path, false); });
            return;
        }
    }
}

void MgrData::_saveMarkedData()
{
    // Taken first: a writer may mark again, for the next pass.
    MarkedRecords& m = MarkedData();
    if (m.order.empty()) {
        return;
    }
    std::vector<size_t> taking;
    // After the two swaps the local list holds the marked indexes and m.order is empty with the
    // spare storage, ready for marks made during the loop.
    taking.swap(m.taking);
    taking.swap(m.order);
    for (const size_t index : taking) {
        const TextWriter write = std::move(m.entries[index].write);
        m.entries[index].write = nullptr;
        // By index: a writer may mark a new path, which moves the entries.
        WriteMarked(m, write, [&m, index](std::string_view text) { _saveData(text, m.entries[index].path, false); });
    }
    taking.clear();
    // Gives the larger storage back for the next pass, so that a steady number of marked records
    // needs no new allocation.
    if (m.taking.capacity() < taking.capacity()) {
        m.taking.swap(taking);
    }
}

void MgrData::SaveDirtyNow() { getInstance()->_autoSave(); }

void MgrData::WaitForWrites()
{
    // Marked records are converted before the pass is closed, so that they are among the writes
    // waited for. Failures are reported last, when the writer has gone through everything.
    _saveMarkedData();
    // The frame's pass goes now; the next frame holds a new one.
    MgrDataWriter::Instance().EndPass();
    MgrDataWriter::Instance().WaitIdle();
    _reportWriteFailures();
}

void MgrData::_reportWriteFailures()
{
    for (const MgrDataWriter::Failure& failed : MgrDataWriter::Instance().TakeFailures()) {
        Engine::Debug::LogError("SaveData " + failed.key + " not written (" + failed.step + "): " + failed.reason);
    }
}

void MgrData::_autoSave()
{
    _reportWriteFailures();
    // Files written "at once" by their owners come before the keys of the pass, as they would
    // have reached the disk first.
    _saveMarkedData();
    // Tested after the marked records are handed over, since marking one does not set this flag.
    if (!_isDirty) {
        return;
    }
    // Lowered before the listeners run, so that a key one of them dirties raises it again. A key
    // the loop has already passed is then written in the next pass.
    _isDirty = false;
    InvokeGuarded(autoSaveListener, "autoSave");
    // By index: a listener may dirty a later key (written now) or register one.
    for (size_t i = 0; i < _autoSaveDataMap.size(); ++i) {
        AutoSaveData* entry = _autoSaveDataMap[i].get();
        if (!entry->isDirty) {
            continue;
        }
        entry->isDirty = false;
        // Guards one key at a time, so a record that fails to convert is logged and the keys after
        // it are still written.
        try {
            std::string& text = _textBuffer();
            text.clear();
            entry->saveData->AppendJsonText(text);
            // The shared buffer is finished with here, before the listeners run, because a
            // listener calling SaveData clears it.
            _saveData(text, entry->savePath, true);
        } catch (const std::exception& e) {
            Engine::Debug::LogError("SaveData " + entry->savePath + " failed: " + e.what());
        }
        InvokeGuarded(entry->dirtyListener, entry->savePath);
    }
    // Groups come after the whole key loop: three written keys of one group make its listeners run
    // once.
    for (size_t i = 0; i < _dirtyListenerMap.size(); ++i) {
        DirtyListener* group = _dirtyListenerMap[i].second.get();
        if (group->isDirty) {
            group->isDirty = false;
            // A copy: a listener that adds a group moves the list and its names.
            const std::string name = _dirtyListenerMap[i].first;
            InvokeGuarded(group->dirtyListener, name);
        }
    }
}

// ---- static operations ---------------------------------------------------------------------

void MgrData::SetOutDataSource(const std::string& path, const std::string& content)
{
    MgrData* self = getInstance();
    // A registered record is already in use through its manager's pointer, so it is compared, not
    // swapped. Against a local tick of 5, a copy at 5 changes nothing and one at 6 ends the game.
    if (AutoSaveData* entry = self->_find(path)) {
        entry->saveData->CheckDataReplace(content);
        return;
    }
    // Held in memory only: a key the game never registers never becomes a file path.
    self->_outDataSource[path] = content;
}

bool MgrData::IsDataExist(const std::string& path)
{
    // A server copy still waiting for its key counts as existing data, although it has no file.
    if (getInstance()->_outDataSource.contains(path)) {
        return true;
    }
    const std::string full = _fullPath(path);
    if (full.empty()) {
        return false;
    }
    // Turns a mark into a hand-over, so that a record not yet converted is seen as Pending below.
    SaveMarkedData(path);
    _recoverInterruptedWrite();
    switch (MgrDataWriter::Instance().Newest(full, nullptr)) {
    case MgrDataWriter::State::Pending:
        return true;
    case MgrDataWriter::State::Deleted:
        return false;
    case MgrDataWriter::State::OnDisk:
        break;
    }
    std::error_code ec;
    return fs::is_regular_file(full, ec);
}

void MgrData::DelData(const std::string& path)
{
    const std::string full = _fullPath(path);
    if (full.empty()) {
        return;
    }
    Engine::LogLine line;
    line << "DelData " << full;
    line.Log();
    // A record marked for the pass would bring the file back.
    MarkedRecords& m = MarkedData();
    std::erase_if(m.order, [&m, &path](size_t index) {
        MarkedRecord& entry = m.entries[index];
        if (entry.path != path) {
            return false;
        }
        // Cleared along with its place in the order; otherwise a later mark would find the entry
        // still marked and never queue it.
        entry.write = nullptr;
        return true;
    });
    // Goes through the writer, whose Deleted state IsDataExist and _readFile check before the
    // disk. A registered key stays registered, so its next dirty write creates the file anew.
    MgrDataWriter::Instance().Delete(path, full);
}

std::string MgrData::SaveDataToJson(const ISaveData& saveData) { return saveData.ToJsonText(); }

std::string MgrData::JsonStringToString(std::string_view objStr)
{
    std::string out;
    // Leaves room for one escape in eight characters: 80 characters reserve 90, and more escapes
    // than that let the string grow.
    out.reserve(objStr.size() + objStr.size() / 8);
    for (const char c : objStr) {
        if (c == '\\' || c == '"') {
            out += '\\';
        }
        out += c;
    }
    return out;
}

void MgrData::DecryptDataFile(const std::string& path)
{
    const std::string full = _fullPath(path);
    if (full.empty()) {
        return;
    }
    const std::optional<std::string> text = _readFile(full);
    if (text) {
        // Stores the decoded JSON without the "$" mark. Loading still works, and a second run
        // writes the same text again.
        _saveFile(path, _dataDecode(*text));
    }
}

void MgrData::_recoverInterruptedWrite()
{
    const MgrDataWriter::Recovery recovery = MgrDataWriter::Instance().Recover(Engine::Application::persistentDataPath());
    // A damaged journal is moved aside and logged as an error, a completed one is logged as a
    // warning, and finding nothing stays silent.
    if (recovery.damaged) {
        _keepAside(std::string(MgrDataWriter::kJournalName), "does not read as a whole journal");
    } else if (recovery.files > 0) {
        Engine::Debug::LogWarning("SaveData an interrupted write is completed: " + std::to_string(recovery.files) + " files");
    }
}

std::optional<std::string> MgrData::_readFile(const std::string& full)
{
    _recoverInterruptedWrite();
    // Shares ownership of the writer's text, so it stays alive while it is copied even if the
    // writer finishes with it meanwhile.
    std::shared_ptr<const std::string> pending;
    switch (MgrDataWriter::Instance().Newest(full, &pending)) {
    case MgrDataWriter::State::Pending:
        return *pending;
    case MgrDataWriter::State::Deleted:
        return std::nullopt;
    case MgrDataWriter::State::OnDisk:
        break;
    }
    std::ifstream in(full, std::ios::binary);
    // A file that cannot be opened gives no value, while an empty one gives an empty string;
    // _loadJson reports the two differently.
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream raw;
    raw << in.rdbuf();
    return raw.str();
}

std::string MgrData::JsonToText(const Engine::Json& json)
{
    // With the library's default strict handler a byte that is not UTF-8 would throw, and the
    // record would yield no text at all.
    return json.dump(-1, ' ', false, nlohmann::detail::error_handler_t::replace);
}

std::string MgrData::_dataEncode(std::string_view content)
{
    std::string text = "$";
    text += ConnectUtil::base64encode(content);
    return text;
}

std::string MgrData::_dataDecode(std::string_view content)
{
    // No JSON text can begin with "$", so the first character alone tells encoded text from plain.
    // The empty check comes first because front() needs at least one character.
    if (!content.empty() && content.front() == '$') {
        return ConnectUtil::base64decode(content.substr(1));
    }
    return std::string(content);
}

void MgrData::_reportQuit(std::string_view error)
{
    QV::QvMain::QuitGame(error);
}

void MgrData::_otherVersionIgnored(const std::string& path, std::string_view source, int version)
{
    Engine::Debug::LogWarning("data " + path + " " + std::string(source) + " of data version " +
        std::to_string(version) + " ignored, replaced at the next write");
    // Another build's file may be the only copy of that account: kept, as unreadable ones are.
    if (source == "file") {
        _keepAside(path, "of another data version");
    }
}

// ---- file layer ----------------------------------------------------------------------------


std::string MgrData::_fullPath(const std::string& path)
{
    std::string full;
    // An empty result can stand for a refused key, since an accepted path contains at least the
    // slash and the key.
    return _fullPath(path, full) ? full : std::string();
}

bool MgrData::_fullPath(const std::string& path, std::string& full)
{
    if (!MgrDataWriter::IsPlainKey(path)) {
        Engine::Debug::LogError("save key refused: " + path);
        return false;
    }
    full.assign(Engine::Application::persistentDataPath());
    full += '/';
    full += path;
    return true;
}

// Shared by _autoSave and SaveData, and cleared by each before use, so its content must be handed
// over before another save begins.
std::string& MgrData::_textBuffer()
{
    static std::string text;
    return text;
}

std::optional<Engine::Json> MgrData::_loadJson(const std::string& path, bool logContent)
{
    const std::string full = _fullPath(path);
    if (full.empty()) {
        return std::nullopt;
    }
    // A marked record is newer than its file, so its text goes to the writer first, where
    // _readFile finds it.
    SaveMarkedData(path);
    const std::optional<std::string> read = _readFile(full);
    if (!read) {
        // With no file or an empty one there is nothing worth keeping aside, unlike text that
        // fails to parse.
        _loadFailed(path, "no file", false);
        return std::nullopt;
    }
    const std::string& stored = *read;
    if (stored.empty()) {
        _loadFailed(path, "empty file", false);
        return std::nullopt;
    }
    const std::string text = _dataDecode(stored);
    Engine::Debug::Log("LoadData " + full + " json " +
        (logContent ? text : "(" + std::to_string(text.size()) + " bytes)"));
    Engine::Json json = Engine::ParseJson(text);
    if (json.is_discarded() || !json.is_object()) {
        _loadFailed(path, "not a JSON object", true);
        return std::nullopt;
    }
    return json;
}

void MgrData::_loadFailed(const std::string& path, std::string_view why, bool keepAside)
{
    Engine::Debug::Log("data " + path + " not exist " + std::string(why));
    if (keepAside) {
        _keepAside(path, "unreadable");
    }
}

void MgrData::_keepAside(const std::string& path, std::string_view why)
{
    // A fresh record will be written over this key: keep the only copy of what was there, once
    // the writer is done with the file.
    MgrDataWriter::Instance().WaitIdle();
    const std::string full = _fullPath(path);
    std::error_code ec;
    // Earlier copies are not overwritten: the first becomes "data/dailyadv.bad", the next
    // "data/dailyadv.bad1", then "data/dailyadv.bad2".
    std::string aside = full + ".bad";
    for (int n = 1; fs::exists(aside, ec); ++n) {
        aside = full + ".bad" + std::to_string(n);
    }
    // The error code form does not throw, so loading goes on with a fresh record even when the
    // rename fails.
    fs::rename(full, aside, ec);
    if (ec) {
        Engine::Debug::LogError("data " + path + " " + std::string(why) + ", could not be kept aside: " + ec.message());
    } else {
        Engine::Debug::LogError("data " + path + " " + std::string(why) + ", kept as " + aside);
    }
}

void MgrData::_saveData(std::string_view objJson, const std::string& path, bool logContent)
{
    // Kept from one save to the next: a warm save allocates nothing here.
    static std::string full;
    static std::string line;
    static std::string encoded;
    if (!_fullPath(path, full)) {
        return;
    }
    // The log line, which may repeat the whole record, is built only when someone reads the log.
    if (Engine::Debug::IsHeard()) {
        line.assign("SaveData ");
        line += full;
        line += " json ";
        if (logContent) {
            line += objJson;
        } else {
            line += '(';
            // The largest 64-bit size has 20 digits, so the conversion always fits.
            char digits[24];
            line.append(digits, std::to_chars(digits, digits + sizeof(digits), objJson.size()).ptr);
            line += " bytes)";
        }
        Engine::Debug::Log(line);
    }
    // Resets the kept buffer to the mark that _dataDecode looks for; the encoded text follows it.
    encoded.assign(1, '$');
    ConnectUtil::base64encodeTo(objJson, encoded);
    MgrDataWriter::Instance().Write(path, full, encoded);
}

// Writes the content exactly as given, without encoding. True means the text was handed to the
// writer, not that it is on disk; false means the key was refused.
bool MgrData::_saveFile(const std::string& path, const std::string& content)
{
    const std::string full = _fullPath(path);
    if (full.empty()) {
        return false;
    }
    MgrDataWriter::Instance().Write(path, full, content);
    return true;
}

} // namespace Game

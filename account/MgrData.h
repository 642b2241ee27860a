#pragma once
// STAND-IN for the save store until the real one lands: only what the server connection and
// the commit queue call (plain JSON files, registration, save and commit ticks).
#include "engine/Application.h"
#include "engine/Json.h"
#include "engine/Runtime.h"
#include "framework/SingletonBehaviourGlobal.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace Game {

class MgrData : public Utility::SingletonBehaviourGlobal<MgrData> {
    QV_COMPONENT(MgrData, Utility::SingletonBehaviourGlobal<MgrData>, "Game.MgrData")

public:
    class ISaveData {
    public:
        virtual ~ISaveData() = default;
        virtual void OnDataDirty() = 0;
        virtual int GetTick() const = 0;
        virtual void SetCommitTick(int tick) = 0;
        virtual int GetCommitTick() const = 0;
        virtual Engine::Json ToJson() const = 0;
    };
    template <class T>
    class SaveDataImpl : public ISaveData {
    public:
        T saveObj{};
        int saveTick = 0;
        int commitTick = 0;
        int dataVersion = 3;
        void OnDataDirty() override { ++saveTick; }
        int GetTick() const override { return saveTick; }
        void SetCommitTick(int tick) override { commitTick = tick; }
        int GetCommitTick() const override { return commitTick; }
        Engine::Json ToJson() const override
        {
            Engine::Json j = Engine::Json::object();
            j["saveObj"] = saveObj;
            j["saveTick"] = saveTick;
            j["commitTick"] = commitTick;
            j["dataVersion"] = dataVersion;
            return j;
        }
    };
    struct AutoSaveData {
        std::shared_ptr<ISaveData> saveData;
        std::string savePath;
    };

    template <class T>
    T* RegisterSaveData(const std::string& path, const std::function<T()>& createFunc)
    {
        auto env = std::make_shared<SaveDataImpl<T>>();
        env->saveObj = createFunc();
        _map.push_back({env, path});
        return &env->saveObj;
    }
    void SetDirty(const std::string& path)
    {
        for (auto& e : _map) {
            if (e.savePath == path) {
                e.saveData->OnDataDirty();
                SaveText(path, SaveDataToJson(*e.saveData));
            }
        }
    }
    void SetCommitTick(const std::string& path, int tick)
    {
        for (auto& e : _map) {
            if (e.savePath == path) {
                e.saveData->SetCommitTick(tick);
                SaveText(path, SaveDataToJson(*e.saveData));
            }
        }
    }
    const std::vector<AutoSaveData>& autoSaveDataMap() const { return _map; }

    static std::string SaveDataToJson(const ISaveData& data) { return data.ToJson().dump(); }
    static void SetOutDataSource(const std::string& path, const std::string& content)
    {
        OutData().push_back({path, content});
    }
    static std::vector<std::pair<std::string, std::string>>& OutData()
    {
        static std::vector<std::pair<std::string, std::string>> v;
        return v;
    }

    template <class T>
    static std::optional<T> LoadData(const std::string& path)
    {
        std::ifstream in(std::filesystem::path(Engine::Application::persistentDataPath()) / path);
        if (!in) {
            return std::nullopt;
        }
        std::stringstream ss;
        ss << in.rdbuf();
        const Engine::Json j = Engine::ParseJson(ss.str());
        if (j.is_discarded() || !j.is_object()) {
            return std::nullopt;
        }
        T t{};
        j.get_to(t);
        return t;
    }
    template <class T>
    static void SaveData(const T& obj, const std::string& path)
    {
        SaveText(path, Engine::Json(obj).dump());
    }
    static void SaveText(const std::string& path, const std::string& text)
    {
        const auto full = std::filesystem::path(Engine::Application::persistentDataPath()) / path;
        std::filesystem::create_directories(full.parent_path());
        std::ofstream(full) << text;
    }

private:
    std::vector<AutoSaveData> _map;
};

} // namespace Game

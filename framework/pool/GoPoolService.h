#pragma once
// Pools of scene objects, one per object template, under the pool name "<template name><id>"
// ("Bullet-4512"). Every instance a pool creates bears that name, which is how Return finds its
// pool. A pool creates instances on demand up to its limit, hands them out, takes them back into
// a last-in-first-out store and applies its policy at every scene unload.
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Scene.h"
#include "engine/TypeName.h"
#include "framework/core/IService.h"
#include "framework/container/IdMap.h"
#include "framework/boot/OnLoadType.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace QV {

class GoPoolService final : public IService {
    QV_TYPE_NAME("QV.GoPoolService")

public:
    class GoPool {
    public:
        GoPool();
        ~GoPool();
        GoPool(const GoPool&) = delete;
        GoPool& operator=(const GoPool&) = delete;
        int CacheCount() const { return static_cast<int>(_cached.size()); }
        int ActiveCount() const { return static_cast<int>(_active.size()); }
        // The template's name.
        const std::string& Name() const;
        const std::string& poolName() const { return _poolName; }
        int hideFlags() const { return _hideFlags; }
        bool isAddressable() const { return _isAddressable; }
        bool prefabHasLoaded() const { return _prefabHasLoaded; }

        int MaxCount = 0;
        Engine::Ref<Engine::GameObject> Prefab;
        // Instances created and still alive as far as the pool knows, in the store or out.
        int TotalCount = 0;
        OnLoadType Onload = OnLoadType::NothingOnload;

    private:
        friend class GoPoolService;
        Engine::GameObject* Fetch();
        bool Return(Engine::GameObject* obj, bool onDestroy);
        void Store(Engine::GameObject* obj);
        void ReturnAllActive();
        void Clear();
        void Close();
        void Forget(int count);
        // An instance destroyed while out was never given back: it no longer holds the limit.
        void Destroyed(Engine::GameObject* obj);
        static constexpr uint32_t kCountedOff = 0x80000000u;
        static void OnInstanceDestroyed(Engine::GameObject* obj, uint32_t tag);

        uint32_t _tag = 0; // its instances' destroy tag

        int _hideFlags = 0;
        std::vector<Engine::Ref<Engine::GameObject>> _cached;
        Utility::IdMap<Engine::Ref<Engine::GameObject>> _active;
        bool _isAddressable = false;
        std::string _poolName;
        bool _prefabHasLoaded = false;
    };

    GoPoolService() = default;
    ~GoPoolService() override;
    GoPoolService(const GoPoolService&) = delete;
    GoPoolService& operator=(const GoPoolService&) = delete;

    void Init() override;
    void Close() override;

    // A second registration with the same policy raises the limit by maxCount; another policy throws.
    void AddPool(const Engine::GameObject* prefab, int maxCount, OnLoadType onload, bool hide);
    // A template loaded by address, under the address as pool name.
    void AddAddressablePool(const std::string& name, int maxCount, OnLoadType onload, bool hide);

    // Null when the pool is at its limit with an empty store; an unregistered pool throws.
    Engine::GameObject* Fetch(const Engine::GameObject* prefab);
    Engine::GameObject* Fetch(const Engine::GameObject* prefab, Engine::Transform* parent, bool inWorldSpace);
    Engine::GameObject* Fetch(const Engine::GameObject* prefab, const Engine::Vector3& position,
        const Engine::Quaternion& rotation, Engine::Transform* parent);
    Engine::GameObject* Fetch(std::string_view poolName);
    Engine::GameObject* Fetch(std::string_view poolName, Engine::Transform* parent, bool inWorldSpace);
    Engine::GameObject* Fetch(std::string_view poolName, const Engine::Vector3& position,
        const Engine::Quaternion& rotation, Engine::Transform* parent);

    // False for an object no pool handed out. onDestroy: the object is going, keep nothing of it.
    bool Return(Engine::GameObject* obj, bool onDestroy = false);

    void RemovePool(const Engine::GameObject* prefab);
    void RemovePool(std::string_view poolName);
    void ReturnAllActiveToCache();

    int GetCachedCount() const;
    int GetActiveCount() const;
    int GetTotalCount() const;
    int PoolsCount() const { return static_cast<int>(_pools.size()); }

    static std::string GetPoolName(const Engine::GameObject* prefab);
    static int GetHideFlag(bool hide) { return hide ? 3 : 0; }

    // The pool registered under a name, or for a template; null when there is none.
    const GoPool* FindPool(std::string_view poolName) const;
    const GoPool* FindPool(const Engine::GameObject* prefab) const;

private:
    GoPool* PoolFor(const Engine::GameObject* prefab) const;
    GoPool& RequirePool(const Engine::GameObject* prefab) const;
    GoPool& RequirePool(std::string_view poolName) const;
    GoPool* Register(const std::string& poolName, int maxCount, OnLoadType onload, bool hide);
    // A second registration of a pool: the same policy raises its limit, another one throws.
    static void RegisterAgain(GoPool& pool, int maxCount, OnLoadType onload);
    void Drop(std::map<std::string, std::unique_ptr<GoPool>, std::less<>>::iterator it);
    std::vector<std::string> PoolNames() const;
    void OnSceneUnloaded(Engine::Scene scene);
    void Unsubscribe();

    std::map<std::string, std::unique_ptr<GoPool>, std::less<>> _pools;
    // Template instance id -> its pool, so a fetch by template builds no name.
    Utility::IdMap<GoPool*> _byTemplate;
    Engine::Event<Engine::Scene>::Id _unloadedId = 0;
};

} // namespace QV

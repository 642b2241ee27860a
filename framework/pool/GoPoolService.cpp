/*
 * Keeps pools by name, each reusing stored instances of one template before making new ones.
 * _pools owns them, while _byTemplate only points at those registered by template, so a pool
 * leaving one table must leave the other. Fetch moves an instance into the active set; Return
 * finds the pool by the instance's name and moves it to the store; a destroy listener counts off
 * instances that die while out. Between Init and Close, each pool also reacts to a scene unloading
 * according to its OnLoadType.
 */
#include "framework/pool/GoPoolService.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <stdexcept>

namespace QV {

using Engine::GameObject;
using Engine::Ref;
using Engine::Transform;

namespace {
// The limit of a pool registered with a count of 0; RaisedLimit leaves it as it is.
constexpr int kNoLimit = INT_MAX;

int RaisedLimit(int current, int by)
{
    if (current == kNoLimit) {
        return kNoLimit;
    }
    // Added in 64 bits, so a sum past the int range ends at kNoLimit instead of overflowing: 1000
    // and 500 give 1500, INT_MAX - 5 and 10 give kNoLimit.
    const int64_t sum = static_cast<int64_t>(current) + by;
    return sum >= kNoLimit ? kNoLimit : static_cast<int>(sum);
}

void Place(GameObject* go, Transform* parent, bool inWorldSpace)
{
    if (go != nullptr) {
        go->transform()->SetParent(parent, inWorldSpace);
    }
}

void Place(GameObject* go, const Engine::Vector3& position, const Engine::Quaternion& rotation, Transform* parent)
{
    if (go != nullptr) {
        // Parented first, so the position and rotation written next are what the instance ends up
        // with.
        go->transform()->SetParent(parent, false);
        go->transform()->SetPositionAndRotation(position, rotation);
    }
}
} // namespace

// ---- one pool ----

const std::string& GoPoolService::GoPool::Name() const
{
    static const std::string none;
    const GameObject* prefab = Prefab.get();
    return prefab ? prefab->name() : none;
}

// Stops at 0, so a late count-off after Clear has reset the total cannot make it negative.
void GoPoolService::GoPool::Forget(int count) { TotalCount = TotalCount > count ? TotalCount - count : 0; }

// Pools by their instances' destroy tag (less one); a closed pool leaves a hole.
static std::vector<GoPoolService::GoPool*>& PoolsByTag()
{
    // Never freed: pools may outlive the other statics at exit.
    static auto* pools = new std::vector<GoPoolService::GoPool*>();
    return *pools;
}

GoPoolService::GoPool::GoPool()
{
    PoolsByTag().push_back(this);
    // The size after adding, so the first pool gets tag 1 at index 0 and no pool has tag 0.
    _tag = static_cast<uint32_t>(PoolsByTag().size());
    GameObject::SetDestroyListener(&GoPool::OnInstanceDestroyed);
}

// The slot is emptied rather than erased, since erasing would shift the index behind every later
// tag.
GoPoolService::GoPool::~GoPool() { PoolsByTag()[_tag - 1] = nullptr; }

void GoPoolService::GoPool::OnInstanceDestroyed(GameObject* obj, uint32_t tag)
{
    const std::vector<GoPool*>& pools = PoolsByTag();
    // The flag is masked out before the tag becomes an index. Tag 0 wraps to the largest uint32_t,
    // which the bounds check then rejects.
    const uint32_t index = (tag & ~kCountedOff) - 1;
    if (index < pools.size() && pools[index] != nullptr) {
        pools[index]->Destroyed(obj);
    }
}

void GoPoolService::GoPool::Destroyed(GameObject* obj)
{
    // Only instances that are out are counted off here. One destroyed in the store is noticed when
    // Fetch pops its empty reference.
    if (_active.Erase(obj->GetInstanceID())) {
        Forget(1);
        // So that giving it back while it lies in state still finds it counted.
        obj->SetDestroyTag(_tag | kCountedOff);
    }
}

// Takes the most recently stored live instance, or makes a new one while the limit allows. Null
// means the template is not loaded or is gone, the limit is reached, or the engine made nothing;
// callers have to expect it.
GameObject* GoPoolService::GoPool::Fetch()
{
    GameObject* go = nullptr;
    while (go == nullptr && !_cached.empty()) {
        go = _cached.back().get();
        _cached.pop_back();
        if (go == nullptr) {
            Forget(1); // destroyed while stored
        }
    }
    if (go == nullptr) {
        const GameObject* prefab = Prefab.get();
        // With MaxCount 2 and both instances out, the third fetch ends here; returning one, or its
        // destruction, makes room again.
        if (!_prefabHasLoaded || prefab == nullptr || TotalCount >= MaxCount) {
            return nullptr;
        }
        go = Engine::Instantiate(prefab);
        if (go == nullptr) {
            return nullptr;
        }
        if (Onload != OnLoadType::RemoveOnload) {
            Engine::MarkPersistent(go);
        }
        // The service's Return looks the pool up by this name, so an instance renamed while out no
        // longer finds its way back.
        go->SetName(_poolName);
        go->SetDestroyTag(_tag);
        ++TotalCount;
        // Room to store every instance made, taken now: giving one back happens in warm frames.
        const size_t made = static_cast<size_t>(TotalCount);
        if (_cached.capacity() < made) {
            // At least doubled, so the storage is not regrown for each new instance: the 5th one
            // with room for 4 reserves 8.
            _cached.reserve(std::max(made, 2 * _cached.capacity()));
        }
    } else {
        Transform* t = go->transform();
        // Detached before the template's pose is copied, so no former parent affects it, and
        // activated only afterwards, so an enable step sees the restored pose.
        t->SetParent(nullptr);
        if (const GameObject* prefab = Prefab.get()) {
            const Transform* from = prefab->transform();
            t->SetPosition(from->position());
            t->SetRotation(from->rotation());
            t->SetLocalScale(from->localScale());
        }
        go->SetActive(true);
    }
    _active.Insert(go->GetInstanceID(), Ref<GameObject>(go));
    return go;
}

// Puts an instance in the store, detached and inactive. It is marked persistent again because a
// parent it had while out may have taken it into another scene. Deactivation comes last, so a
// disable step finds the instance already stored.
void GoPoolService::GoPool::Store(GameObject* obj)
{
    _cached.push_back(Ref<GameObject>(obj));
    obj->transform()->SetParent(nullptr);
    if (Onload != OnLoadType::RemoveOnload) {
        Engine::MarkPersistent(obj);
    }
    obj->SetActive(false);
}

// True when the instance belonged to this pool and is now accounted for. Leaving the active set is
// the test, so a second return of a stored instance gives false and cannot store it twice.
bool GoPoolService::GoPool::Return(GameObject* obj, bool onDestroy)
{
    if (!_active.Erase(obj->GetInstanceID())) {
        // Destroyed while out: counted off then.
        return obj->IsDestroyed() && obj->destroyTag() == (_tag | kCountedOff);
    }
    if (onDestroy || !Engine::IsAlive(obj)) {
        // The instance is gone: it no longer counts against the limit.
        Forget(1);
        return true;
    }
    Store(obj);
    return true;
}

void GoPoolService::GoPool::ReturnAllActive()
{
    // Taken out first: a disable step that gives its own object back then finds it returned.
    std::vector<Utility::IdMap<Ref<GameObject>>::Entry> out = _active.entries();
    _active.Clear();
    for (const auto& entry : out) {
        if (GameObject* obj = entry.second.get()) {
            Store(obj);
        } else {
            // The reference is empty, so there is nothing to store and the instance stops counting
            // against the limit.
            Forget(1);
        }
    }
}

// Empties the pool and resets its count, so it can fill up to MaxCount again. Under RemoveOnload,
// instances still out are only forgotten, not destroyed here; under the other policies they are
// destroyed with the stored ones.
void GoPoolService::GoPool::Clear()
{
    // A copy: the store keeps its room for the instances of the next scene.
    std::vector<Ref<GameObject>> doomed(_cached.begin(), _cached.end());
    _cached.clear();
    if (Onload != OnLoadType::RemoveOnload) {
        for (const auto& entry : _active.entries()) {
            doomed.push_back(entry.second);
        }
    }
    // Emptied before anything is destroyed, so the destroy listener finds no entry and does not
    // count these instances a second time.
    _active.Clear();
    TotalCount = 0;
    const int persistent = Engine::SceneManager::persistentScene().handle();
    for (const Ref<GameObject>& ref : doomed) {
        GameObject* obj = ref.get();
        if (obj == nullptr) {
            continue;
        }
        // A scene-bound instance stored while under a persistent parent landed in the persistent
        // scene; nothing would ever reach it again.
        if (Onload != OnLoadType::RemoveOnload || obj->sceneHandle() == persistent) {
            Engine::Destroy(obj);
        }
    }
}

// A pool registered by template keeps its template and can fetch again after this. One registered
// by address lets go of it, and its Fetch then returns null.
void GoPoolService::GoPool::Close()
{
    Clear();
    if (_isAddressable) {
        Prefab.Reset();
        _prefabHasLoaded = false;
    }
}

// ---- the service ----

GoPoolService::~GoPoolService() { Unsubscribe(); }

void GoPoolService::Init()
{
    // Makes a repeated Init replace the handler instead of adding a second one; an id of 0 means
    // not subscribed.
    Unsubscribe();
    _unloadedId = Engine::SceneManager::sceneUnloaded().Add([this](Engine::Scene scene) { OnSceneUnloaded(scene); });
}

void GoPoolService::Close()
{
    // The framework frees its services after closing them: nothing may call back into this one.
    Unsubscribe();
    for (auto& [name, pool] : _pools) {
        pool->Close();
    }
    _pools.clear();
    // These pointers went stale when the pools were freed just above.
    _byTemplate.Clear();
}

void GoPoolService::Unsubscribe()
{
    if (_unloadedId != 0) {
        Engine::SceneManager::sceneUnloaded().Remove(_unloadedId);
        _unloadedId = 0;
    }
}

// Registering a pool again raises its limit by the new amount: 20 and then 30 allow 50. The policy
// cannot change, and the check comes first, so a refused call leaves the limit alone.
void GoPoolService::RegisterAgain(GoPool& pool, int maxCount, OnLoadType onload)
{
    if (pool.Onload != onload) {
        throw std::runtime_error("Can't change onload type!");
    }
    pool.MaxCount = RaisedLimit(pool.MaxCount, maxCount);
}

// Returns the new pool, or null when the name was taken and only its limit was raised; callers
// fill in the template only for a new one.
GoPoolService::GoPool* GoPoolService::Register(const std::string& poolName, int maxCount, OnLoadType onload, bool hide)
{
    if (const auto it = _pools.find(poolName); it != _pools.end()) {
        RegisterAgain(*it->second, maxCount, onload);
        return nullptr;
    }
    auto pool = std::make_unique<GoPool>();
    pool->MaxCount = maxCount == 0 ? kNoLimit : maxCount;
    pool->Onload = onload;
    pool->_hideFlags = GetHideFlag(hide);
    pool->_poolName = poolName;
    // Stays valid after the move below, since the map takes over the unique_ptr and the pool
    // itself does not move.
    GoPool* raw = pool.get();
    _pools.emplace(poolName, std::move(pool));
    return raw;
}

void GoPoolService::AddPool(const GameObject* prefab, int maxCount, OnLoadType onload, bool hide)
{
    if (prefab == nullptr) {
        Engine::Debug::LogError("GoPoolService AddPool null prefab");
        return;
    }
    // Known by its template: no name to build.
    if (GoPool* known = PoolFor(prefab)) {
        RegisterAgain(*known, maxCount, onload);
        return;
    }
    if (GoPool* made = Register(GetPoolName(prefab), maxCount, onload, hide)) {
        made->Prefab.Reset(const_cast<GameObject*>(prefab));
        made->_prefabHasLoaded = true;
        _byTemplate.Insert(prefab->GetInstanceID(), made);
    }
}

void GoPoolService::AddAddressablePool(const std::string& name, int maxCount, OnLoadType onload, bool hide)
{
    GoPool* made = Register(name, maxCount, onload, hide);
    if (made == nullptr) {
        return;
    }
    // Set before loading, so a failed load still leaves a registered pool: its Fetch returns null,
    // where an unknown name would throw.
    made->_isAddressable = true;
    GameObject* prefab = Engine::Resources::LoadTemplate(name);
    if (prefab == nullptr) {
        Engine::Debug::LogError("GoPoolService load addressable prefab failed: " + name);
        return;
    }
    made->Prefab.Reset(prefab);
    made->_prefabHasLoaded = true;
}

std::string GoPoolService::GetPoolName(const GameObject* prefab)
{
    // The id keeps templates with equal names apart: "Spark" with id 42 gives "Spark42".
    return prefab ? prefab->name() + std::to_string(prefab->GetInstanceID()) : std::string();
}

GoPoolService::GoPool* GoPoolService::PoolFor(const GameObject* prefab) const
{
    if (prefab == nullptr) {
        return nullptr;
    }
    GoPool* const* found = _byTemplate.Find(prefab->GetInstanceID());
    return found ? *found : nullptr;
}

// Tries the id index first and builds the name only when that misses. An unregistered pool throws
// here, while FindPool returns null for it.
GoPoolService::GoPool& GoPoolService::RequirePool(const GameObject* prefab) const
{
    if (GoPool* pool = PoolFor(prefab)) {
        return *pool;
    }
    return RequirePool(GetPoolName(prefab));
}

GoPoolService::GoPool& GoPoolService::RequirePool(std::string_view poolName) const
{
    const auto it = _pools.find(poolName);
    if (it == _pools.end()) {
        throw std::out_of_range("Pool " + std::string(poolName) + " hasn't registered");
    }
    return *it->second;
}

const GoPoolService::GoPool* GoPoolService::FindPool(std::string_view poolName) const
{
    const auto it = _pools.find(poolName);
    return it == _pools.end() ? nullptr : it->second.get();
}

const GoPoolService::GoPool* GoPoolService::FindPool(const GameObject* prefab) const { return PoolFor(prefab); }

GameObject* GoPoolService::Fetch(const GameObject* prefab) { return RequirePool(prefab).Fetch(); }

GameObject* GoPoolService::Fetch(const GameObject* prefab, Transform* parent, bool inWorldSpace)
{
    GameObject* go = Fetch(prefab);
    Place(go, parent, inWorldSpace);
    return go;
}

GameObject* GoPoolService::Fetch(const GameObject* prefab, const Engine::Vector3& position,
    const Engine::Quaternion& rotation, Transform* parent)
{
    GameObject* go = Fetch(prefab);
    Place(go, position, rotation, parent);
    return go;
}

GameObject* GoPoolService::Fetch(std::string_view poolName) { return RequirePool(poolName).Fetch(); }

GameObject* GoPoolService::Fetch(std::string_view poolName, Transform* parent, bool inWorldSpace)
{
    GameObject* go = Fetch(poolName);
    Place(go, parent, inWorldSpace);
    return go;
}

GameObject* GoPoolService::Fetch(std::string_view poolName, const Engine::Vector3& position,
    const Engine::Quaternion& rotation, Transform* parent)
{
    GameObject* go = Fetch(poolName);
    Place(go, position, rotation, parent);
    return go;
}

// False for null, for a name without a pool, and for an instance its pool does not count as out;
// the object is then left untouched.
bool GoPoolService::Return(GameObject* obj, bool onDestroy)
{
    if (obj == nullptr) {
        return false;
    }
    const auto it = _pools.find(obj->name());
    return it != _pools.end() && it->second->Return(obj, onDestroy);
}

void GoPoolService::Drop(std::map<std::string, std::unique_ptr<GoPool>, std::less<>>::iterator it)
{
    const GoPool* pool = it->second.get();
    // The index entries go first, because erasing from _pools frees the pool they point at.
    _byTemplate.EraseIf([pool](int, GoPool* p) { return p == pool; });
    _pools.erase(it);
}

void GoPoolService::RemovePool(std::string_view poolName)
{
    const auto it = _pools.find(poolName);
    if (it == _pools.end()) {
        return;
    }
    it->second->Close();
    // Closing destroys instances, whose teardown may have touched the map.
    if (const auto again = _pools.find(poolName); again != _pools.end()) {
        Drop(again);
    }
}

void GoPoolService::RemovePool(const GameObject* prefab)
{
    if (const GoPool* pool = PoolFor(prefab)) {
        const std::string name = pool->_poolName; // the pool goes during the call
        RemovePool(name);
    } else if (prefab != nullptr) {
        RemovePool(GetPoolName(prefab));
    }
}

std::vector<std::string> GoPoolService::PoolNames() const
{
    std::vector<std::string> names;
    names.reserve(_pools.size());
    for (const auto& entry : _pools) {
        names.push_back(entry.first);
    }
    return names;
}

void GoPoolService::ReturnAllActiveToCache()
{
    // Works over copied names and looks each up again, since the disable steps run by
    // ReturnAllActive may add or remove pools.
    for (const std::string& name : PoolNames()) {
        if (const auto it = _pools.find(name); it != _pools.end()) {
            it->second->ReturnAllActive();
        }
    }
}

void GoPoolService::OnSceneUnloaded(Engine::Scene)
{
    // Over a copy: destroying instances runs their teardown, which may register or remove pools.
    for (const std::string& name : PoolNames()) {
        auto it = _pools.find(name);
        if (it == _pools.end()) {
            continue;
        }
        switch (it->second->Onload) {
        case OnLoadType::NothingOnload:
            break;
        case OnLoadType::ReturnActiveOnload:
            it->second->ReturnAllActive();
            break;
        case OnLoadType::ClearAllOnload:
            it->second->Clear();
            break;
        case OnLoadType::RemoveOnload: {
            it->second->Close();
            // Close destroys instances, and their teardown may have removed this pool, so the old
            // iterator is not used again.
            it = _pools.find(name);
            if (it == _pools.end()) {
                break;
            }
            const GoPool* pool = it->second.get();
            // Looked up under the template's name: a template's pool is stored under name and id,
            // so it stays registered, empty; only a pool registered by address leaves here.
            const std::string& key = pool->_isAddressable ? pool->_poolName : pool->Name();
            // The pointer comparison makes sure the name found leads to this very pool and not to
            // another one stored under it.
            if (const auto mine = _pools.find(key); mine != _pools.end() && mine->second.get() == pool) {
                Drop(mine);
            }
            break;
        }
        }
    }
}

int GoPoolService::GetCachedCount() const
{
    int n = 0;
    for (const auto& [name, pool] : _pools) {
        n += pool->CacheCount();
    }
    return n;
}

int GoPoolService::GetActiveCount() const
{
    int n = 0;
    for (const auto& [name, pool] : _pools) {
        n += pool->ActiveCount();
    }
    return n;
}

// May exceed the instances really alive: one destroyed while stored stays in TotalCount until a
// Fetch comes across it or the pool is cleared.
int GoPoolService::GetTotalCount() const
{
    int n = 0;
    for (const auto& [name, pool] : _pools) {
        n += pool->TotalCount;
    }
    return n;
}

} // namespace QV

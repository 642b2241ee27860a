#pragma once
// Pools of plain (non-scene) objects, one per handler. A handler is registered per type and says
// how its pool is named, how large it may grow, whether it may be made on demand, and what to do
// when an object comes back or is let go. Start-up does not register this service: a caller that
// wants it registers it itself.
#include "engine/Log.h"
#include "engine/TypeName.h"
#include "framework/config/TextFormat.h"
#include "framework/core/IService.h"

#include <deque>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <utility>

namespace QV {

template <class T>
class IPoolHandler {
public:
    virtual ~IPoolHandler() = default;
    virtual std::string PoolName() const = 0;
    // The pool an object belongs to; Revert finds the pool by it.
    virtual std::string PoolNameOf(const T& obj) const = 0;
    virtual int DefaultInitCount() const = 0;
    virtual int DefaultMaxCount() const = 0;
    virtual bool CanCreatePoolOnDemand() const = 0;
    virtual void OnRevert(T& obj) = 0;
    virtual void OnRelease(std::unique_ptr<T> obj) = 0;
};

// Optional: a handler that builds its objects itself, from up to four arguments of the fetch.
template <class T, class... Args>
class IPoolCreator {
    static_assert(sizeof...(Args) <= 4, "a creator takes at most four arguments");

public:
    virtual ~IPoolCreator() = default;
    virtual std::unique_ptr<T> Create(Args... args) = 0;
};

// Optional: a handler told of every fetch, with up to four arguments of the fetch.
template <class T, class... Args>
class IPoolFetchNotify {
    static_assert(sizeof...(Args) <= 4, "a fetch notification takes at most four arguments");

public:
    virtual ~IPoolFetchNotify() = default;
    virtual void OnFetch(T& obj, Args... args) = 0;
};

class IPool {
public:
    virtual ~IPool() = default;
    virtual void Clear() = 0;
};

template <class T>
class Pool final : public IPool {
public:
    // The pool shares its handler: a later registration for the type must not leave it calling a freed one.
    Pool(std::shared_ptr<IPoolHandler<T>> handler, int initCount, int maxCount)
        : _handler(std::move(handler)), _maxCount(maxCount)
    {
        if (!_handler) {
            throw std::invalid_argument("Pool without a handler");
        }
        for (int i = 0; i < initCount && _created < _maxCount; ++i) {
            std::unique_ptr<T> obj = Create();
            if (!obj) {
                break;
            }
            _queue.push_back(std::move(obj));
        }
    }
    ~Pool() override { Clear(); }

    // A queued object, or a new one while below the maximum; nothing once the maximum is out.
    template <class... Args>
    std::unique_ptr<T> Fetch(Args&&... args)
    {
        std::unique_ptr<T> obj;
        if (!_queue.empty()) {
            obj = std::move(_queue.front());
            _queue.pop_front();
        } else if (_created < _maxCount) {
            obj = Create(args...);
        }
        if (obj) {
            if (auto* notify = dynamic_cast<IPoolFetchNotify<T, std::decay_t<Args>...>*>(_handler.get())) {
                notify->OnFetch(*obj, args...);
            }
        }
        return obj;
    }

    void Revert(std::unique_ptr<T> obj)
    {
        if (!obj) {
            throw std::invalid_argument("Revert a null object");
        }
        _handler->OnRevert(*obj);
        _queue.push_back(std::move(obj));
    }

    void Clear() override
    {
        while (!_queue.empty()) {
            std::unique_ptr<T> obj = std::move(_queue.front());
            _queue.pop_front();
            _handler->OnRelease(std::move(obj));
        }
    }

    int maxCount() const { return _maxCount; }
    int createdCount() const { return _created; }
    int pooledCount() const { return static_cast<int>(_queue.size()); }

private:
    template <class... Args>
    std::unique_ptr<T> Create(Args&&... args)
    {
        std::unique_ptr<T> obj;
        if (auto* creator = dynamic_cast<IPoolCreator<T, std::decay_t<Args>...>*>(_handler.get())) {
            obj = creator->Create(args...);
        } else if constexpr (sizeof...(Args) == 0 && std::is_default_constructible_v<T>) {
            obj = std::make_unique<T>();
        }
        if (obj) {
            ++_created;
        }
        return obj;
    }

    std::shared_ptr<IPoolHandler<T>> _handler;
    std::deque<std::unique_ptr<T>> _queue;
    int _maxCount = 0;
    int _created = 0;
};

// Names its pool after the type's full name and builds objects with their default constructor.
template <class T>
class GeneralPoolHandler : public IPoolHandler<T> {
public:
    GeneralPoolHandler(int initCount, int maxCount) : _initCount(initCount), _maxCount(maxCount) {}

    std::string PoolName() const override { return std::string(Engine::QualifiedName<T>()); }
    std::string PoolNameOf(const T&) const override { return PoolName(); }
    int DefaultInitCount() const override { return _initCount; }
    int DefaultMaxCount() const override { return _maxCount; }
    bool CanCreatePoolOnDemand() const override { return true; }
    void OnRevert(T&) override {}
    void OnRelease(std::unique_ptr<T>) override {}

private:
    int _initCount = 0;
    int _maxCount = 0;
};

class PoolService final : public IService {
    QV_TYPE_NAME("QV.PoolService")

public:
    void Init() override {}
    void Close() override
    {
        _pools.clear();
        _handlers.clear();
    }

    // A handler registered again replaces the first for pools made from now on; a pool already made
    // keeps the handler it was made with.
    template <class T>
    void RegisterHandler(std::shared_ptr<IPoolHandler<T>> handler)
    {
        if (!handler) {
            throw std::invalid_argument("Register a null pool handler");
        }
        _handlers[std::type_index(typeid(T))] = std::move(handler);
    }

    template <class T, class... Args>
    std::unique_ptr<T> Fetch(Args&&... args)
    {
        std::shared_ptr<IPoolHandler<T>> handler = HandlerOf<T>();
        Pool<T>* pool = handler != nullptr ? FindPool<T>(handler->PoolName()) : nullptr;
        if (pool == nullptr && handler != nullptr && handler->CanCreatePoolOnDemand()) {
            auto made = std::make_unique<Pool<T>>(handler, handler->DefaultInitCount(), handler->DefaultMaxCount());
            pool = made.get();
            _pools[handler->PoolName()] = std::move(made);
        }
        if (pool == nullptr) {
            throw std::runtime_error("Pool of fetched type is not exist");
        }
        std::unique_ptr<T> obj = pool->Fetch(std::forward<Args>(args)...);
        Engine::Debug::Log(Utility::TextFormat::Format(
            "pool:{0} created={1} pooled={2}", {handler->PoolName(), pool->createdCount(), pool->pooledCount()}));
        return obj;
    }

    template <class T>
    void Revert(std::unique_ptr<T> obj)
    {
        if (!obj) {
            throw std::invalid_argument("Revert a null object");
        }
        std::shared_ptr<IPoolHandler<T>> handler = HandlerOf<T>();
        const std::string name = handler != nullptr ? handler->PoolNameOf(*obj) : std::string();
        Pool<T>* pool = handler != nullptr ? FindPool<T>(name) : nullptr;
        if (pool == nullptr) {
            throw std::runtime_error("Can't find the pool for name:" + name);
        }
        pool->Revert(std::move(obj));
    }

private:
    template <class T>
    std::shared_ptr<IPoolHandler<T>> HandlerOf() const
    {
        auto it = _handlers.find(std::type_index(typeid(T)));
        return it == _handlers.end() ? nullptr : std::static_pointer_cast<IPoolHandler<T>>(it->second);
    }

    template <class T>
    Pool<T>* FindPool(const std::string& name) const
    {
        auto it = _pools.find(name);
        return it == _pools.end() ? nullptr : dynamic_cast<Pool<T>*>(it->second.get());
    }

    // Handlers go after the pools: clearing a pool calls its handler (each pool also shares its own).
    std::map<std::type_index, std::shared_ptr<void>> _handlers;
    std::map<std::string, std::unique_ptr<IPool>> _pools;
};

} // namespace QV

/*
 * Routes each data change to the listeners of exactly one type, through a binder kept per type. A
 * change either runs the listeners on the spot or waits in its binder until Update hands it out.
 * AddListener makes the binder when a type first needs one, RemoveListener drops it with the last
 * listener, and a change for a type without a binder is discarded.
 */
#pragma once
// Data binding: listeners per data type, told of changed data at once or at the next frame
// (the same object queued twice is delivered once). It is a framework service, but Startup
// does not register it.
#include "engine/Event.h"
#include "engine/TypeName.h"
#include "framework/core/IService.h"

#include <algorithm>
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

namespace QV::Data::Binder {

class IDataBinder {
public:
    virtual ~IDataBinder() = default;
    virtual void DataChange(const std::any& data) = 0;
    virtual void InvokePooled() = 0;
    virtual void Clear() = 0;
};

// Data travels as shared objects: identity decides what counts as the same object.
template <class T>
class DataBinder final : public IDataBinder {
public:
    using Handler = std::function<void(const std::shared_ptr<T>&)>;

    Engine::Event<const std::shared_ptr<T>&>& DataChangeHandler() { return _handler; }

    void DataChange(const std::any& data) override
    {
        // The cast succeeds only when the any holds exactly a std::shared_ptr<T>; otherwise it
        // gives null and the change is dropped, as an empty pointer is.
        const auto* typed = std::any_cast<std::shared_ptr<T>>(&data);
        if (typed == nullptr || !*typed) {
            return;
        }
        // Compares pointers, not contents: queuing A, B, A leaves A, B, while two equal but
        // separate objects both stay.
        if (std::find(_changedData.begin(), _changedData.end(), *typed) == _changedData.end()) {
            _changedData.push_back(*typed);
        }
    }

    void InvokeImmediately(const std::any& data)
    {
        // An empty pointer is passed on here, unlike in DataChange. An object already queued stays
        // queued, so its listeners hear of it again at the next InvokePooled.
        if (const auto* typed = std::any_cast<std::shared_ptr<T>>(&data)) {
            _handler.Invoke(*typed);
        }
    }

    void InvokePooled() override
    {
        if (_changedData.empty()) {
            return;
        }
        // Taken out before the listeners run, so that an object they queue for this type waits for
        // the next call instead of growing the list being walked.
        const auto pending = std::move(_changedData);
        _changedData.clear();
        for (const auto& data : pending) {
            _handler.Invoke(data);
        }
    }

    void Clear() override
    {
        _handler.Clear();
        _changedData.clear();
    }

    size_t GetListenerCount() const { return _handler.Count(); }

private:
    Engine::Event<const std::shared_ptr<T>&> _handler;
    std::vector<std::shared_ptr<T>> _changedData; // insertion order, no repeats
};

class DataBindService final : public IService, public IUpdateableService {
    QV_TYPE_NAME("QV.Data.Binder.DataBindService")

public:
    using ListenerId = uint64_t;

    template <class T>
    ListenerId AddListener(typename DataBinder<T>::Handler callback)
    {
        auto& slot = _dataBinders[std::type_index(typeid(T))];
        if (!slot) {
            slot = std::make_unique<DataBinder<T>>();
        }
        return static_cast<DataBinder<T>&>(*slot).DataChangeHandler().Add(std::move(callback));
    }

    template <class T>
    void RemoveListener(ListenerId id)
    {
        const auto it = _dataBinders.find(std::type_index(typeid(T)));
        if (it == _dataBinders.end()) {
            return;
        }
        auto& binder = static_cast<DataBinder<T>&>(*it->second);
        binder.DataChangeHandler().Remove(id);
        // Objects still queued go with the binder; a listener added later does not receive them.
        if (binder.GetListenerCount() == 0) {
            _dataBinders.erase(it);
        }
    }

    template <class T>
    void DataChange(std::shared_ptr<T> data)
    {
        // The key is the static type: a derived object passed as a std::shared_ptr of its base
        // reaches the base's listeners only.
        if (IDataBinder* binder = Find<T>()) {
            binder->DataChange(std::any(std::move(data)));
        }
    }

    template <class T>
    void DataChangeImmediately(std::shared_ptr<T> data)
    {
        if (IDataBinder* binder = Find<T>()) {
            static_cast<DataBinder<T>*>(binder)->InvokeImmediately(std::any(std::move(data)));
        }
    }

    // Null until the type has a listener; the pointer ends with the binder, at the last
    // RemoveListener or at Close.
    template <class T>
    DataBinder<T>* GetBinder()
    {
        return static_cast<DataBinder<T>*>(Find<T>());
    }

    void Init() override {}
    void Close() override
    {
        for (auto& [type, binder] : _dataBinders) {
            binder->Clear();
        }
        _dataBinders.clear();
    }
    void Update() override
    {
        // Types are visited in key order, not in the order of their changes.
        for (auto& [type, binder] : _dataBinders) {
            binder->InvokePooled();
        }
    }

private:
    template <class T>
    IDataBinder* Find()
    {
        const auto it = _dataBinders.find(std::type_index(typeid(T)));
        return it == _dataBinders.end() ? nullptr : it->second.get();
    }

    std::map<std::type_index, std::unique_ptr<IDataBinder>> _dataBinders;
};

} // namespace QV::Data::Binder

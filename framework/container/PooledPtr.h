#pragma once
// A counted holder of a record taken from a pool of its type: the record is shared by every
// holder and goes back to the pool, rebuilt empty, when the last one lets go. Records never go
// back to the heap, so a warm pool hands them out without allocating, and a holder that
// outlives its scene still finds its record.
#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace Utility {

template <class T>
class PooledPtr {
public:
    PooledPtr() = default;
    PooledPtr(std::nullptr_t) {}
    PooledPtr(const PooledPtr& other) : _node(other._node)
    {
        if (_node != nullptr) {
            ++_node->useCount;
        }
    }
    PooledPtr(PooledPtr&& other) noexcept : _node(std::exchange(other._node, nullptr)) {}
    PooledPtr& operator=(const PooledPtr& other)
    {
        PooledPtr copy(other);
        std::swap(_node, copy._node);
        return *this;
    }
    PooledPtr& operator=(PooledPtr&& other) noexcept
    {
        PooledPtr moved(std::move(other));
        std::swap(_node, moved._node);
        return *this;
    }
    ~PooledPtr() { Reset(); }

    // A record in its initial state, from the pool when one is free.
    static PooledPtr Make()
    {
        Store& store = _store();
        Node* node = nullptr;
        if (store.free.empty()) {
            store.nodes.push_back(std::make_unique<Node>());
            node = store.nodes.back().get();
            store.free.reserve(store.nodes.capacity());
        } else {
            node = store.free.back();
            store.free.pop_back();
            node->value.~T();
            ::new (static_cast<void*>(&node->value)) T();
        }
        node->useCount = 1;
        return PooledPtr(node);
    }

    void Reset()
    {
        Node* node = std::exchange(_node, nullptr);
        if (node != nullptr && --node->useCount == 0) {
            _store().free.push_back(node);
        }
    }

    T* get() const { return _node != nullptr ? &_node->value : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return _node != nullptr; }
    bool operator==(const PooledPtr& other) const { return _node == other._node; }
    bool operator==(std::nullptr_t) const { return _node == nullptr; }
    // Holders of the record right now; 0 when empty.
    int useCount() const { return _node != nullptr ? _node->useCount : 0; }

    // Records made so far, and those waiting for the next Make.
    static size_t CreatedCount() { return _store().nodes.size(); }
    static size_t FreeCount() { return _store().free.size(); }

private:
    struct Node {
        T value;
        int useCount = 0;
    };
    struct Store {
        std::vector<std::unique_ptr<Node>> nodes;
        // Capacity kept at the number of nodes, so a release never allocates.
        std::vector<Node*> free;
    };

    explicit PooledPtr(Node* node) : _node(node) {}

    // Never destroyed: holders may let go during static teardown.
    static Store& _store()
    {
        static Store* store = new Store();
        return *store;
    }

    Node* _node = nullptr;
};

} // namespace Utility

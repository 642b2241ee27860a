#include "hero/bullet/BulletExtraInfoPool.h"

#include <memory>
#include <vector>

namespace {

struct Store {
    std::vector<std::unique_ptr<BulletExtraInfo>> records;
    // Capacity kept at the number of records, so handing one back never allocates.
    std::vector<BulletExtraInfo*> free;
};

// Never destroyed: holders may release records during static teardown.
Store& TheStore()
{
    static Store* store = new Store();
    return *store;
}

} // namespace

BulletExtraInfo::Ptr BulletExtraInfoPool::Get()
{
    Store& store = TheStore();
    BulletExtraInfo* info = nullptr;
    if (store.free.empty()) {
        store.records.push_back(std::make_unique<BulletExtraInfo>());
        info = store.records.back().get();
        store.free.reserve(store.records.capacity());
    } else {
        info = store.free.back();
        store.free.pop_back();
        info->_resetFields();
    }
    return BulletExtraInfo::Ptr(info);
}

size_t BulletExtraInfoPool::CreatedCount() { return TheStore().records.size(); }

size_t BulletExtraInfoPool::FreeCount() { return TheStore().free.size(); }

void BulletExtraInfoPool::_release(BulletExtraInfo* info) { TheStore().free.push_back(info); }

/*
 * Keeps the slot table behind object handles and ties each object's life to it. Construction takes
 * a slot and an instance id, marking an object destroyed empties the slot, and the destructor
 * raises the generation and frees the slot for reuse. Handles read the slots through a published
 * pointer and count, which must follow the table whenever it grows.
 */
#include "engine/Object.h"

#include "engine/ObjectStorage.h"

#include <vector>

namespace Engine {

Detail::ObjectSlots Detail::objectSlots;

namespace {
using Slot = Detail::ObjectSlot;
struct TableState {
    std::vector<Slot> slots{Slot{}}; // slot 0 stays empty
    std::vector<uint32_t> freeList;
    size_t live = 0;
    int nextInstanceId = 1;
    int nextAssetId = -1;
};
// Never destroyed: handles may be read while statics are torn down at exit.
TableState& Table()
{
    static TableState* state = new TableState();
    return *state;
}
} // namespace

ObjectId ObjectTable::Register(Object* object)
{
    TableState& t = Table();
    uint32_t index = 0;
    if (!t.freeList.empty()) {
        index = t.freeList.back();
        t.freeList.pop_back();
    } else {
        index = static_cast<uint32_t>(t.slots.size());
        t.slots.push_back(Slot{});
        // Every slot may come free at once: the free list grows with the table, not in the
        // frame that first destroys that many.
        if (t.freeList.capacity() < t.slots.capacity()) {
            t.freeList.reserve(t.slots.capacity());
        }
        // push_back may have moved the slots, and handles would go on reading the old memory.
        // Reusing a free slot moves nothing, so that branch skips this.
        Detail::objectSlots = Detail::ObjectSlots{t.slots.data(), static_cast<uint32_t>(t.slots.size())};
    }
    t.slots[index].object = object;
    ++t.live;
    return ObjectId{index, t.slots[index].generation};
}

void ObjectTable::Unregister(ObjectId id)
{
    TableState& t = Table();
    // A stale id stops here, so unregistering twice cannot put one slot on the free list twice.
    if (id.index == 0 || id.index >= t.slots.size() || t.slots[id.index].generation != id.generation) {
        return;
    }
    Slot& slot = t.slots[id.index];
    slot.object = nullptr;
    // Ids given out before stop matching from here on, even after the slot is reused.
    ++slot.generation;
    t.freeList.push_back(id.index);
    --t.live;
}

void ObjectTable::Forget(ObjectId id)
{
    TableState& t = Table();
    if (id.index != 0 && id.index < t.slots.size() && t.slots[id.index].generation == id.generation) {
        // Generation, free list and live count stay as they are, so the later Unregister still
        // matches.
        t.slots[id.index].object = nullptr;
    }
}

size_t ObjectTable::LiveCount() { return Table().live; }

Object::Object()
{
    _id = ObjectTable::Register(this);
    _instanceId = Table().nextInstanceId++;
}

const TypeInfo& Object::StaticType()
{
    static TypeInfo info = [] {
        TypeInfo t;
        t.qualifiedName = "Engine.Object";
        t.simpleName = "Object";
        return t;
    }();
    return info;
}

bool Object::CallMethod(std::string_view method, const MessageArg& arg)
{
    const TypeInfo::Invoker* invoker = GetType().FindMethod(method);
    if (invoker == nullptr) {
        return false;
    }
    (*invoker)(*this, arg);
    return true;
}

Object::~Object() { ObjectTable::Unregister(_id); }

void* Object::operator new(std::size_t size) { return ObjectStorage::Take(size); }
void Object::operator delete(void* memory, std::size_t size) noexcept { ObjectStorage::Keep(memory, size); }

void Object::MarkAsset()
{
    // Asset ids run down from -1; a second call finds a negative id and keeps it.
    if (_instanceId > 0) {
        _instanceId = Table().nextAssetId--;
    }
}

bool& JsonDetail::DirectRecordCopy()
{
    static bool direct = true;
    return direct;
}

} // namespace Engine

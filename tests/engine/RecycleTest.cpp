// Instantiate reuses the storage of destroyed copies: only after the frame frees it, under a
// new handle generation, constructed afresh, and poisoned while kept in the sanitizer build.
#include "engine/ObjectStorage.h"
#include "engine/TestComponents.h"
#include "support/EngineTest.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

using namespace Engine;

namespace {

class Marked : public Component {
    QV_COMPONENT(Marked, Component, "Test.Marked")
public:
    int level = 1;
    Ref<Transform> tip;
    QV_FIELDS(level, tip)
    int scratch = 0; // not a field: a fresh copy starts at 0
};
QV_REGISTER_TYPE(Marked)

class RecycleTest : public TestSupport::EngineTest {};

TEST_F(RecycleTest, DestroyedCopiesLendTheirStorageToLaterOnes)
{
    GameObject* source = GameObject::Create("Source");
    GameObject::Create("Tip")->transform()->SetParent(source->transform());
    auto* marked = source->AddComponent<Marked>();
    marked->level = 7;
    marked->tip = source->transform()->Find("Tip");
    source->SetActive(false);

    GameObject* first = Instantiate(source);
    auto* firstMarked = first->GetComponent<Marked>();
    firstMarked->scratch = 99;
    const Ref<GameObject> oldObject = first;
    const Ref<Marked> oldComponent = firstMarked;
    Destroy(first);
    const size_t kept = ObjectStorage::KeptCount();
    GameObject* sameFrame = Instantiate(source);
    EXPECT_EQ(ObjectStorage::KeptCount(), kept); // nothing is freed before the frame ends
    Destroy(sameFrame);
    Frames(1);
    EXPECT_GT(ObjectStorage::KeptCount(), kept);
#if defined(__SANITIZE_ADDRESS__)
    EXPECT_TRUE(__asan_address_is_poisoned(firstMarked));
#endif

    const size_t before = ObjectStorage::KeptCount();
    GameObject* second = Instantiate(source);
    EXPECT_LT(ObjectStorage::KeptCount(), before);
    auto* secondMarked = second->GetComponent<Marked>();
    EXPECT_FALSE(oldObject);
    EXPECT_FALSE(oldComponent);
    EXPECT_EQ(secondMarked->scratch, 0);
    EXPECT_EQ(secondMarked->level, 7);
    EXPECT_EQ(secondMarked->tip.get(), second->transform()->Find("Tip")); // remapped into the copy
    EXPECT_EQ(second->name(), "Source(Clone)");
}

} // namespace

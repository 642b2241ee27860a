/*
 * Loads templates by path, copies them with Instantiate and checks what reaches the copy: field
 * values, placement, and references that pointed inside the source hierarchy and must now point
 * inside the copy. The last test copies every prefab of the demo assets that loads as a template
 * twice, once with JsonDetail::DirectRecordCopy() on and once off, and compares the two results as
 * JSON built by CopyFields. That switch is state shared with the rest of the program, so the tests
 * that flip it also put it back to true.
 */
#include "engine/TestComponents.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

using namespace Engine;
using EngineTests::Recorder;
using EngineTests::Trace;
using EngineTests::Turret;

namespace {

class TemplateTest : public TestSupport::EngineTest {};

TEST_F(TemplateTest, TemplatesAreReadOnlyAndInspectable)
{
    GameObject* tmpl = Resources::Load<GameObject>("Templates/Turret");
    ASSERT_NE(tmpl, nullptr);
    EXPECT_TRUE(tmpl->IsTemplate());
    // The sign of the instance ID separates the two kinds: below zero for a template, above zero
    // for a copy, as the next test checks.
    EXPECT_LT(tmpl->GetInstanceID(), 0);
    EXPECT_EQ(Resources::Load<GameObject>("Templates/Turret"), tmpl); // one identity per path
    EXPECT_EQ(Resources::Load<GameObject>("Templates/Missing"), nullptr);
    EXPECT_EQ(Resources::Load<GameObject>("../outside"), nullptr);
    // Lookup on the template itself, without instantiating it; nothing woke up.
    auto* t = tmpl->GetComponentInChildren<Turret>();
    ASSERT_NE(t, nullptr);
    EXPECT_FLOAT_EQ(t->speed, 3.5f);
    // The member starts at -1 and only Turret::Awake writes it, so -1 shows that loading ran no
    // Awake.
    EXPECT_EQ(t->awakeSpeedSeen, -1);
    // Loading by a component type gives the component on the same shared template, not a second
    // object.
    EXPECT_EQ(Resources::Load<Turret>("Templates/Turret"), t);
    std::vector<Recorder*> recorders;
    // The root and Barrel each carry a Recorder, which makes two; the one on Hidden is skipped.
    // The root's still counts although it is disabled in a copy, so inactive and disabled are
    // different things here.
    tmpl->GetComponentsInChildren<Recorder>(recorders);
    EXPECT_EQ(recorders.size(), 2u); // the inactive child is left out
    EXPECT_TRUE(Trace().empty());
    // A template is shared by everyone who loads its path, so Destroy is expected to log an error.
    Destroy(tmpl);
    EXPECT_TRUE(log.ContainsAt(LogLevel::Error, "Templates and loaded assets cannot be destroyed"));
}

TEST_F(TemplateTest, InstantiateCopiesFieldsAndRemapsInternalReferences)
{
    GameObject* tmpl = Resources::Load<GameObject>("Templates/Turret");
    GameObject* copy = Instantiate(tmpl, Vector3(1, 2, 3), Math::Identity());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Turret(Clone)");
    EXPECT_EQ(copy->layer(), 8);
    EXPECT_EQ(copy->tag(), "Enemy");
    EXPECT_GT(copy->GetInstanceID(), 0);
    // Turret::Awake stores its speed cut to an int: the template's 3.5 gives 3, while the member's
    // default of 1.0 would give 1.
    auto* t = copy->GetComponent<Turret>();
    // Fields were set before the creation step ran.
    EXPECT_EQ(t->awakeSpeedSeen, 3);
    EXPECT_EQ(t->title, "gun");
    EXPECT_THAT(t->levels, ::testing::ElementsAre(1, 2, 3));
    // An absent list travels as an empty one.
    ASSERT_TRUE(t->extras.has_value());
    EXPECT_TRUE(t->extras->empty());
    // Expected objects are looked up by path inside the copy, so a reference still pointing into
    // the template would fail.
    EXPECT_EQ(t->muzzle.get(), copy->transform()->Find("Barrel/Muzzle"));
    EXPECT_EQ(t->self.get(), copy);
    EXPECT_EQ(t->recorder.get(), copy->transform()->Find("Barrel")->GetComponent<Recorder>());
    // The bullet is a template of its own, outside the copied hierarchy, so the reference stays on
    // the shared object instead of being cloned with the turret.
    EXPECT_EQ(t->bulletTemplate.get(), Resources::Load<GameObject>("Templates/Bullet"));
    EXPECT_FALSE(copy->GetComponent<Recorder>()->enabled());
    const Vector3 muzzle = t->muzzle->position();
    EXPECT_NEAR(muzzle.x, 1.0f, 1e-4f); // (1,2,3) + (0,1,0) + (0,0,2) with no rotation
    EXPECT_NEAR(muzzle.y, 3.0f, 1e-4f);
    EXPECT_NEAR(muzzle.z, 5.0f, 1e-4f);

    // A copy of a live object keeps references that point outside the copied hierarchy.
    GameObject* other = GameObject::Create("Other");
    t->outside = other;
    // Differs from the template's 3.5, so finding 9 in the second copy proves it was made from the
    // live object's current state.
    t->speed = 9.0f;
    GameObject* second = Instantiate(copy);
    auto* t2 = second->GetComponent<Turret>();
    EXPECT_EQ(t2->outside.get(), other);
    EXPECT_FLOAT_EQ(t2->speed, 9.0f);
    EXPECT_EQ(t2->muzzle.get(), second->transform()->Find("Barrel/Muzzle"));
    // With no placement given the copy keeps the original's.
    EXPECT_NEAR(second->transform()->position().x, 1.0f, 1e-4f);
}

TEST_F(TemplateTest, InstantiateUnderAParentKeepsLocalPlacement)
{
    GameObject* tmpl = Resources::Load<GameObject>("Templates/Turret");
    GameObject* holder = GameObject::Create("Holder");
    // The template's own local x is 5 and its y is 0: under a holder at (0, 10, 0) the copy must
    // read x 5 and y 10, not keep its position as a world one.
    holder->transform()->SetPosition({0, 10, 0});
    GameObject* copy = Instantiate(tmpl, holder->transform());
    EXPECT_EQ(copy->transform()->parent(), holder->transform());
    EXPECT_NEAR(copy->transform()->position().x, 5.0f, 1e-4f);
    EXPECT_NEAR(copy->transform()->position().y, 10.0f, 1e-4f);
    // Find reaches the inactive child, which GetComponentsInChildren leaves out.
    Recorder* hidden = copy->transform()->Find("Hidden")->GetComponent<Recorder>();
    EXPECT_FALSE(hidden->gameObject()->activeInHierarchy());
    // The component form returns the copy's matching component.
    auto* turret = Instantiate(tmpl->GetComponent<Turret>());
    EXPECT_EQ(turret->gameObject()->name(), "Turret(Clone)");
    EXPECT_FALSE(turret->IsAsset());
}

TEST_F(TemplateTest, ComponentKeysAreNotFieldsAndClashingFieldsTravelApart)
{
    GameObject* tmpl = Resources::Load<GameObject>("Templates/Icons");
    ASSERT_NE(tmpl, nullptr);
    // Searches what has been logged so far, so it must come after the Load above to cover it.
    EXPECT_FALSE(log.Contains("Fields of"));
    // Root and child hold different amounts, 0.25 and 0.5, so values swapped between the two
    // images would show.
    EXPECT_FLOAT_EQ(tmpl->GetComponent<Image>()->fillAmount, 0.25f);
    const Image* filled = tmpl->transform()->Find("Filled")->GetComponent<Image>();
    EXPECT_EQ(filled->type, Image::Type::Filled);
    EXPECT_FLOAT_EQ(filled->fillAmount, 0.5f);
}

TEST_F(TemplateTest, NestedRecordsAndListsRemapTheirReferencesIntoTheCopy)
{
    using EngineTests::Mount;
    const GameObject* tmpl = Resources::Load<GameObject>("Templates/Mount");
    ASSERT_NE(tmpl, nullptr);
    const GameObject* bullet = Resources::Load<GameObject>("Templates/Bullet");
    GameObject* outside = GameObject::Create("Outside");
    // Member by member and through the JSON form alike.
    for (const bool direct : {true, false}) {
        SCOPED_TRACE(direct ? "direct" : "json");
        // Runs at the end of each pass and also when an ASSERT leaves the test early; without it
        // later tests would copy through JSON.
        struct Restore {
            ~Restore() { JsonDetail::DirectRecordCopy() = true; }
        } restore;
        // Must be set before the first Instantiate of the pass; both copies below are made under
        // it.
        JsonDetail::DirectRecordCopy() = direct;
        GameObject* copy = Instantiate(tmpl);
        Transform* arm = copy->transform()->Find("Arm");
        Transform* tip = copy->transform()->Find("Arm/Tip");
        const Mount* m = copy->GetComponent<Mount>();
        EXPECT_EQ(m->main.at.get(), tip);
        EXPECT_EQ(m->main.prefab.get(), bullet);
        EXPECT_EQ(m->main.shots, 2);
        ASSERT_EQ(m->aims.size(), 2u);
        EXPECT_EQ(m->aims[0].at.get(), arm);
        EXPECT_EQ(m->aims[0].shots, 3);
        // In the template this entry points at the template's own root, so it becomes the copy's
        // root, while main.prefab names another template and stays.
        EXPECT_EQ(m->aims[1].prefab.get(), copy);
        // An absent single record stays absent, unlike an absent list, which arrives empty.
        EXPECT_FALSE(m->spare.has_value());
        ASSERT_TRUE(m->points.has_value());
        ASSERT_EQ(m->points->size(), 3u);
        EXPECT_EQ((*m->points)[0].get(), tip);
        // An empty reference keeps its place in the list, so the entries after it do not shift.
        EXPECT_EQ((*m->points)[1].get(), nullptr);
        EXPECT_EQ((*m->points)[2].get(), arm);
        ASSERT_TRUE(m->extraAims.has_value());
        ASSERT_EQ(m->extraAims->size(), 1u);
        EXPECT_EQ((*m->extraAims)[0].at.get(), tip);

        // A live copy's references outside its hierarchy stay, a gone one is absent, members
        // that are no field start afresh, absent lists arrive empty.
        auto* live = copy->GetComponent<Mount>();
        // Not listed in Aim's QV_JSON, so the 5 must not travel and the second copy reads the
        // default 0.
        live->main.fired = 5;
        live->spare = EngineTests::Aim{};
        live->spare->at = outside->transform();
        GameObject* doomed = GameObject::Create("Doomed");
        // Set before the Destroy, so the reference is already dead when Instantiate reads it.
        live->aims[1].prefab = doomed;
        Destroy(doomed);
        live->points.reset();
        live->extraAims.reset();
        GameObject* second = Instantiate(copy);
        const Mount* m2 = second->GetComponent<Mount>();
        EXPECT_EQ(m2->main.at.get(), second->transform()->Find("Arm/Tip"));
        EXPECT_EQ(m2->main.fired, 0);
        ASSERT_TRUE(m2->spare.has_value());
        EXPECT_EQ(m2->spare->at.get(), outside->transform());
        EXPECT_EQ(m2->aims[1].prefab.get(), nullptr);
        EXPECT_TRUE(m2->points.has_value() && m2->points->empty());
        EXPECT_TRUE(m2->extraAims.has_value() && m2->extraAims->empty());
        Destroy(copy);
        Destroy(second);
    }
}

} // namespace

namespace {

// A copy's fields, references inside the copy written as where they point in it (sibling
// indices from the root, component index), so that two copies of one template compare.
class CopyFields {
public:
    // Keeps a bare pointer without owning it, so the root has to stay alive while Of runs.
    explicit CopyFields(const GameObject* root) : _root(root) {}

    // Writes the components in order, then calls itself for each child, so the nesting of the JSON
    // mirrors the hierarchy. Name, tag and layer of the object are not written.
    Json Of(const GameObject* go) const
    {
        Json out = Json::object();
        Json components = Json::array();
        for (const auto& c : go->components()) {
            Json fields = Json::object();
            c->WriteFields(fields);
            // Two copies have different object ids, so the raw fields would differ wherever they
            // hold a reference.
            Relative(fields);
            components.push_back({{"type", c->GetType().qualifiedName}, {"fields", fields}});
        }
        out["components"] = std::move(components);
        Json children = Json::array();
        for (const auto& child : go->children()) {
            children.push_back(Of(child.get()));
        }
        out["children"] = std::move(children);
        return out;
    }

private:
    // Rewrites references in place, depth first. A reference is known by its shape alone: an
    // object whose single key "id" holds two elements. So {"id": [12, 3]} turns into a string such
    // as "copy/0/1#2", and anything else is searched further down.
    void Relative(Json& j) const
    {
        if (j.is_object() && j.size() == 1 && j.contains("id") && j["id"].is_array() && j["id"].size() == 2) {
            const ObjectId id{j["id"][0].get<uint32_t>(), j["id"][1].get<uint32_t>()};
            j = Where(ObjectTable::Resolve(id));
            return;
        }
        if (j.is_structured()) {
            for (auto& item : j) {
                Relative(item);
            }
        }
    }

    std::string Where(const Object* object) const
    {
        const auto* component = dynamic_cast<const Component*>(object);
        const GameObject* go = component != nullptr ? component->gameObject() : dynamic_cast<const GameObject*>(object);
        std::string path;
        // Climbs towards the root and puts each sibling index in front, so the path reads from the
        // top down: the second child of the root's first child gives "/0/1". Running out of
        // parents before meeting _root means the target lies outside the copy.
        for (const GameObject* walk = go; walk != nullptr && walk != _root; walk = walk->parentObject()) {
            const GameObject* parent = walk->parentObject();
            if (parent == nullptr) {
                return "outside";
            }
            const auto& siblings = parent->children();
            for (size_t i = 0; i < siblings.size(); ++i) {
                if (siblings[i].get() == walk) {
                    path = "/" + std::to_string(i) + path;
                }
            }
        }
        // The index keeps apart several components on one object, even of the same type.
        if (component != nullptr) {
            const auto& list = go->components();
            for (size_t i = 0; i < list.size(); ++i) {
                if (list[i].get() == component) {
                    path += "#" + std::to_string(i);
                }
            }
        }
        return "copy" + path;
    }

    const GameObject* _root;
};

TEST_F(TemplateTest, NestedRecordsCopyMemberByMemberAsThroughTheirJsonForm)
{
    // Has to come before the templates are loaded, since the paths below are relative to this
    // folder.
    UseAssets(TestSupport::DemoAssetsPath());
    const std::filesystem::path assets = TestSupport::DemoAssetsPath();
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assets)) {
        if (entry.is_regular_file() && entry.path().extension() == ".prefab") {
            // Makes a load path of a file path: relative to the assets, no extension, forward
            // slashes on every platform, so UI/Popup.prefab becomes UI/Popup.
            std::string path = std::filesystem::relative(entry.path(), assets).replace_extension().generic_string();
            paths.push_back(std::move(path));
        }
    }
    // Directory iteration has no fixed order; sorting makes runs and their failures repeatable.
    std::sort(paths.begin(), paths.end());
    // Without this a wrong or empty folder would pass with nothing compared.
    ASSERT_GT(paths.size(), 50u);
    // Under an inactive holder nothing wakes up, so only the copy shows.
    GameObject* holder = GameObject::Create("Holder");
    holder->SetActive(false);
    const auto copied = [&](const GameObject* tmpl, bool direct) {
        JsonDetail::DirectRecordCopy() = direct;
        GameObject* copy = Instantiate(tmpl, holder->transform());
        // Put back before the fields are written, so the two results differ only in how
        // Instantiate copied.
        JsonDetail::DirectRecordCopy() = true;
        // Taken before the Destroy; the JSON holds values and no pointers into the copy.
        const Json fields = CopyFields(copy).Of(copy);
        Destroy(copy);
        return fields;
    };
    int compared = 0;
    for (const std::string& path : paths) {
        const GameObject* tmpl = Resources::LoadTemplate(path);
        if (tmpl == nullptr) {
            continue; // not a template on its own (a part of one)
        }
        // The compiler may evaluate the two calls in either order, which is fine as each sets the
        // switch for itself.
        EXPECT_EQ(copied(tmpl, true), copied(tmpl, false)) << path;
        ++compared;
    }
    // Skipped paths do not count, so this fails if too many templates stop loading.
    EXPECT_GT(compared, 50);
    Frames(1);
}

} // namespace

/*
 * Tests how a row of five star images shows any star count. The test builds the row in code,
 * passes the images to the component, and calls SetStar for counts from 0 to 11 on the same row.
 * For each count it checks how many images are visible and how many carry the highest tier's
 * sprite. A last call checks that the visible images are centred.
 */
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "screens/campaign/hero/HeroStar.h"
#include "support/EngineTest.h"

#include <tuple>

using namespace Game;

namespace {

class HeroStarTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        UseAssets(TestSupport::DemoAssetsPath());
    }
};

TEST_F(HeroStarTest, StarsBeyondTheRowWrapIntoHigherTiersAndTheShownOnesAreCentred)
{
    Engine::GameObject* row = Engine::GameObject::Create("Row");
    row->AddComponent<Engine::RectTransform>();
    std::vector<Engine::Ref<Engine::Image>> images;
    for (int i = 0; i < 5; ++i) {
        Engine::GameObject* img = Engine::GameObject::Create("Star" + std::to_string(i));
        img->AddComponent<Engine::RectTransform>()->SetSizeDelta({20.0f, 20.0f});
        img->transform()->SetParent(row->transform(), false);
        images.emplace_back(img->AddComponent<Engine::Image>());
    }
    auto* stars = row->AddComponent<HeroStar>();
    stars->imgStars = images;
    // (star, shown images, images with the higher tier, that tier)
    for (const auto& [star, shown, high, tier] :
        {std::tuple{0, 0, 0, 1}, {3, 3, 3, 1}, {5, 5, 5, 1}, {6, 5, 1, 2}, {7, 5, 2, 2}, {10, 5, 5, 2}, {11, 5, 1, 3}}) {
        stars->SetStar(star);
        int visible = 0;
        int higher = 0;
        for (const auto& img : images) {
            if (!img->gameObject()->activeSelf()) {
                continue;
            }
            ++visible;
            const Engine::Sprite* tierSprite = Engine::Resources::Load<Engine::Sprite>("MainScene/Hero/star" + std::to_string(tier));
            // Sprites are compared by pointer, which relies on repeated loads of a path giving the
            // same object.
            higher += img->sprite.get() == tierSprite ? 1 : 0;
        }
        EXPECT_EQ(visible, shown) << star;
        EXPECT_EQ(higher, high) << star;
    }
    // Going from five visible images back to three must centre the row again: 20 wide each, they
    // sit at -20, 0 and 20.
    stars->SetStar(3);
    const auto x = [&](int i) { return dynamic_cast<Engine::RectTransform*>(images[i]->transform())->anchoredPosition().x; };
    EXPECT_FLOAT_EQ(x(0), -20.0f);
    EXPECT_FLOAT_EQ(x(1), 0.0f);
    EXPECT_FLOAT_EQ(x(2), 20.0f);
}

} // namespace

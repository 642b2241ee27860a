/*
 * Walks the persistent and the active scene, sorts what it finds into ground, walls, doors, trap
 * boxes and units, and writes them out as SVG text. UnitOf decides from an object's components
 * what it is, while Rect and DrawUnit turn world coordinates into markup. Render fixes the
 * painting order, which matters because later SVG shapes cover earlier ones. World z is negated on
 * output, since SVG's y axis grows downwards. Write puts the text of Render into a file.
 */
#include "app/BattlePicture.h"

#include "battle/room/RoomDoor.h"
#include "battle/trap/TrapCommon.h"
#include "enemy/attack/EnemyAttack.h"
#include "enemy/boss/EnemyAttackSkill.h"
#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "framework/runtime/GameViewArea.h"
#include "hero/body/PlayerCtrl.h"
#include "hero/older/player/PlayerLogic.h"
#include "hero/pet/PetCtrl.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string_view>
#include <vector>

namespace App {

namespace {

using Engine::Vector3;

// The order here has no effect on drawing; the list of marks in Render sets it, and a mark absent
// from that list is not drawn.
enum class Mark { Hero, Pet, Enemy, Pickup, Warning, Bullet };

// A rectangle on the ground in world x and z; the sign of z is changed only when it is written
// out.
struct Area {
    float minX, minZ, maxX, maxZ;
};

struct Unit {
    Mark mark;
    float x, z;
    std::string label;
    // Health from 0 to 1; below 0 when the unit shows none.
    float health = -1.0f;
    bool boss = false;
};

// Fixed decimals, so that the same scene always gives the same text.
std::string Num(float value)
{
    char text[32];
    // NaN and infinity are written as 0.00, since neither is a number SVG can read.
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(std::isfinite(value) ? value : 0.0f));
    return text;
}

// Labels contain object names, in which these characters would otherwise be read as markup.
std::string Escape(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '&': out += "&amp;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

// Whether the type, or a type it derives from, has a name containing the word.
bool TypeNamed(const Engine::TypeInfo& type, std::string_view word)
{
    for (const Engine::TypeInfo* t = &type; t != nullptr; t = t->base) {
        if (t->simpleName.find(word) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// A unit's mark by what its components are; none for objects the picture does not show.
std::optional<Unit> UnitOf(const Engine::GameObject& object)
{
    const Vector3 at = object.transform()->position();
    // The mark set here is a placeholder that each successful path below replaces; health stays at
    // -1 unless a path sets it.
    Unit unit{Mark::Bullet, at.x, at.z, {}, -1.0f, false};
    // The tests run from hero to enemy and the first match returns, so the name search further
    // down sees only objects that are none of these.
    if (const auto* hero = object.GetComponent<Game::PlayerCtrl>()) {
        unit.mark = Mark::Hero;
        if (const auto& info = hero->logic.info) {
            unit.label = "hero " + std::to_string(info->tmplId);
            // A maximum of 0 gives an empty bar instead of a division by zero.
            unit.health = info->maxHp > 0 ? static_cast<float>(info->hp) / static_cast<float>(info->maxHp) : 0.0f;
        }
        return unit;
    }
    if (const auto* old = object.GetComponent<Player::PlayerLogic>()) {
        unit.mark = Mark::Hero;
        unit.label = "hero " + std::to_string(old->info.tmplId);
        const PlayerOldInfo& info = old->info;
        unit.health = info.maxHealth > 0.0f ? std::clamp(info.health / info.maxHealth, 0.0f, 1.0f) : 0.0f;
        return unit;
    }
    if (const auto* pet = object.GetComponent<Game::PetCtrl>()) {
        unit.mark = Mark::Pet;
        unit.label = "pet " + object.name();
        // A pet in the air has no health yet.
        const Game::PetData& info = pet->logic.info;
        // Otherwise health keeps its -1 and DrawUnit leaves the bar out.
        if (info.initialized) {
            const int maxHp = info.GetMaxHp();
            unit.health = maxHp > 0 ? std::clamp(static_cast<float>(info.hp) / static_cast<float>(maxHp), 0.0f, 1.0f) : 0.0f;
        }
        return unit;
    }
    const EnemyInfo* enemy = nullptr;
    if (const auto* monster = object.GetComponent<EnemyAttack>()) {
        enemy = &monster->info;
    } else if (const auto* boss = object.GetComponent<EnemyAttackSkill>()) {
        enemy = &boss->info;
    }
    if (enemy != nullptr) {
        unit.mark = Mark::Enemy;
        unit.boss = enemy->isBoss;
        unit.label = object.name();
        unit.health = enemy->maxHealth > 0.0f ? std::clamp(enemy->health / enemy->maxHealth, 0.0f, 1.0f) : 0.0f;
        return unit;
    }
    std::optional<Mark> mark;
    // A pickup or a warning ends the search, but a bullet is provisional: with a bullet component
    // first and a warning component after it, the object is drawn as a warning.
    for (const auto& component : object.components()) {
        const Engine::TypeInfo& type = component->GetType();
        if (TypeNamed(type, "DropBehaviour")) {
            mark = Mark::Pickup;
            break;
        }
        if (TypeNamed(type, "Warn")) {
            mark = Mark::Warning;
            break;
        }
        // Types that fire bullets can carry the word too, so a name with Attack or Gun in it, or
        // in a base type, does not count.
        if (TypeNamed(type, "Bullet") && !TypeNamed(type, "Attack") && !TypeNamed(type, "Gun")) {
            mark = Mark::Bullet;
        }
    }
    // Objects that no component identified can still count by layer. Just the topmost object of
    // that layer is taken, so a bullet built from nested parts in the same layer gives one dot
    // instead of several.
    if (!mark && Engine::LayerMask::LayerToName(object.layer()) == "Bullet" &&
        (object.transform()->parent() == nullptr || object.transform()->parent()->gameObject()->layer() != object.layer())) {
        mark = Mark::Bullet;
    }
    if (!mark) {
        return std::nullopt;
    }
    unit.mark = *mark;
    unit.label = object.name();
    return unit;
}

// SVG places a rectangle by its top left corner, which is the largest z. An area with z from 2 to
// 5 gets y -5 and height 3, and so covers -5 to -2.
void Rect(std::string& out, const Area& a, const char* style)
{
    out += "<rect x=\"" + Num(a.minX) + "\" y=\"" + Num(-a.maxZ) + "\" width=\"" + Num(a.maxX - a.minX) + "\" height=\"" +
           Num(a.maxZ - a.minZ) + "\" " + style + "/>\n";
}

void DrawUnit(std::string& out, const Unit& u)
{
    const std::string x = Num(u.x);
    const std::string y = Num(-u.z);
    const std::string title = "<title>" + Escape(u.label) + "</title>";
    switch (u.mark) {
    case Mark::Hero:
        out += "<circle cx=\"" + x + "\" cy=\"" + y + "\" r=\"0.50\" fill=\"#2f6fd6\">" + title + "</circle>\n";
        break;
    case Mark::Pet:
        out += "<circle cx=\"" + x + "\" cy=\"" + y + "\" r=\"0.30\" fill=\"#a05cd6\">" + title + "</circle>\n";
        break;
    case Mark::Enemy:
        out += "<circle cx=\"" + x + "\" cy=\"" + y + "\" r=\"" + (u.boss ? "1.00" : "0.50") + "\" fill=\"#d23a2f\">" + title +
               "</circle>\n";
        break;
    case Mark::Pickup:
        // A square of side 0.5 centred on the unit, turned by 45 degrees about that centre into a
        // diamond.
        out += "<rect x=\"" + Num(u.x - 0.25f) + "\" y=\"" + Num(-u.z - 0.25f) +
               "\" width=\"0.50\" height=\"0.50\" fill=\"#2fa84f\" transform=\"rotate(45 " + x + " " + y + ")\">" + title +
               "</rect>\n";
        break;
    case Mark::Warning:
        out += "<circle cx=\"" + x + "\" cy=\"" + y +
               "\" r=\"0.80\" fill=\"none\" stroke=\"#f08c00\" stroke-width=\"0.12\" stroke-dasharray=\"0.3 0.2\">" + title +
               "</circle>\n";
        break;
    case Mark::Bullet:
        out += "<circle cx=\"" + x + "\" cy=\"" + y + "\" r=\"0.15\" fill=\"#e6b800\">" + title + "</circle>\n";
        break;
    }
    if (u.health >= 0.0f) {
        // A bar above the unit: its whole length is full health.
        const float width = u.boss ? 2.0f : 1.2f;
        // This is the bar's upper edge in SVG's y. The area below turns it back into world z,
        // because Rect negates again: a hero at z 4 has top -4.9, so the bar runs from z 4.72 to
        // 4.9 and is written with y -4.9.
        const float top = -u.z - (u.boss ? 1.5f : (u.mark == Mark::Pet ? 0.6f : 0.9f));
        const Area back{u.x - width / 2, -top - 0.18f, u.x + width / 2, -top};
        Rect(out, back, "fill=\"#333333\"");
        // The filled part keeps the left edge and shrinks from the right: health 0.25 on a bar 1.2
        // wide leaves 0.3.
        const Area left{back.minX, back.minZ, back.minX + width * u.health, back.maxZ};
        Rect(out, left, u.mark == Mark::Hero || u.mark == Mark::Pet ? "fill=\"#4fc3f7\"" : "fill=\"#7bd15a\"");
    }
}

} // namespace

std::string BattlePicture::Render()
{
    std::vector<Vector3> view;
    // Without an outline, view stays empty, which later selects the fallback box and the note
    // about the camera.
    if (const auto outline = Utility::GameViewArea::Current()) {
        view.assign(outline->begin(), outline->end());
    }
    // Each trap's damage box of its last tick, after its masks, seen from above.
    std::vector<std::array<Vector3, 4>> traps;
    std::vector<Area> ground;
    std::vector<Area> walls;
    std::vector<Area> doors;
    std::vector<Unit> units;
    // Every active object in hierarchy order, those without components of their own included.
    std::vector<const Engine::GameObject*> pending;
    std::vector<Engine::Scene> scenes{Engine::SceneManager::persistentScene()};
    // When the active scene is the persistent one, it must not be walked twice, or everything in
    // it would be drawn double.
    if (Engine::SceneManager::GetActiveScene() != scenes.front()) {
        scenes.push_back(Engine::SceneManager::GetActiveScene());
    }
    for (const Engine::Scene& scene : scenes) {
        if (!scene.IsValid()) {
            continue;
        }
        const std::vector<Engine::GameObject*> roots = scene.GetRootGameObjects();
        // The stack is popped from its end, so roots and children go in reversed to come out in
        // hierarchy order, a parent before its children.
        pending.assign(roots.rbegin(), roots.rend());
        while (!pending.empty()) {
            const Engine::GameObject* object = pending.back();
            pending.pop_back();
            // Skipping happens before the children are pushed, so the whole subtree of an inactive
            // or destroyed object is left out.
            if (object->IsDestroyed() || !object->activeInHierarchy()) {
                continue;
            }
            for (auto child = object->children().rbegin(); child != object->children().rend(); ++child) {
                pending.push_back(child->get());
            }
            for (const auto& component : object->components()) {
                const auto* collider = dynamic_cast<const Engine::Collider*>(component.get());
                // Triggers block nothing, so they are not shown as ground, walls or doors.
                if (collider == nullptr || collider->IsDestroyed() || !collider->enabled() || collider->isTrigger()) {
                    continue;
                }
                const Engine::Bounds b = collider->bounds();
                // Built from the bounds' minimum and maximum, so a rotated collider appears as the
                // upright rectangle around it.
                const Area area{b.min().x, b.min().z, b.max().x, b.max().z};
                const std::string layer = Engine::LayerMask::LayerToName(object->layer());
                // Tested before the layer, so that a door lying in the Obstacle or Ground layer is
                // still drawn as a door.
                if (object->GetComponent<Game::RoomDoor>() != nullptr) {
                    doors.push_back(area);
                } else if (layer == "Ground") {
                    ground.push_back(area);
                } else if (layer == "Obstacle") {
                    walls.push_back(area);
                }
            }
            if (const auto* trap = object->GetComponent<Game::TrapCommon>(); trap != nullptr && trap->lastDamageBox()) {
                const Game::TrapCommon::DamageBox& b = *trap->lastDamageBox();
                const Vector3 x = b.rotation * Vector3(b.halfExtents.x, 0.0f, 0.0f);
                const Vector3 z = b.rotation * Vector3(0.0f, 0.0f, b.halfExtents.z);
                // The corners go round the box in order; any other order could make the polygon
                // cross itself. Their height is ignored when drawn.
                traps.push_back({b.position - x - z, b.position + x - z, b.position + x + z, b.position - x + z});
            }
            if (std::optional<Unit> unit = UnitOf(*object)) {
                units.push_back(std::move(*unit));
            }
        }
    }

    // The view: what the camera sees of the ground, with a margin; else everything shown.
    Area box{1e30f, 1e30f, -1e30f, -1e30f};
    const auto take = [&box](float x, float z) {
        box = {std::min(box.minX, x), std::min(box.minZ, z), std::max(box.maxX, x), std::max(box.maxZ, z)};
    };
    for (const Vector3& p : view) {
        take(p.x, p.z);
    }
    // The fallback covers colliders and unit positions; trap boxes do not widen it.
    if (view.empty()) {
        for (const auto* list : {&ground, &walls, &doors}) {
            for (const Area& a : *list) {
                take(a.minX, a.minZ);
                take(a.maxX, a.maxZ);
            }
        }
        for (const Unit& u : units) {
            take(u.x, u.z);
        }
    }
    // Still inside out means that nothing was taken, so an empty scene gets a picture of 20 by 20
    // metres plus the margin.
    if (box.minX > box.maxX) {
        box = {-10.0f, -10.0f, 10.0f, 10.0f};
    }
    constexpr float margin = 1.0f;
    // With the margin on both sides the width is at least 2, so the division by it below cannot be
    // by zero.
    const float width = box.maxX - box.minX + 2 * margin;
    const float height = box.maxZ - box.minZ + 2 * margin;
    // The scale is 40 pixels to the metre until the width reaches 1200, and the height follows the
    // same ratio: 20 by 10 metres give 800 by 400 pixels, 50 by 25 give 1200 by 600.
    std::string out = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"" + Num(box.minX - margin) + " " +
                      Num(-box.maxZ - margin) + " " + Num(width) + " " + Num(height) + "\" width=\"" +
                      Num(std::min(1200.0f, width * 40.0f)) + "\" height=\"" +
                      Num(std::min(1200.0f, width * 40.0f) * height / width) + "\">\n";
    const Engine::Scene scene = Engine::SceneManager::GetActiveScene();
    out += "<desc>scene " + Escape(scene.IsValid() ? scene.name() : std::string()) + ", frame " +
           std::to_string(Engine::Time::frameCount()) + "; one unit is one metre, up is +z</desc>\n";
    // The backdrop has the same corner and size as the viewBox and must come first, or it would
    // hide what was drawn before it.
    out += "<rect x=\"" + Num(box.minX - margin) + "\" y=\"" + Num(-box.maxZ - margin) + "\" width=\"" + Num(width) +
           "\" height=\"" + Num(height) + "\" fill=\"#1b1b1b\"/>\n";
    // From here on the order of the loops is the order of the layers: walls cover ground, doors
    // cover walls, and traps lie over all three but under the units.
    for (const Area& a : ground) {
        Rect(out, a, "fill=\"#c9b99a\"");
    }
    for (const Area& a : walls) {
        Rect(out, a, "fill=\"#555555\"");
    }
    for (const Area& a : doors) {
        Rect(out, a, "fill=\"#8b5a2b\"");
    }
    for (const auto& corners : traps) {
        std::string points;
        for (const Vector3& p : corners) {
            points += (points.empty() ? "" : " ") + Num(p.x) + "," + Num(-p.z);
        }
        out += "<polygon points=\"" + points + "\" fill=\"#ff5722\" fill-opacity=\"0.45\" stroke=\"#ff5722\" stroke-width=\"0.06\"><title>trap</title></polygon>\n";
    }
    // Warnings lie on the ground, under everything that moves.
    for (const Mark layer : {Mark::Warning, Mark::Pickup, Mark::Enemy, Mark::Pet, Mark::Hero, Mark::Bullet}) {
        // One pass over the units for each mark; within a mark they keep hierarchy order, so the
        // same scene gives the same text.
        for (const Unit& u : units) {
            if (u.mark == layer) {
                DrawUnit(out, u);
            }
        }
    }
    // Drawn last and without a fill, so the outline stays visible and hides only what lies under
    // its line.
    if (!view.empty()) {
        std::string points;
        for (const Vector3& p : view) {
            if (!points.empty()) {
                points += ' ';
            }
            points += Num(p.x) + "," + Num(-p.z);
        }
        out += "<polygon points=\"" + points + "\" fill=\"none\" stroke=\"#ffffff\" stroke-width=\"0.08\"/>\n";
    } else {
        out += "<text x=\"" + Num(box.minX) + "\" y=\"" + Num(-box.maxZ) +
               "\" font-size=\"0.8\" fill=\"#ffffff\">no camera in this scene</text>\n";
    }
    out += "</svg>\n";
    return out;
}

bool BattlePicture::Write(const std::string& path)
{
    // An existing file of that name is replaced.
    std::ofstream file(path, std::ios::trunc);
    file << Render();
    // Flushed before the state is read, because an error while the destructor writes the rest
    // would go unnoticed.
    file.flush();
    return static_cast<bool>(file);
}

} // namespace App

/*
 * Writes a small set of JSON config tables below the given root, one WriteAsset call for each
 * table. The tables refer to each other by path and id: the language list names its English table
 * by path, and each hero names its star upgrades by id. A change to one side of such a pair needs
 * the same change on the other.
 */
#include "support/ProgressionTables.h"

#include "support/AssetFiles.h"

namespace TestSupport {

void WriteProgressionTables(const std::filesystem::path& root)
{
    WriteAsset(root, "Config/Edition.json", R"({"infos":[{"editionName":"InternationalSdk"}]})");
    // The path here carries no ".json", while the file written next does, so renaming one means
    // renaming both.
    WriteAsset(root, "Config/Lang.json", R"({"configs":[],"translates":[{"path":"Config/Lang_English","name":"English"}]})");
    WriteAsset(root, "Config/Lang_English.json", R"({"translates":[]})");
    // Chapters share stage paths: S1 and S2 stand in all five, S4 in chapter 3 alone. No stage
    // file is written here.
    WriteAsset(root, "Config/Chapter.json", R"({"tmpls":[
        {"chapterId":1,"stages":[{"configPath":"Stages/S1"},{"configPath":"Stages/S2"},{"configPath":"Stages/S3"}]},
        {"chapterId":2,"stages":[{"configPath":"Stages/S1"},{"configPath":"Stages/S2"}]},
        {"chapterId":3,"stages":[{"configPath":"Stages/S1"},{"configPath":"Stages/S2"},{"configPath":"Stages/S3"},{"configPath":"Stages/S4"}]},
        {"chapterId":4,"stages":[{"configPath":"Stages/S1"},{"configPath":"Stages/S2"}]},
        {"chapterId":10000,"stages":[{"configPath":"Stages/S1"},{"configPath":"Stages/S2"}]}]})");
    WriteAsset(root, "Config/BattlePass.json", R"({"rewardGrps":[{"id":1,"chapterComplete":0}],
        "maxLevel":10,"maxExp":100,"maxExpExtraLevel":100,"termLastTime":2592000,"openFuncId":1})");
    WriteAsset(root, "Config/Root.json", R"({"acPointAdd":1,"acPointAddTime":360,"acPointMax":30,
        "levelExps":[{"maxExp":100},{"maxExp":150},{"maxExp":220}]})");
    // Each upgradeStarId picks the heroStarUpgrades row with that id.
    WriteAsset(root, "Config/Hero.json", R"({
        "heroStarUpgrades":[
          {"id":1,"upgradeInfos":[
            {"star":2,"addMaxHp":40,"addAttack":4,"starSkills":[{"skillType":2,"skillSubType":13,"skillValue":3}]},
            {"star":3,"addMaxHp":60,"addAttack":6,"starSkills":[
              {"skillType":2,"skillSubType":5,"skillParam":"Box_1","skillValue":2},
              {"skillType":2,"skillSubType":11,"skillValue":15}]}]},
          {"id":2,"upgradeInfos":[
            {"star":2,"addMaxHp":50,"addAttack":8,"starSkills":[{"skillType":2,"skillSubType":13,"skillValue":4}]}]}],
        "heros":[
          {"id":1,"maxHp":400,"attack":40,"quality":1,"initStar":1,"upgradeStarId":1},
          {"id":2,"maxHp":600,"attack":30,"quality":1,"initStar":1,"upgradeStarId":2}],
        "qualitys":[{"name":"quality_1","colorNum":[255,255,255]}]})");
}

} // namespace TestSupport

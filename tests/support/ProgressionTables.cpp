#include "support/ProgressionTables.h"

#include "support/AssetFiles.h"

namespace TestSupport {

void WriteProgressionTables(const std::filesystem::path& root)
{
    WriteAsset(root, "Config/Edition.json", R"({"infos":[{"editionName":"InternationalSdk"}]})");
    WriteAsset(root, "Config/Chapter.json", R"({"tmpls":[
        {"chapterId":1,"stages":[{"configPath":"Stages/S1"},{"configPath":"Stages/S2"},{"configPath":"Stages/S3"}]},
        {"chapterId":2,"stages":[{"configPath":"Stages/S1"},{"configPath":"Stages/S2"}]},
        {"chapterId":3,"stages":[{"configPath":"Stages/S1"},{"configPath":"Stages/S2"},{"configPath":"Stages/S3"},{"configPath":"Stages/S4"}]},
        {"chapterId":4,"stages":[{"configPath":"Stages/S1"},{"configPath":"Stages/S2"}]},
        {"chapterId":10000,"stages":[{"configPath":"Stages/S1"},{"configPath":"Stages/S2"}]}]})");
}

} // namespace TestSupport

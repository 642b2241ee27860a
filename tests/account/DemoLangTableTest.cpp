/*
 * Walks the demo's asset folder, gathers the strings that look like language keys and looks each
 * one up in both language tables. Collect takes them from Engine.Text nodes in layouts and from
 * the kTextFields fields in tables, and tags each with its file. The test cuts the tag off again,
 * compares with the set from TableKeys and reports the missing ones of a language together.
 */
#include "engine/Json.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

Engine::Json ReadJson(const fs::path& file)
{
    std::ifstream in(file);
    // With exceptions off, malformed text gives a discarded value instead of a throw, and Collect
    // gathers nothing from it.
    return Engine::Json::parse(in, nullptr, false);
}

std::set<std::string> TableKeys(const std::string& table)
{
    std::set<std::string> keys;
    const Engine::Json lang = ReadJson(TestSupport::DemoAssetsPath() / "Config" / (table + ".json"));
    for (const Engine::Json& row : lang.at("translates")) {
        keys.insert(row.at("str").get<std::string>());
    }
    return keys;
}

// What a key looks like, as against a text shown as written ("Close", "Lv {0}"): a word with an
// underscore, an inner capital or a number.
bool LooksLikeKey(const std::string& s)
{
    // The lookahead asks for one of the marks anywhere, and the rest bars spaces and punctuation:
    // "boxTitle" and "Lv2" match, "Close" has no mark and "Lv {0}" has a space.
    static const std::regex shape("^(?=.*(_|[a-z][A-Z]|[A-Za-z][0-9]))[A-Za-z][A-Za-z0-9_]*$");
    return std::regex_match(s, shape);
}

// The table fields shown through the language table.
const std::set<std::string> kTextFields{"name", "title", "desc", "description", "skillDescription", "unlockDesc",
    "unlockDesc2", "rwdDesc", "conditionDesc"};

void Collect(const Engine::Json& node, bool tableFields, const std::string& where, std::set<std::string>& out)
{
    if (node.is_object()) {
        const auto type = node.find("type");
        const bool text = type != node.end() && type->is_string() && *type == "Engine.Text";
        for (const auto& [field, value] : node.items()) {
            if (value.is_string() && LooksLikeKey(value.get<std::string>()) &&
                ((text && field == "text") || (tableFields && kTextFields.count(field) != 0))) {
                // A key holds no space, so cutting at the first one gives it back: "box_title
                // (Config/Box.json)" yields "box_title". A key used in two files makes two
                // entries.
                out.insert(value.get<std::string>() + " (" + where + ")");
            } else {
                Collect(value, tableFields, where, out);
            }
        }
    } else if (node.is_array()) {
        for (const Engine::Json& item : node) {
            Collect(item, tableFields, where, out);
        }
    }
}

// Every key the demo's screens and tables name reads in both languages.
TEST(DemoLangTableTest, EveryKeyTheContentNamesIsInBothTables)
{
    const fs::path root = TestSupport::DemoAssetsPath();
    // Guide names go to the analytics only.
    const std::set<std::string> skipped{"Config/Lang.json", "Config/Lang_English.json", "Config/Lang_French.json",
        "Config/Guide.json"};
    std::set<std::string> named;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        const std::string rel = fs::relative(entry.path(), root).generic_string();
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || skipped.count(rel) != 0) {
            continue;
        }
        const bool layout = ext == ".prefab" || ext == ".scene";
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test.
        const bool table = ext == ".json" && (rel.rfind("Config/", 0) == 0 || rel.rfind("Stage", 0) == 0);
        if (layout || table) {
            Collect(ReadJson(entry.path()), table, rel, named);
        }
    }
    // Without this floor, a walk that gathered nothing would find nothing missing and pass.
    ASSERT_GT(named.size(), 100u) << "the walk found the content";
    for (const std::string table : {"Lang_English", "Lang_French"}) {
        const std::set<std::string> keys = TableKeys(table);
        std::vector<std::string> missing;
        for (const std::string& item : named) {
            if (keys.count(item.substr(0, item.find(' '))) == 0) {
                missing.push_back(item);
            }
        }
        // Comparing with an empty list, rather than testing for emptiness, prints the missing keys
        // and their files on failure.
        EXPECT_EQ(missing, std::vector<std::string>{}) << table;
    }
}

} // namespace

// The coloring save file: its exact shape, colours, and reading damaged or hostile files.
#include <gtest/gtest.h>

#include "game/coloring/flow/save_file_json.h"

namespace {

using game::FillColorPlayerData;
using game::LevelSavedData;

// Builds progress in one category from level and fill lists. Levels and elements are added in the
// order given, which the key order checks depend on.
FillColorPlayerData Progress(
    std::initializer_list<std::pair<int, std::vector<std::pair<int, tt::Color>>>> levels) {
    FillColorPlayerData data;
    // Set hands back a reference to the stored category, so the levels below go straight into
    // data.
    auto& category = data.categoryDatas.Set(game::CategoryTypes::Vehicle, {});
    for (const auto& [level, fills] : levels) {
        // The level number is stored in the record as well as used as its key. The two must agree,
        // since the reader drops a record where they differ.
        LevelSavedData saved{game::CategoryTypes::Vehicle, level, {}};
        for (const auto& [element, color] : fills) saved.FilledColor(element, color);
        category.levelSavedDatas.Set(level, std::move(saved));
    }
    return data;
}

const std::string ONE_RED_REGION =
    R"({"categoryDatas":{"Vehicle":{"levelSavedDatas":{"7":{"category":0,"level":7,"zaverUdodedDatas":{"12":{"elementIndex":12,"colorHex":"FF0000FF"}}}}}}})";

TEST(SaveFile, ExactShapeAndKeyOrder) {
    EXPECT_EQ(game::WriteSaveFile(Progress({{7, {{12, {1, 0, 0, 1}}}}})), ONE_RED_REGION);
    // A level without fills is still written, with an empty object, so it is not lost on saving.
    EXPECT_EQ(
        game::WriteSaveFile(Progress({{3, {}}})),
        R"({"categoryDatas":{"Vehicle":{"levelSavedDatas":{"3":{"category":0,"level":3,"zaverUdodedDatas":{}}}}}})");
    // Members come in the order they were added; refilling keeps an element's place.
    auto data = Progress({{2, {{9, {0, 0, 1, 1}}, {4, {0, 1, 0, 1}}}}, {1, {}}});
    // Element 9 was added before 4 and level 2 before 1, so numeric sorting would show up at once.
    // Filling 9 again must change its colour without moving it to the end.
    data.GetDataByCategory(game::CategoryTypes::Vehicle)->GetDataByLevel(2)->FilledColor(9, {1, 1, 1, 1});
    const std::string text = game::WriteSaveFile(data);
    EXPECT_LT(text.find("\"2\":"), text.find("\"1\":"));
    EXPECT_LT(text.find("\"9\":"), text.find("\"4\":"));
    EXPECT_NE(text.find(R"("9":{"elementIndex":9,"colorHex":"FFFFFFFF"})"), std::string::npos);

    const auto read = game::ReadSaveFile(ONE_RED_REGION);
    EXPECT_TRUE(read.clean);
    // Reading and writing back must reproduce the text byte for byte.
    EXPECT_EQ(game::WriteSaveFile(read.data), ONE_RED_REGION);
}

TEST(SaveFile, ColoursAsEightHexDigits) {
    // 0.5 * 255 = 127.5 is rounded up to 128, which is 80 in hex. Values outside 0 to 1 are
    // clamped, so -1 becomes 00 and 2 becomes FF.
    EXPECT_EQ(game::ColorToHex({0.5f, 0.5f, 0.5f, 1.0f}), "808080FF");
    EXPECT_EQ(game::ColorToHex({-1.0f, 2.0f, 0.0f, 0.0f}), "00FF0000");
    const tt::Color back = game::ZaverUdodedData{0, game::ColorToHex({0.5f, 0.25f, 0.75f, 1.0f})}.GetColor();
    // Eight bits per channel cannot hold 0.5 exactly, so the way back is allowed one step of
    // 1/255.
    EXPECT_NEAR(back.r, 0.5f, 1.0f / 255);
    EXPECT_NEAR(back.g, 0.25f, 1.0f / 255);
    EXPECT_NEAR(back.b, 0.75f, 1.0f / 255);
    // Stored colours have to be bare hex digits. Anything else reads as black, even the form with
    // a leading #, which ParseHtmlColor below does accept.
    for (const char* bad : {"", "12345", "GG0000FF", "#FF0000FF"})
        EXPECT_EQ((game::ZaverUdodedData{0, bad}.GetColor()), tt::colors::BLACK) << bad;
    EXPECT_EQ(game::ParseHtmlColor("#F00"), (tt::Color{1, 0, 0, 1}));
}

// Every record that reads is kept; the rest is left out and the file reported as not clean.
TEST(SaveFile, BadRecordsAreLeftOutAndTheRestKept) {
    const std::string good =
        R"("1":{"category":0,"level":1,"zaverUdodedDatas":{"5":{"elementIndex":5,"colorHex":"00FF00FF"}}})";
    // Each case puts one bad record after the good one. The last is a whole category, so it has to
    // sit beside Vehicle instead of among its levels, hence the two ways of closing the braces
    // below.
    const struct {
        const char* name;
        std::string extra;  // a second level record (or category) beside the good one
        bool asCategory;
    } cases[] = {
        {"level of the wrong type", R"("2":{"category":0,"level":"2","zaverUdodedDatas":{}})", false},
        {"negative level", R"("-4":{"category":0,"level":-4,"zaverUdodedDatas":{}})", false},
        {"huge level", R"("99999999999":{"category":0,"level":99999999999,"zaverUdodedDatas":{}})", false},
        {"key and level differ", R"("3":{"category":0,"level":4,"zaverUdodedDatas":{}})", false},
        {"record not an object", R"("2":[1,2])", false},
        {"unknown category", R"("Spaceship":{"levelSavedDatas":{}})", true},
    };
    for (const auto& c : cases) {
        const std::string text =
            c.asCategory
                ? R"({"categoryDatas":{"Vehicle":{"levelSavedDatas":{)" + good + "}}," + c.extra + "}}"
                : R"({"categoryDatas":{"Vehicle":{"levelSavedDatas":{)" + good + "," + c.extra + "}}}}";
        const auto read = game::ReadSaveFile(text);
        EXPECT_FALSE(read.clean) << c.name;
        EXPECT_FALSE(read.problem.empty()) << c.name;
        // The output must equal the good record alone, which shows that the bad one was dropped
        // and not repaired or replaced by a default.
        EXPECT_EQ(game::WriteSaveFile(read.data),
                  R"({"categoryDatas":{"Vehicle":{"levelSavedDatas":{)" + good + "}}}}")
            << c.name;
    }

    // Here the fault is one step deeper. Only the element is dropped, while its level and element
    // 5 stay. 40000 is refused for its size, as its key and index agree.
    const char* badElements[] = {R"("6":{"elementIndex":6,"colorHex":"nothex!!"})",
                                 R"("6":{"elementIndex":6,"colorHex":12})",
                                 R"("-1":{"elementIndex":-1,"colorHex":"00FF00FF"})",
                                 R"("40000":{"elementIndex":40000,"colorHex":"00FF00FF"})",
                                 R"("6":{"elementIndex":7,"colorHex":"00FF00FF"})",
                                 R"("6":"red")"};
    for (const char* element : badElements) {
        const std::string text =
            R"({"categoryDatas":{"Vehicle":{"levelSavedDatas":{"1":{"category":0,"level":1,"zaverUdodedDatas":{"5":{"elementIndex":5,"colorHex":"00FF00FF"},)" +
            std::string(element) + "}}}}}}";
        const auto read = game::ReadSaveFile(text);
        EXPECT_FALSE(read.clean) << element;
        EXPECT_EQ(game::WriteSaveFile(read.data),
                  R"({"categoryDatas":{"Vehicle":{"levelSavedDatas":{)" + good + "}}}}")
            << element;
    }
    // Even well-formed JSON such as null or an empty object counts as damaged, because an empty
    // result must not pass for a file that was read in full.
    for (const char* notProgress : {"", "null", "[]", "{}", R"({"categoryDatas":7})"}) {
        const auto read = game::ReadSaveFile(notProgress);
        EXPECT_FALSE(read.clean) << notProgress;
        EXPECT_TRUE(read.data.categoryDatas.empty()) << notProgress;
    }
}

// A file cut anywhere keeps every record that ended before the cut.
TEST(SaveFile, TruncatedAtAnyByteKeepsTheRecordsBeforeTheCut) {
    const auto full = Progress({{1, {{3, {1, 0, 0, 1}}, {8, {0, 0, 1, 1}}}}, {2, {{1, {0, 1, 0, 1}}}}});
    const std::string text = game::WriteSaveFile(full);
    // The position just past the closing brace of level 1's second element. From this cut on, both
    // elements are complete in the text.
    const std::size_t secondElementEnd = text.find("}", text.find("\"8\":")) + 1;
    // The cut stays below the full length, so each prefix lacks at least the last brace and has to
    // be reported.
    for (std::size_t cut = 0; cut < text.size(); ++cut) {
        const auto read = game::ReadSaveFile(std::string_view(text).substr(0, cut));
        EXPECT_FALSE(read.clean) << cut;
        auto* category = read.data.categoryDatas.Find(game::CategoryTypes::Vehicle);
        // Early cuts end before the category or the level exists, so either may be absent.
        auto* level = category ? category->levelSavedDatas.Find(1) : nullptr;
        const std::size_t kept = level ? level->zaverUdodedDatas.size() : 0;
        // Nothing is closed after the element at this cut, neither its level nor the category, yet
        // both elements must survive.
        if (cut >= secondElementEnd) {
            EXPECT_EQ(kept, 2u) << cut;
        }
        // Whatever was kept is exactly what was written.
        if (level) {
            // The index is looked up in the original data and dereferenced, so a kept element must
            // be one that was written, with its whole colour and not a shortened one.
            for (const auto& [index, element] : level->zaverUdodedDatas)
                EXPECT_EQ(element.colorHex, full.categoryDatas.Find(game::CategoryTypes::Vehicle)
                                                ->levelSavedDatas.Find(1)
                                                ->GetZaverUdodedData(index)
                                                ->colorHex);
        }
    }
}

}  // namespace
